// The calendar state shared by the conversion and the listing, and the
// lunar month table it is converted from.
//
// The program is one pass over seven days: the state is a handful of
// file-scope variables that the operations below read and write.
#ifndef NANOKA_CALENDAR_H
#define NANOKA_CALENDAR_H

#include <ctime>

#include "gregorian.h"
#include "lunar_entry.h"

// Years covered by the lunar month table: the given 1990-2020 table, or,
// built with NANOKA_EXTENDED_TABLE, the one computed from the Sun and the
// Moon by tools/make_lunar_table.cpp.
#ifdef NANOKA_EXTENDED_TABLE
constexpr int LUNAR_FIRST_YEAR = 1873;
constexpr int LUNAR_LAST_YEAR = 2100;
#else
constexpr int LUNAR_FIRST_YEAR = 1990;
constexpr int LUNAR_LAST_YEAR = 2020;
#endif
constexpr int LUNAR_ENTRIES = (LUNAR_LAST_YEAR - LUNAR_FIRST_YEAR + 1) * MONTHS_PER_YEAR;

// LUNAR_FIRST_YEAR to LUNAR_LAST_YEAR, year by year, January first.
extern const lunar_entry lunar_table[];

// Rokuyo indices, in the order of the six-day cycle.
enum { TAIAN, SHAKKOU, SENSHOU, TOMOBIKI, SENBU, BUTSUMETSU, ROKUYO_COUNT };

// Results of moon_mark().
enum { MOON_NONE, MOON_NEW, MOON_FULL, MOON_COUNT };

// The calendar state. The listing sets `now` and the Gregorian fields;
// to_lunar() sets the old-calendar fields from them.
extern std::time_t now; // the instant being listed
extern int year;        // full Gregorian year
extern int month;       // 1-12
extern int day;         // 1-31
extern int wday;        // 0 = Sunday .. 6 = Saturday
extern int lunar_month; // 1-12, leap offset removed
extern int lunar_day;   // 1-30
extern int leap;        // 1 in a leap month, else 0
extern int rokuyo;      // TAIAN .. BUTSUMETSU

// Needs `year`, `month`, `day` holding a real date. Sets `lunar_month`,
// `lunar_day`, `leap` and `rokuyo`; outside the table's years (or with a
// month outside 1-12) it sets all four to 0 instead of reading past the table.
void to_lunar();

// Needs `lunar_day` as set by to_lunar(). Returns MOON_NEW on lunar day 1,
// MOON_FULL on lunar day 15 and MOON_NONE on any other day.
int moon_mark();

#endif
