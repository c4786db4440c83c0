// The old-calendar date of a Gregorian day, from the lunar month table.
#include "lunar.h"

old_date old_date_on(int y, int m, int d)
{
    if (y < lunar_years.first || y > lunar_years.last || m < 1 || m > MONTHS_PER_YEAR)
        return {0, 0, false, 0};
    const lunar_reading reading = read_entry(lunar_table[(y - lunar_years.first) * MONTHS_PER_YEAR + (m - 1)], d);
    const bool leap = reading.month > MONTHS_PER_YEAR;
    const int month = leap ? reading.month - LEAP_OFFSET : reading.month;
    // A leap month counts as the month whose number it bears.
    return {month, reading.day, leap, (month + reading.day) % ROKUYO_COUNT};
}
