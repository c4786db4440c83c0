// One walk over the days for every form; each form writes the opening, a
// day at a time, and the end.
#include "forms.h"

#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "csv.h"
#include "day.h"
#include "ics.h"
#include "json.h"

namespace {

constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;

// Needs a year and a month, either possibly one past the years 1 to 9999's
// ends. Returns the number of the days from 1970-01-01 of its first day,
// held to those years.
int month_start(int y, int m)
{
    if (m < 1) {
        --y;
        m += MONTHS_PER_YEAR;
    } else if (m > MONTHS_PER_YEAR) {
        ++y;
        m -= MONTHS_PER_YEAR;
    }
    if (y < FIRST_YEAR)
        return days_from_civil(FIRST_YEAR, 1, 1);
    if (y > LAST_YEAR)
        return days_from_civil(LAST_YEAR, DECEMBER, 31) + 1;
    return days_from_civil(y, m, 1);
}

} // namespace

day_span view_span(const options &chosen, civil date)
{
    switch (chosen.view) {
    case view_kind::month: {
        const int first = month_start(date.year, date.month);
        return {civil_from_days(first), month_start(date.year, date.month + 1) - first};
    }
    case view_kind::three_months: {
        const int first = month_start(date.year, date.month - 1);
        return {civil_from_days(first), month_start(date.year, date.month + 2) - first};
    }
    case view_kind::year: {
        const int first = days_from_civil(date.year, 1, 1);
        return {civil_from_days(first), days_from_civil(date.year, DECEMBER, 31) - first + 1};
    }
    case view_kind::week:
    case view_kind::days:
        break;
    }
    return {date, chosen.days};
}

int print_form(output_form form, local_day &walk, int count, bool calendar_fallback, bool ics_daily)
{
#ifdef _WIN32
    // The forms' line ends are their own (CRLF in CSV and iCalendar, LF in
    // JSON): standard output must not add a CR of its own.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (form == output_form::csv)
        print_csv_header();
    else if (form == output_form::json)
        print_json_start();
    else
        print_ics_start();
    int status = EXIT_SUCCESS;
    int printed = 0;
    while (printed < count) {
        const day_record r = record_of(walk.date, walk.wday);
        if (form == output_form::csv)
            print_csv_row(r);
        else if (form == output_form::json)
            print_json_row(r, printed == 0);
        else
            print_ics_day(r, ics_daily);
        ++printed;
        if (printed < count && next_local_day(walk, calendar_fallback) != 0) {
            status = EXIT_FAILURE;
            break;
        }
    }
    if (form == output_form::json)
        print_json_end(printed > 0);
    else if (form == output_form::ics)
        print_ics_end();
    return status;
}
