// What a Japanese almanac marks on a day: its solar term, whether the Moon
// is full on it, and its holiday, all by the date in Japan Standard Time.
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

// The solar terms and full moons of one Gregorian month, by day of the
// month. The second of the month's terms is its principal one (中気): in
// March the spring equinox, in September the autumn one.
struct almanac_entry {
    std::int8_t first_term_day;       // 小寒, 立春, 啓蟄 ... 大雪
    std::int8_t second_term_day;      // 大寒, 雨水, 春分 ... 冬至
    std::int8_t full_moon_day;        // 0 when the month has no full moon
    std::int8_t second_full_moon_day; // 0 unless the month has two
};

// ALMANAC_YEARS, year by year, January first.
extern const almanac_entry almanac_table[];

// The marks of one day.
struct day_marks {
    int term;       // 0 (小寒) .. 23 (冬至), or NO_TERM
    bool full_moon; // the Moon is full on this day
    int holiday;    // a holiday of holidays.h, or NO_HOLIDAY
};

// Needs a real date. Returns its marks; outside ALMANAC_YEARS, none.
day_marks marks_on(int y, int m, int d);

#endif
