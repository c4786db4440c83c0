// The almanac's marks of a day, from the almanac table and the holiday law.
#include "almanac.h"

#include <cstddef>
#include <utility>

day_marks marks_on(int y, int m, int d)
{
    if (y < ALMANAC_YEARS.first || y > ALMANAC_YEARS.last || m < 1 || m > MONTHS_PER_YEAR)
        return {NO_TERM, false, NO_HOLIDAY, NO_QUARTER};
    const almanac_entry &entry = almanac_entry_of(y, m);
    const int first_term = (m - 1) * TERMS_PER_MONTH;
    int term = NO_TERM;
    if (d == entry.first_term_day)
        term = first_term;
    else if (d == entry.second_term_day)
        term = first_term + 1;
    const bool full = d == entry.full_moon_day || d == entry.second_full_moon_day;
    const int holiday =
        holiday_on(y, m, d, almanac_entry_of(y, MARCH).second_term_day, almanac_entry_of(y, SEPTEMBER).second_term_day);
    int quarter = NO_QUARTER;
    if (d == entry.first_quarter_day || d == entry.second_first_quarter_day)
        quarter = FIRST_QUARTER;
    else if (d == entry.last_quarter_day || d == entry.second_last_quarter_day)
        quarter = LAST_QUARTER;
    return {term, full, holiday, quarter};
}

day_minutes minutes_on(int y, int m, int d)
{
    if (y < ALMANAC_YEARS.first || y > ALMANAC_YEARS.last || m < 1 || m > MONTHS_PER_YEAR)
        return {NO_MINUTE, NO_MINUTE};
    const std::size_t month = static_cast<std::size_t>((y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + (m - 1));
    const almanac_entry &days = almanac_table[month];
    const almanac_minutes &at = almanac_minutes_table[month];
    // Each day of the entry and the minute of its slot, in the entry's order.
    const std::pair<int, int> terms[] = {{days.first_term_day, at.first_term},
                                         {days.second_term_day, at.second_term},
                                         {days.solar_mark_day, at.solar_mark},
                                         {days.second_solar_mark_day, at.second_solar_mark}};
    const std::pair<int, int> phases[] = {{days.full_moon_day, at.full_moon},
                                          {days.second_full_moon_day, at.second_full_moon},
                                          {days.first_quarter_day, at.first_quarter},
                                          {days.second_first_quarter_day, at.second_first_quarter},
                                          {days.last_quarter_day, at.last_quarter},
                                          {days.second_last_quarter_day, at.second_last_quarter},
                                          {at.new_moon_day, at.new_moon},
                                          {at.second_new_moon_day, at.second_new_moon}};
    day_minutes found{NO_MINUTE, NO_MINUTE};
    for (const auto &[day, minute] : terms)
        if (day == d)
            found.term = minute;
    for (const auto &[day, minute] : phases)
        if (day == d)
            found.moon = minute;
    return found;
}

int lunation_of(int y, int m, int d, int quarter)
{
    constexpr double FIRST_NEW_MOON = 2451550.09766; // JDE of k = 0
    constexpr double SYNODIC_MONTH = 29.530588861;   // days
    constexpr double QUARTERS = 4.0;
    // Noon of the day in Japan, 03:00 UT, as a Julian Day: day 0 (1970-01-01)
    // begins at JD 2440587.5.
    constexpr double JD_OF_DAY_ZERO_NOON_JST = 2440587.5 + 0.125;
    const double jd = static_cast<double>(days_from_civil(y, m, d)) + JD_OF_DAY_ZERO_NOON_JST;
    const double lunations = (jd - FIRST_NEW_MOON) / SYNODIC_MONTH - quarter / QUARTERS;
    // Rounded to the nearest by truncation, which the C++ runtime does not
    // need its mathematics library for.
    return lunations >= 0 ? static_cast<int>(lunations + 0.5) : -static_cast<int>(0.5 - lunations);
}
