// The forms for other programs (CSV, JSON, JSON Lines, iCalendar) over the
// days of a view: UTF-8, but for a CSV written in Shift_JIS when asked for.
#ifndef NANOKA_FORMS_H
#define NANOKA_FORMS_H

#include "kinds.h"
#include "local_days.h"
#include "nanoka.hpp"
#include "sky_fields.h"
#include "text.h"
#include "views.h"

// The form of the output (--format).
enum class output_form { text, csv, json, jsonl, ics, html };

// How a form is written.
struct form_style {
    output_form form;
    const text_labels *text;     // the command's labels
    bool ics_daily;              // an event a day with its old-calendar date
    bool times;                  // --times: the events of terms and phases at their minute
    mark_kinds ics_events;       // the kinds of marks that make iCalendar events
    const nanoka_filter *filter; // the days kept (--find), or null for every day
    sky_request sky;             // the Sun's and the Moon's fields (--sun, --moon), after all others
};

// Needs a form other than text and HTML (html.h), the view's days, whether they are local
// dates of the clock's walk (else every calendar date of the span), the
// walk at the first day for local dates, and whether a walk the clock
// cannot follow goes on by the calendar. Prints the days in that form, every
// field of each, those the filter keeps; none kept is a form well formed
// with no day (the CSV header alone, [], an iCalendar with no event);
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, the form then closed after the days printed in full.
int print_form(const form_style &style, const day_span &span, bool local, local_day &walk, bool calendar_fallback);

#endif
