// The listing's calendar state: one record for the whole run, its fields
// file-scope variables that the operations below read and write.
#ifndef NANOKA_CALENDAR_STATE_H
#define NANOKA_CALENDAR_STATE_H

#include <ctime>

#include "lunar.h"

// Results of moon_mark().
enum { MOON_NONE, MOON_NEW, MOON_FULL, MOON_COUNT };

// The listing sets `now` and the Gregorian fields; to_lunar() sets the
// old-calendar fields from them.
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
// `lunar_day`, `leap` and `rokuyo`; outside the table's years all four are 0.
void to_lunar();

// Needs `lunar_day` as set by to_lunar(). Returns MOON_NEW on lunar day 1,
// MOON_FULL on lunar day 15 and MOON_NONE on any other day.
int moon_mark();

#endif
