// The generated sources: the old-calendar table and the almanac's table of
// solar terms and full moons, and how a file is written whole or not at
// all. A development tool's code: the program never links it.
#ifndef NANOKA_TOOLS_WRITERS_H
#define NANOKA_TOOLS_WRITERS_H

#include <string>
#include <vector>

#include "events.h"
#include "lunar_entry.h"

// The almanac's entry for one Gregorian month: the days of its two solar
// terms, of its full moons and quarter moons (0 for none), of the Sun's
// longitudes of SOLAR_MARK_LONGITUDES it holds, and whether its principal
// term falls before noon JST (kept for the equinoxes only).
struct almanac_entry {
    int first_term_day;
    int second_term_day;
    int full_moon_day;
    int second_full_moon_day;
    int first_quarter_day;
    int second_first_quarter_day;
    int last_quarter_day;
    int second_last_quarter_day;
    int solar_mark_day;
    int second_solar_mark_day;
    int equinox_before_noon;
};

// The 七十二候 of one Gregorian month: for each of its two terms, the days
// from the term's day to those of its 5- and 10-degree points.
struct kou_entry {
    int first_term_second;
    int first_term_third;
    int second_term_second;
    int second_term_third;
};
constexpr int TERMS_IN_MONTH = 2;

// Needs the events and the years. Returns an entry for every month, or an
// empty list after a message when a term lacks one of its points or one
// lies further from it than the Sun's motion allows.
std::vector<kou_entry> make_kou(const event_lists &events, int first_year, int last_year);

// Needs one entry per month of the years. Returns the source of the table
// of the 候.
std::string kou_source(const std::vector<kou_entry> &entries, int first_year, int last_year);

// Needs the events and the years. Returns an entry for every month, or an
// empty list after a message when a month does not hold its two terms,
// holds more than two full moons or quarter moons of a kind, or holds other
// solar marks than those of its month in the almanac's order.
std::vector<almanac_entry> make_almanac(const event_lists &events, int first_year, int last_year);

// The minutes of one month's events, after JST midnight of their days, to
// the nearest minute (the 暦要項's rounding: 0 to 1440), -1 for none: a slot
// for each day of almanac_entry but the equinox's half day, then the days
// and minutes of the month's new moons.
struct almanac_times {
    int first_term;
    int second_term;
    int full_moon;
    int second_full_moon;
    int first_quarter;
    int second_first_quarter;
    int last_quarter;
    int second_last_quarter;
    int solar_mark;
    int second_solar_mark;
    int new_moon;
    int second_new_moon;
    int new_moon_day; // 0 for none
    int second_new_moon_day;
};

// Needs the events and the years, whose almanac make_almanac made. Returns
// the minutes of every month's events.
std::vector<almanac_times> make_almanac_times(const event_lists &events, int first_year, int last_year);

// Needs one entry of minutes per month of the years. Returns the source of
// the table of minutes.
std::string almanac_times_source(const std::vector<almanac_times> &entries, int first_year, int last_year);

// The seconds either side of the half minute within which an instant's
// minute is listed as uncertain: the generator's terms lie within 0.41 s of
// DE431's, its phases within 0.07 s, and ΔT's own error is larger still.
constexpr double MINUTE_EDGE_SECONDS = 2.0;

// Needs the events and the days covered. Returns the list of the events
// whose JST instant lies within MINUTE_EDGE_SECONDS of the half minute, one
// a line: "2019-01-14 15:45:31.1 JST 上弦 15:46".
std::string minute_edges_text(const event_lists &events, long first, long last);

// Needs one entry per month of the years. Returns the table's source, in the
// form of calendar/lunar_table.cpp.
std::string table_source(const std::vector<lunar_entry> &entries, int first_year, int last_year);

// Needs one almanac entry per month of the years. Returns the almanac
// table's source.
std::string almanac_source(const std::vector<almanac_entry> &entries, int first_year, int last_year);

// Needs the path of a file and its whole text. Writes the text to a new
// file beside it and renames that over the path, so that an interrupted run
// leaves the old file or the new one, never a part. Returns false after a
// message when it cannot.
bool write_file(const char *path, const std::string &text);

#endif
