// The almanac's marks of a day, from the almanac table and the holiday law.
#include "almanac.h"

namespace {

// Needs a year of the table and a month (1-12). Returns its entry.
const almanac_entry &entry_of(int y, int m)
{
    return almanac_table[(y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + (m - 1)];
}

} // namespace

day_marks marks_on(int y, int m, int d)
{
    if (y < ALMANAC_YEARS.first || y > ALMANAC_YEARS.last || m < 1 || m > MONTHS_PER_YEAR)
        return {NO_TERM, false, NO_HOLIDAY};
    const almanac_entry &entry = entry_of(y, m);
    const int first_term = (m - 1) * TERMS_PER_MONTH;
    int term = NO_TERM;
    if (d == entry.first_term_day)
        term = first_term;
    else if (d == entry.second_term_day)
        term = first_term + 1;
    const bool full = d == entry.full_moon_day || d == entry.second_full_moon_day;
    const int holiday =
        holiday_on(y, m, d, entry_of(y, MARCH).second_term_day, entry_of(y, SEPTEMBER).second_term_day);
    return {term, full, holiday};
}
