// The 七十二候 of a day: the names of 『略本暦』 (the almanac of 明治7年, 1874),
// each 候 begun on the day, in Japan Standard Time, the Sun's apparent
// longitude reaches its multiple of 5 degrees: the 初候 on its solar
// term's day, the 次候 and 末候 at 5 and 10 degrees past it.
#ifndef NANOKA_KOU_H
#define NANOKA_KOU_H

#include <cstdint>

#include "almanac.h"

// The 候 numbered as the solar terms are (almanac.h): 3t, 3t + 1 and 3t + 2
// are the 初候, 次候 and 末候 of term t; 0 the 初候 of 小寒 (285 degrees), 6
// that of 立春 (315 degrees), 71 the 末候 of 冬至.
constexpr int KOU_COUNT = 72;
constexpr int KOU_PER_TERM = 3;
constexpr int NO_KOU = -1;
static_assert(KOU_COUNT == KOU_PER_TERM * TERM_COUNT, "three 候 a term");

// For each of a Gregorian month's two terms, the days from the term's day
// to those of its 次候 and 末候 (4-6 and 9-11).
struct kou_entry {
    std::int8_t first_term_second;
    std::int8_t first_term_third;
    std::int8_t second_term_second;
    std::int8_t second_term_third;
};

// ALMANAC_YEARS, month by month, January first (kou_table.cpp, written by
// tools/make_lunar_table.cpp --kou).
extern const kou_entry kou_table[];

// Needs a real date. Returns the 候 that begins on it, or NO_KOU on the
// other days and outside ALMANAC_YEARS.
int kou_on(int y, int m, int d);

#endif
