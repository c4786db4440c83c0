// The face's dates (nanoka_date) beside the calendar's (civil): the two
// conversions and the face's test of a real date, for the library's units.
#ifndef NANOKA_FACE_DATES_H
#define NANOKA_FACE_DATES_H

#include "gregorian.h"
#include "nanoka.h"

constexpr civil civil_of(nanoka_date d)
{
    return {d.year, d.month, d.day};
}

constexpr nanoka_date date_of(civil c)
{
    return {c.year, c.month, c.day};
}

// Needs a date. True when it is a real one: most days are at once, their
// day of the month one that every month has.
inline bool real(nanoka_date d)
{
    constexpr int EVERY_MONTHS_DAYS = 28;
    if (d.day >= 1 && d.day <= EVERY_MONTHS_DAYS && d.month >= 1 && d.month <= MONTHS_PER_YEAR)
        return true;
    return is_real_date(d.year, d.month, d.day);
}

#endif
