// The page to read and to print (--format=html): one HTML file in UTF-8,
// its style inline, no script and nothing fetched. The week and -n are a
// table of days; the month views are grids whose cells hold each day's
// number, rokuyō, old-calendar date, every mark and the Sun and the Moon
// asked for, printed one month to a portrait A4 page.
#ifndef NANOKA_HTML_H
#define NANOKA_HTML_H

#include <cstddef>

#include "kinds.h"
#include "local_days.h"
#include "nanoka.hpp"
#include "sky_fields.h"
#include "text.h"
#include "views.h"

// How the page is written.
struct html_style {
    view_kind view;
    const text_labels *text;
    mark_kinds shown;            // the kinds of marks shown (--kanshi ... --rekichu add theirs)
    const nanoka_filter *filter; // the days kept (--find), or null for every day
    sky_request sky;             // the Sun's and the Moon's fields (--sun, --moon)
    bool has_today;              // `today` is known, and marked
    nanoka_date today;
};

// Needs a NUL-terminated text and a buffer of `size` bytes (at least 1).
// Writes the text with & < > " ' as HTML's character references, cut at
// a whole reference or byte where the buffer ends; returns the buffer.
const char *html_escape(const char *text, char *buffer, std::size_t size);

// Needs the view's date and days (views.h), whether they are local dates of
// the clock's walk (the week and -n), the walk at the first day for local
// dates, and whether a walk the clock cannot follow goes on by the
// calendar. Prints the page: a month view's grids, or a table of the days
// (of those the filter keeps, each with the marks its words name set off);
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, the page then closed after the days printed in full.
int print_html(const html_style &style, nanoka_date date, const day_span &span, bool local, local_day &walk,
               bool calendar_fallback);

#endif
