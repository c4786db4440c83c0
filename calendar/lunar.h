// The old calendar (旧暦) of a Gregorian day: its lunar month and day, whether
// the month is a leap month, and the day's rokuyō, read from the lunar month
// table the build links in.
#ifndef NANOKA_LUNAR_H
#define NANOKA_LUNAR_H

#include "gregorian.h"
#include "lunar_entry.h"

// First and last Gregorian years of a table.
struct year_span {
    int first;
    int last;
};

// The lunar month table: calendar/lunar_table.cpp (given, 1990-2020) or
// calendar/lunar_table_extended.cpp (computed from the Sun and the Moon,
// 1873-2100), whichever the build links. Year by year, January first.
extern const lunar_entry lunar_table[];
extern const year_span lunar_years;

// Rokuyō indices, in the order of the six-day cycle.
enum { TAIAN, SHAKKOU, SENSHOU, TOMOBIKI, SENBU, BUTSUMETSU, ROKUYO_COUNT };

// A day in the old calendar. `month` is 0 for a day the table does not hold.
struct old_date {
    int month;  // 1-12, the leap offset removed
    int day;    // 1-30
    bool leap;  // in a leap month
    int rokuyo; // TAIAN .. BUTSUMETSU
};

// Needs a real date. Returns its old-calendar date, or one with month 0
// outside the table's years.
old_date old_date_on(int y, int m, int d);

#endif
