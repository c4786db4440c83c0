// The days a wall calendar names beside the almanac's: the five 節句 by
// their Gregorian dates, the two moon-viewing nights of the old calendar
// (十五夜, 十三夜) and the national observatory's 伝統的七夕, from 1873,
// when the Gregorian calendar took the 節句 to its dates.
#ifndef NANOKA_SEKKU_H
#define NANOKA_SEKKU_H

#include "almanac.h"
#include "lunar.h"

// The named days in the order a line shows them; sekku_on() sets bit
// (1 << kind) for each that falls on a day.
enum sekku_kind {
    JINJITSU,          // 人日: 01-07
    JOSHI,             // 上巳: 03-03
    TANGO,             // 端午: 05-05
    SHICHISEKI,        // 七夕: 07-07
    CHOYO,             // 重陽: 09-09
    JUGOYA,            // 十五夜 (中秋の名月): old 08/15, not of a leap month
    JUSANYA,           // 十三夜: old 09/13, not of a leap month
    DENTOTEKI_TANABATA, // 伝統的七夕: the seventh day from the new moon on or before 処暑
    SEKKU_COUNT
};

constexpr unsigned NO_SEKKU = 0;

// Needs a real date and its old-calendar date (month 0 outside the table).
// Returns its named days as a set of bits (1 << sekku_kind); NO_SEKKU on
// the other days and outside ALMANAC_YEARS and the table's years, where
// the 節句 were kept on the old calendar's dates (before 1873) or the
// almanac has no table.
unsigned sekku_on(int y, int m, int d, const old_date &old);

// Needs a year of ALMANAC_YEARS. Returns the date of its 伝統的七夕.
civil dentoteki_tanabata_of(int y);

#endif
