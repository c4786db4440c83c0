// The day's record: everything calendar/ says of one date, for the views.
#ifndef NANOKA_DAY_H
#define NANOKA_DAY_H

#include "almanac.h"
#include "lunar.h"

struct day_record {
    civil date;
    int wday;       // 0 = Sunday .. 6 = Saturday
    old_date old;   // month 0 outside the old calendar's years
    bool new_moon;  // the first day of a lunar month
    day_marks marks;
};

// Needs a real date and its weekday. Returns its record.
day_record record_of(civil date, int wday);

#endif
