// Conversion of the Gregorian date in the calendar state to the old calendar.
#include "calendar.h"

std::time_t now;
int year;
int month;
int day;
int wday;
int lunar_month;
int lunar_day;
int leap;
int rokuyo;

// The lunar month before first_month has this many days, plus first_day,
// when first_day is 0 or -1.
constexpr int LONG_MONTH_DAYS = 30;
constexpr int NEW_MOON_DAY = 1;
constexpr int FULL_MOON_DAY = 15;

void to_lunar()
{
    if (year < LUNAR_FIRST_YEAR || year > LUNAR_LAST_YEAR || month < 1 || month > MONTHS_PER_YEAR) {
        lunar_month = lunar_day = leap = rokuyo = 0;
        return;
    }
    const lunar_entry &entry = lunar_table[(year - LUNAR_FIRST_YEAR) * MONTHS_PER_YEAR + (month - 1)];

    int m;
    int d;
    if (day >= entry.start_day) {
        m = entry.next_month;
        d = day - entry.start_day + 1;
    } else if (entry.first_day <= 0 && day == 1) {
        // The 1st closes the month before: its day 30, or 29 with first_day -1.
        m = entry.first_month - 1;
        d = LONG_MONTH_DAYS + entry.first_day;
    } else if (entry.first_day <= 0) {
        m = entry.first_month;
        d = day - 1;
    } else {
        m = entry.first_month;
        d = day + entry.first_day - 1;
    }

    leap = 0;
    if (m > MONTHS_PER_YEAR) {
        leap = 1;
        m -= LEAP_OFFSET;
    }
    lunar_month = m;
    lunar_day = d;
    // A leap month counts as the month whose number it bears.
    rokuyo = (m + d) % ROKUYO_COUNT;
}

int moon_mark()
{
    if (lunar_day == NEW_MOON_DAY)
        return MOON_NEW;
    if (lunar_day == FULL_MOON_DAY)
        return MOON_FULL;
    return MOON_NONE;
}
