// The 七十二候 of a day (see kou.h), from the almanac's terms and the days
// to the 5-degree points after each.
#include "kou.h"

namespace {

// Needs a month of ALMANAC_YEARS, a day counted from its 1st as 1 (past
// its end for a day of the month after) and where to put the 候. Sets it
// when one of the month's terms or its points falls on the day; returns
// whether one did.
bool kou_of_month(int y, int m, int day, int &kou)
{
    const almanac_entry &terms = almanac_entry_of(y, m);
    const kou_entry &points = kou_table[(y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + (m - 1)];
    const int term_days[TERMS_PER_MONTH] = {terms.first_term_day, terms.second_term_day};
    const int second[TERMS_PER_MONTH] = {points.first_term_second, points.second_term_second};
    const int third[TERMS_PER_MONTH] = {points.first_term_third, points.second_term_third};
    for (int t = 0; t < TERMS_PER_MONTH; ++t) {
        const int after = day - term_days[t];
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
    int kou = NO_KOU;
    if (kou_of_month(y, m, d, kou))
        return kou;
    // The points of the month before's second term may reach into this
    // one, to its 11th at most: the day counted on from that month's 1st.
    constexpr int LAST_DAY_REACHED = 11;
    const int before_y = m == 1 ? y - 1 : y;
    const int before_m = m == 1 ? MONTHS_PER_YEAR : m - 1;
    if (d <= LAST_DAY_REACHED && before_y >= ALMANAC_YEARS.first)
        kou_of_month(before_y, before_m, d + month_length(before_y, before_m), kou);
    return kou;
}
