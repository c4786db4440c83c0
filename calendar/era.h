// The Japanese era (元号) of a Gregorian date and its year in the era, as a
// calendar counts them: 明治 from 1873-01-01, when Japan took the Gregorian
// calendar (no era years before it here), then each era from the day it began.
#ifndef NANOKA_ERA_H
#define NANOKA_ERA_H

#include "gregorian.h"

enum { MEIJI, TAISHO, SHOWA, HEISEI, REIWA, ERA_COUNT };
constexpr int NO_ERA = -1;

// An era and its year; the first year of an era is 1 (元年).
struct era_year {
    int era;  // MEIJI .. REIWA, or NO_ERA before 1873
    int year; // 0 with NO_ERA
};

// The first day each era counts from here, and the Gregorian year its first
// year falls in (明治元年 is 1868, though its days here begin in 1873).
struct era_start {
    civil first_day;
    int first_year;
};

// Dates from the imperial rescripts: 大正 1912-07-30, 昭和 1926-12-25,
// 平成 1989-01-08 (元号を改める政令), 令和 2019-05-01 (元号を改める政令, 2019).
constexpr era_start ERA_STARTS[] = {
    {{1873, 1, 1}, 1868},
    {{1912, 7, 30}, 1912},
    {{1926, 12, 25}, 1926},
    {{1989, 1, 8}, 1989},
    {{2019, 5, 1}, 2019},
};
static_assert(sizeof ERA_STARTS / sizeof ERA_STARTS[0] == ERA_COUNT, "one start for each era");

// Needs two dates. True when a is before b.
constexpr bool date_before(civil a, civil b)
{
    return a.year != b.year ? a.year < b.year : a.month != b.month ? a.month < b.month : a.day < b.day;
}

// Needs a real date. Returns its era and the year in it, or NO_ERA and 0
// before 1873-01-01.
constexpr era_year era_of(civil date)
{
    for (int era = ERA_COUNT - 1; era >= 0; --era) {
        const era_start &start = ERA_STARTS[era];
        if (!date_before(date, start.first_day))
            return {era, date.year - start.first_year + 1};
    }
    return {NO_ERA, 0};
}

static_assert(era_of({2026, 12, 20}).era == REIWA && era_of({2026, 12, 20}).year == 8 &&
                  era_of({1989, 1, 7}).era == SHOWA && era_of({1989, 1, 7}).year == 64 &&
                  era_of({1873, 1, 1}).year == 6 && era_of({1872, 12, 31}).era == NO_ERA,
              "令和8年, 昭和64年, 明治6年, and none before 1873");

#endif
