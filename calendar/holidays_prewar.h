// Internal to the holidays: what holidays.cpp and holidays_prewar.cpp share.
#ifndef NANOKA_HOLIDAYS_PREWAR_H
#define NANOKA_HOLIDAYS_PREWAR_H

// Needs a date. Returns it as one number, yyyymmdd, so that dates compare
// as numbers.
constexpr int holiday_date_key(int y, int m, int d)
{
    constexpr int SHIFT = 100;
    return (y * SHIFT + m) * SHIFT + d;
}

// 国民の祝日に関する法律 (昭和23年法律第178号) took effect on 1948-07-20 and
// repealed the ordinance of the days off before it (附則第2項).
constexpr int HOLIDAY_LAW = holiday_date_key(1948, 7, 20);

// Needs a real date from 1873-01-01 to 1948-07-19 and the JST equinox days
// of its year. Returns the rest day the decree or ordinance in force on that
// date makes of it, or NO_HOLIDAY.
int prewar_holiday(int y, int m, int d, int march_equinox, int september_equinox);

#endif
