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
#include "ics.h"
#include "json.h"

int print_form(const form_style &style, const day_span &span, bool local, local_day &walk, bool calendar_fallback)
{
#ifdef _WIN32
    // The forms' line ends are their own (CRLF in CSV and iCalendar, LF in
    // JSON): standard output must not add a CR of its own.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const output_form form = style.form;
    if (form == output_form::csv)
        print_csv_header(style.sky);
    else if (form == output_form::json)
        print_json_start();
    else if (form == output_form::ics)
        print_ics_start(style.sky);
    // The place of the Sun and the Moon, the same on every row.
    char place[PLACE_TEXT_SIZE] = "";
    if (style.sky.any()) {
        if (form == output_form::csv)
            sky_csv_place(style.sky, *style.text, place);
        else if (form == output_form::json || form == output_form::jsonl)
            sky_json_place(style.sky, *style.text, place);
    }
    int printed = 0;
    // Every field of a row; an iCalendar file reads only the kinds of its events.
    const mark_kinds kinds = form == output_form::ics ? style.ics_events : NANOKA_ALL_KINDS;
    nanoka_sky_walk sky_days = sky_walk_at(style.sky);
    const bool sky_asked = style.sky.any();
    nanoka_sky sky = nanoka::sized<nanoka_sky>();
    const int status = walk_records(span, local, walk, calendar_fallback, kinds, style.filter,
                                    [&](const nanoka_day &r) {
        if (sky_asked)
            sky = sky_of(r.date, style.sky, sky_days);
        if (form == output_form::csv)
            print_csv_row(r, style.sky, sky, place);
        else if (form == output_form::json || form == output_form::jsonl)
            print_json_row(r,
                           form == output_form::jsonl ? json_layout::line
                           : printed == 0             ? json_layout::first
                                                      : json_layout::next,
                           style.sky, sky, place);
        else
            print_ics_day(r, *style.text, style.ics_events, style.ics_daily, style.times, style.filter, style.sky, sky);
        ++printed;
    });
    if (form == output_form::json)
        print_json_end(printed > 0);
    else if (form == output_form::ics)
        print_ics_end();
    return status;
}
