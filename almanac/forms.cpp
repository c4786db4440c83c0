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
