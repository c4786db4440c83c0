// The lines of the week and -n views: consecutive local dates, one line
// each; and the marks of a day as the lines and the grids write them.
#ifndef NANOKA_WEEK_H
#define NANOKA_WEEK_H

#include <cstddef>

#include "kinds.h"
#include "local_days.h"
#include "nanoka.hpp"
#include "sky_fields.h"
#include "text.h"
#include "views.h"
#include "width.h"

// Room for the marks of one day: at most one of each kind, a space between.
constexpr std::size_t MARKS_SIZE = 512;

// How the lines are drawn.
struct line_style {
    mark_kinds shown = USUAL_KINDS; // the kinds of marks a line shows
    bool color = false;     // the date red on a Sunday or day off, blue on a Saturday, today reversed
    bool has_today = false; // `today` is known
    nanoka_date today = {0, 0, 0};
    const sky_request *sky = nullptr;  // the Sun and the Moon after the marks, or null
    nanoka_sky_walk *sky_days = nullptr; // their walk over the lines' days, or null for each day alone
    int sky_column = 0;               // the column their times begin at, for them to line up
    ambiguous_width ambiguous = ambiguous_width::single; // how the terminal draws ● and ○, in UTF-8
    const nanoka_filter *found = nullptr; // the search that found the days: the marks its words name shown too
    bool times = false; // --times: each term's, 雑節 instant's and phase's minute after its name
};

// Needs a record, the search that found it (null for none) and a buffer of
// MARKS_SIZE bytes. Writes the names of the marks of `shown` kinds that
// every day has (干支, 直, 宿), and those the search's words name, each
// followed by a space ("" for none), and returns the buffer.
const char *format_day_names(const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
                             char *buffer);

// Needs a record, the search that found it (null for none) and a buffer of
// MARKS_SIZE bytes. Writes the names of its other marks of `shown` kinds,
// and those the search's words name (the 天赦日 of --find=天赦日), in their
// order (the moon, the term, the 雑節, the holiday, the 選日), one space
// between two ("" for none): a day with any is a marked day. Returns the
// buffer.
const char *format_marks(const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
                         char *buffer);

// Needs a record. Prints its line in the labels of `text`: the Gregorian
// part, the old-calendar part where there is one, the names every day has
// that the style asks for, then the marks, and the Sun and the Moon from
// the style's column where it asks for them.
void print_day_line(const nanoka_day &r, const text_labels &text, const line_style &style);

// Needs the walk at the first day. Prints `count` lines, one a local date,
// stepping the walk, those the filter keeps where there is one; returns
// EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock fails, after
// the lines printed in full.
int print_days(local_day &walk, int count, bool calendar_fallback, const nanoka_filter *filter, const text_labels &text,
               const line_style &style);

// Needs a span of calendar dates (a month view's). Prints a line for each
// date of it the filter keeps, every date of the span once, as the grid
// shows them; returns EXIT_SUCCESS.
int print_span(const day_span &span, const nanoka_filter *filter, const text_labels &text, const line_style &style);

#endif
