// The 七十二候 of a day (see kou.h), from the almanac's terms and the days
// to the 5-degree points after each.
#include "kou.h"

namespace {

// Needs a month of ALMANAC_YEARS, a day number and where to put the 候.
// Sets it when one of the month's terms or its points falls on the day;
// returns whether one did.
bool kou_of_month(int y, int m, day_number day, int &kou)
{
    const almanac_entry &terms = almanac_entry_of(y, m);
    const kou_entry &points = kou_table[(y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + (m - 1)];
    const int term_days[TERMS_PER_MONTH] = {terms.first_term_day, terms.second_term_day};
    const int second[TERMS_PER_MONTH] = {points.first_term_second, points.second_term_second};
    const int third[TERMS_PER_MONTH] = {points.first_term_third, points.second_term_third};
    for (int t = 0; t < TERMS_PER_MONTH; ++t) {
        const day_number after = day - days_from_civil(y, m, term_days[t]);
        const int step = after == 0 ? 0 : after == second[t] ? 1 : after == third[t] ? 2 : -1;
        if (step >= 0) {
            kou = ((m - 1) * TERMS_PER_MONTH + t) * KOU_PER_TERM + step;
            return true;
        }
    }
    return false;
}

} // namespace

int kou_on(int y, int m, int d)
{
    if (y < ALMANAC_YEARS.first || y > ALMANAC_YEARS.last || m < 1 || m > MONTHS_PER_YEAR)
        return NO_KOU;
    const day_number day = days_from_civil(y, m, d);
    int kou = NO_KOU;
    if (kou_of_month(y, m, day, kou))
        return kou;
    // The points of the month before's second term may reach into this one.
    const int before_y = m == 1 ? y - 1 : y;
    const int before_m = m == 1 ? MONTHS_PER_YEAR : m - 1;
    if (before_y >= ALMANAC_YEARS.first)
        kou_of_month(before_y, before_m, day, kou);
    return kou;
}
