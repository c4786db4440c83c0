// The events the tables are made of: new moons, full moons and the 24 solar
// terms, each with its instant in UT and its JST date, found around a span
// of years. A development tool's code: the program never links it.
#ifndef NANOKA_TOOLS_EVENTS_H
#define NANOKA_TOOLS_EVENTS_H

#include <string>
#include <vector>

#include "delta_t.h"

constexpr int DEGREES_PER_TERM = 15;
constexpr int TERM_COUNT = 24;
constexpr int WINTER_SOLSTICE = 270 / DEGREES_PER_TERM;
constexpr int SPRING_EQUINOX = 0;
constexpr int AUTUMN_EQUINOX = 180 / DEGREES_PER_TERM;
// The first term of January is 小寒 (285 degrees); each Gregorian month
// holds two terms, in order from there.
constexpr int JANUARY_FIRST_TERM = 285 / DEGREES_PER_TERM;

// Names of the solar terms by longitude / 15, from 春分 (0 degrees).
extern const char *const TERM_NAMES[TERM_COUNT];

// Events are found this many days beyond the years, so that the months
// around the years can be numbered from a winter solstice on each side;
// the last one found may lie up to EVENT_OVERRUN_DAYS further (a solar
// term is looked for after the margin's end, a phase within a day of its
// estimate).
constexpr double EVENT_MARGIN_DAYS = 400;
constexpr double EVENT_OVERRUN_DAYS = 20;

// The years the generator can compute: those whose events, margin and
// overrun included, lie in the years Delta T serves (checked below, both
// ways: one year more on either side would not).
constexpr int EARLIEST_YEAR = 1862;
constexpr int LATEST_YEAR = 2147;
constexpr double SEARCH_YEARS = (EVENT_MARGIN_DAYS + EVENT_OVERRUN_DAYS + 1.0) / 365.25;
static_assert(EARLIEST_YEAR - SEARCH_YEARS >= DELTA_T_FIRST_YEAR &&
                  EARLIEST_YEAR - 1 - SEARCH_YEARS < DELTA_T_FIRST_YEAR,
              "the first year is the first whose events Delta T serves");
static_assert(LATEST_YEAR + 1 + SEARCH_YEARS <= DELTA_T_LAST_YEAR && LATEST_YEAR + 2 + SEARCH_YEARS > DELTA_T_LAST_YEAR,
              "the last year is the last whose events Delta T serves");

// The Sun's apparent longitudes of the almanac's other days (雑節), by the
// national almanac (暦要項): 入梅 80, 半夏生 100, and the first days of the
// four 土用, 27 (spring), 117 (summer), 207 (autumn) and 297 (winter).
constexpr int SOLAR_MARK_COUNT = 6;
extern const int SOLAR_MARK_LONGITUDES[SOLAR_MARK_COUNT]; // ascending
extern const char *const SOLAR_MARK_NAMES[SOLAR_MARK_COUNT];

// The Sun's apparent longitudes that begin the 七十二候 between the terms:
// every multiple of 5 degrees that is not one of 15, 5, 10, 20 ... 355.
constexpr int DEGREES_PER_KOU = 5;
constexpr int KOU_PER_TERM = DEGREES_PER_TERM / DEGREES_PER_KOU;
constexpr int KOU_POINT_COUNT = TERM_COUNT * (KOU_PER_TERM - 1);

// Needs an index of the points, 0 to KOU_POINT_COUNT - 1. Returns its
// longitude in degrees: the points of term t are 15t + 5 and 15t + 10.
constexpr int kou_point_longitude(int index)
{
    return index / (KOU_PER_TERM - 1) * DEGREES_PER_TERM + (index % (KOU_PER_TERM - 1) + 1) * DEGREES_PER_KOU;
}

enum event_kind { NEW_MOON, FULL_MOON, SOLAR_TERM, FIRST_QUARTER, LAST_QUARTER, SOLAR_MARK, KOU_POINT };

// Returns whether the event is a phase of the Moon (its UT takes the tidal
// correction).
inline bool is_lunar(event_kind kind)
{
    return kind == NEW_MOON || kind == FULL_MOON || kind == FIRST_QUARTER || kind == LAST_QUARTER;
}

// One astronomical event: what it is, its instant (UT), the seconds of
// TT - UT its instant was converted with (Delta T; for a lunar phase, Delta
// T plus lunar_phase_correction), and its JST date.
struct event {
    event_kind kind;
    int term; // for a solar term: its longitude / 15; for a solar mark: its
              // index in SOLAR_MARK_LONGITUDES; for a kou point, its index
    double jd_ut;
    double delta_t; // TT - UT taken, seconds: not Delta T alone for a phase
    long day;
};

// "new moon", "full moon", "上弦", "下弦", "冬至 270" or "入梅 80".
std::string event_name(const event &e);

// Needs an instant in TT. Returns the seconds by which our lunar phases
// (ELP 2000-82B) lie after DE431's there, mostly from their tidal
// accelerations: a lunar event's UT is its instant minus Delta T minus this.
double lunar_phase_correction(double jde);

// Needs the kind of an event, its term (or 0) and its instant in TT from
// our ephemerides. Returns the event with its UT and JST date; exits with
// status 2 after a message when Delta T does not serve its year.
event event_at(event_kind kind, int term, double jde);

// Every event from EVENT_MARGIN_DAYS before some days to as long after them.
struct event_lists {
    std::vector<event> new_moons;
    std::vector<event> full_moons;
    std::vector<event> terms; // all 24; the principal ones have even numbers
    std::vector<event> first_quarters;
    std::vector<event> last_quarters;
    std::vector<event> solar_marks;
    std::vector<event> kou_points; // the 七十二候 between the terms
};

// Needs the first and last day numbers to cover, within the years from
// EARLIEST_YEAR to LATEST_YEAR. Returns their events and those of the
// margins, in order.
event_lists find_events(long first, long last);

#endif
