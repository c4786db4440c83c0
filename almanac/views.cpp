// The days of each view.
#include "views.h"

namespace {

constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr int JANUARY = 1;

// Needs a month of the years 1 to 9999. Returns its first day.
civil first_of_month(int y, int m)
{
    return {y, m, 1};
}

} // namespace

day_span days_of_view(view_kind view, civil date, int days)
{
    switch (view) {
    case view_kind::week:
    case view_kind::days:
        return {date, days};
    case view_kind::month:
        return {first_of_month(date.year, date.month), month_length(date.year, date.month)};
    case view_kind::three_months: {
        const bool has_before = date.year > FIRST_YEAR || date.month > JANUARY;
        const bool has_after = date.year < LAST_YEAR || date.month < DECEMBER;
        const civil first = has_before ? previous_date(first_of_month(date.year, date.month))
                                       : first_of_month(date.year, date.month);
        const civil start = first_of_month(first.year, first.month);
        const civil last_month = has_after ? next_date(civil{date.year, date.month,
                                                             month_length(date.year, date.month)})
                                           : date;
        const civil end = {last_month.year, last_month.month, month_length(last_month.year, last_month.month)};
        return {start, days_from_civil(end.year, end.month, end.day) -
                           days_from_civil(start.year, start.month, start.day) + 1};
    }
    case view_kind::year:
        break;
    }
    return {first_of_month(date.year, JANUARY), is_leap_year(date.year) ? 366 : 365};
}
