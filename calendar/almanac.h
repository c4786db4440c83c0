// What a Japanese almanac marks on a day: its solar term, the Moon's phase
// (full or quarter) on it, and its holiday, all by the date in Japan
// Standard Time.
#ifndef NANOKA_ALMANAC_H
#define NANOKA_ALMANAC_H

#include <cstdint>

#include "holidays.h"
#include "lunar.h"

// Years of the almanac table, computed with the extended lunar table.
constexpr year_span ALMANAC_YEARS = {1873, 2100};

// The 24 solar terms, in the order the Gregorian year meets them: each
// month holds two, January 小寒 and 大寒, December 大雪 and 冬至.
constexpr int TERM_COUNT = 24;
constexpr int TERMS_PER_MONTH = 2;
constexpr int NO_TERM = -1;
constexpr int MARCH = 3;
constexpr int SEPTEMBER = 9;

// The solar terms, phases of the Moon and other longitudes of the Sun of one
// Gregorian month, by day of the month. The second of the month's terms is
// its principal one (中気): in March the spring equinox, in September the
// autumn one. The solar marks are the Sun's longitudes of the 雑節 (see
// zassetsu.h): January 297 (冬土用), April 27 (春土用), June 80 (入梅), July
// 100 (半夏生) then 117 (夏土用), October 207 (秋土用).
struct almanac_entry {
    std::int8_t first_term_day;           // 小寒, 立春, 啓蟄 ... 大雪
    std::int8_t second_term_day;          // 大寒, 雨水, 春分 ... 冬至
    std::int8_t full_moon_day;            // 0 when the month has no full moon
    std::int8_t second_full_moon_day;     // 0 unless the month has two
    std::int8_t first_quarter_day;        // 上弦, 0 for none
    std::int8_t second_first_quarter_day; // 0 unless the month has two
    std::int8_t last_quarter_day;         // 下弦, 0 for none
    std::int8_t second_last_quarter_day;  // 0 unless the month has two
    std::int8_t solar_mark_day;           // 0 in the months without one
    std::int8_t second_solar_mark_day;    // July's 117 degrees, else 0
    std::int8_t equinox_before_noon;      // March, September: 1 when the equinox is before 12:00 JST
};

// The months of the solar marks.
constexpr int JANUARY = 1;
constexpr int APRIL = 4;
constexpr int JUNE = 6;
constexpr int JULY = 7;
constexpr int OCTOBER = 10;

// ALMANAC_YEARS, year by year, January first.
extern const almanac_entry almanac_table[];

// Needs a year of ALMANAC_YEARS and a month (1-12). Returns its entry.
inline const almanac_entry &almanac_entry_of(int y, int m)
{
    return almanac_table[(y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + (m - 1)];
}

// The minutes of one Gregorian month's events after midnight JST of their
// days, rounded to the nearest minute as the national almanac (暦要項)
// prints them, NO_MINUTE for none: those of almanac_entry's days, slot for
// slot, then the month's new moons with their days (0 for none). 1440 is an
// instant from 23:59:30 on, kept on its own day as the day of the event is.
constexpr int NO_MINUTE = -1;
struct almanac_minutes {
    std::int16_t first_term;
    std::int16_t second_term;
    std::int16_t full_moon;
    std::int16_t second_full_moon;
    std::int16_t first_quarter;
    std::int16_t second_first_quarter;
    std::int16_t last_quarter;
    std::int16_t second_last_quarter;
    std::int16_t solar_mark;
    std::int16_t second_solar_mark;
    std::int16_t new_moon;
    std::int16_t second_new_moon;
    std::int16_t new_moon_day;
    std::int16_t second_new_moon_day;
};

// ALMANAC_YEARS, month by month, as almanac_table.
extern const almanac_minutes almanac_minutes_table[];

// The minutes of a day's instants: its solar term's or its 雑節 longitude's
// (they never share a day), and its principal phase of the Moon's.
struct day_minutes {
    int term; // NO_MINUTE for none
    int moon; // NO_MINUTE for none
};

// Needs a real date. Returns the minutes of its instants; outside
// ALMANAC_YEARS, none.
day_minutes minutes_on(int y, int m, int d);

// The quarter moons: the Moon's apparent longitude 90 and 270 degrees
// ahead of the Sun's.
constexpr int NO_QUARTER = 0;
constexpr int FIRST_QUARTER = 1; // 上弦
constexpr int LAST_QUARTER = 2;  // 下弦

// The marks of one day.
struct day_marks {
    int term;       // 0 (小寒) .. 23 (冬至), or NO_TERM
    bool full_moon; // the Moon is full on this day
    int holiday;    // a holiday of holidays.h, or NO_HOLIDAY
    int quarter;    // NO_QUARTER, FIRST_QUARTER or LAST_QUARTER
};

// Needs a real date. Returns its marks; outside ALMANAC_YEARS, none.
day_marks marks_on(int y, int m, int d);

// Needs a real date on which a phase of the Moon falls, and that phase in
// quarters of a lunation (0 the new moon, 1 the first quarter, 2 the full
// moon, 3 the last quarter). Returns its lunation: the count of mean new
// moons from the one of 2000-01-06 (J. Meeus, "Astronomical Algorithms",
// 2nd ed., 49.1: JDE = 2451550.09766 + 29.530588861 k), a phase counted
// with the new moon before it. A true phase lies within a day and a half of
// its mean one, well inside the quarter of a lunation that tells them apart.
int lunation_of(int y, int m, int d, int quarter);

#endif
