// The month rules: lunar months numbered from the JST dates of the new
// moons and the principal terms, every day read from them, and the table's
// entries that say the same. A development tool's code: the program never
// links it.
#ifndef NANOKA_TOOLS_MONTHS_H
#define NANOKA_TOOLS_MONTHS_H

#include <string>
#include <vector>

#include "events.h"
#include "lunar_entry.h"

// A lunar month: its first day and its number (plus LEAP_OFFSET if leap).
struct lunar_month {
    long start;
    int code;
};

// What the month rules read: the JST dates of the new moons, and of the
// principal terms with their number (longitude / 15).
struct month_input {
    std::vector<long> moon_days;
    std::vector<long> term_days;
    std::vector<int> term_numbers;
};

// Needs the events. Returns what the month rules read of them.
month_input input_of(const event_lists &events);

// The numbered months of an input, or why they cannot be numbered.
struct numbering {
    std::vector<lunar_month> months;
    std::string error;
};

// Needs an input. Returns its numbered months, or the rule it breaks. The
// rules: a month runs from one new moon's date to the day before the
// next's; the month holding the winter solstice is the 11th; in a span of
// 13 months from one such month to the next, the first month holding no
// principal term is the leap month and bears the number of the month before.
numbering months_of(const month_input &input);

// Same month (leap included) and same day.
bool operator==(lunar_reading a, lunar_reading b);

// Needs numbered months. Returns the reading of every day of [first, last],
// or an empty list when the months do not cover them.
std::vector<lunar_reading> read_days(const std::vector<lunar_month> &months, long first, long last);

// "閏06/30" (in UTF-8) or "07/01" for a reading.
std::string reading_text(lunar_reading r);

// Needs the readings from the 1st of `first_year` to the end of `last_year`,
// and whether the entries must keep to the format the given table was
// written in (without first_day -1). Returns the entries, or an empty list
// after naming every month whose entry would be misread.
std::vector<lunar_entry> make_entries(const std::vector<lunar_reading> &days, int first_year, int last_year,
                                      bool given_format);

#endif
