// The face's Gregorian dates, apart from the rest of nanoka.cpp: a program
// that asks the library for dates alone links them alone (platform/'s
// walk over local dates, under the listing too).
#include <climits>

#include "face_dates.h"
#include "gregorian.h"
#include "nanoka.h"

namespace {

// The day numbers of the first and the last day of the years an int holds.
constexpr day_number FIRST_DAY = days_from_civil(INT_MIN, 1, 1);
constexpr day_number LAST_DAY = days_from_civil(INT_MAX, DECEMBER, 31);

// Needs two dates. True when a is before b, in the calendar's order.
constexpr bool before(nanoka_date a, nanoka_date b)
{
    return a.year != b.year ? a.year < b.year : a.month != b.month ? a.month < b.month : a.day < b.day;
}

} // namespace

extern "C" {

int nanoka_is_date(nanoka_date date)
{
    return real(date) ? 1 : 0;
}

int nanoka_month_days(int year, int month)
{
    return month >= 1 && month <= MONTHS_PER_YEAR ? month_length(year, month) : 0;
}

long long nanoka_day_number(nanoka_date date)
{
    return real(date) ? days_from_civil(date.year, date.month, date.day) : 0;
}

nanoka_date nanoka_date_of_day_number(long long days)
{
    if (days < FIRST_DAY || days > LAST_DAY)
        return {0, 0, 0};
    return date_of(civil_from_days(days));
}

int nanoka_weekday(nanoka_date date)
{
    return real(date) ? weekday(date.year, date.month, date.day) : -1;
}

nanoka_date nanoka_next_date(nanoka_date date)
{
    // Most days: the next day of the same month.
    constexpr int EVERY_MONTHS_DAYS = 28;
    if (date.day >= 1 && date.day < EVERY_MONTHS_DAYS && date.month >= 1 && date.month <= MONTHS_PER_YEAR)
        return {date.year, date.month, date.day + 1};
    if (!real(date) || (date.year == INT_MAX && date.month == DECEMBER && date.day == 31))
        return date;
    return date_of(next_date(civil_of(date)));
}

nanoka_date nanoka_previous_date(nanoka_date date)
{
    if (!real(date) || (date.year == INT_MIN && date.month == 1 && date.day == 1))
        return date;
    return date_of(previous_date(civil_of(date)));
}

int nanoka_compare_dates(nanoka_date a, nanoka_date b)
{
    return before(a, b) ? -1 : before(b, a) ? 1 : 0;
}

} // extern "C"
