// The calendar state, and its old-calendar fields from the lunar month table.
#include "calendar_state.h"

std::time_t now;
int year;
int month;
int day;
int wday;
int lunar_month;
int lunar_day;
int leap;
int rokuyo;

constexpr int NEW_MOON_DAY = 1;
constexpr int FULL_MOON_DAY = 15;

void to_lunar()
{
    const old_date old = old_date_on(year, month, day);
    lunar_month = old.month;
    lunar_day = old.day;
    leap = old.leap ? 1 : 0;
    rokuyo = old.rokuyo;
}

int moon_mark()
{
    if (lunar_day == NEW_MOON_DAY)
        return MOON_NEW;
    if (lunar_day == FULL_MOON_DAY)
        return MOON_FULL;
    return MOON_NONE;
}
