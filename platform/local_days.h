// The walk over local dates: today from the clock, or a given date, then
// each following local date once, in order. A date the zone skipped
// entirely is left out; a date that existed for part of a day is kept.
#ifndef NANOKA_LOCAL_DAYS_H
#define NANOKA_LOCAL_DAYS_H

#include <ctime>

#include "gregorian.h"

// One local date of the walk.
struct local_day {
    civil date;
    int wday;             // 0 = Sunday .. 6 = Saturday
    std::time_t instant;  // an instant of `date`: its local noon where it has one
    bool by_calendar;     // the platform's clock cannot hold the days: they go on by the calendar
};

// Sets `day` to today's local date, from the clock. Returns 0, or -1 after
// a message on standard error when the clock cannot be read or converted.
int local_today(local_day &day);

// Needs a real date of the years 1 to 9999. Sets `day` to it or, where the
// zone skipped it, to the first local date after it; where the platform
// cannot convert it, to the date itself, by the calendar.
void local_date_from(local_day &day, civil date);

// Moves `day` on to the next local date. Returns 0, or -1 after a message
// when the clock cannot hold it and the walk is not by the calendar; a walk
// from a given date turns to the calendar instead (`calendar_fallback`).
int next_local_day(local_day &day, bool calendar_fallback);

#endif
