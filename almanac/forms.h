// The forms for other programs (CSV, JSON, iCalendar) over the days of a
// view, always in UTF-8.
#ifndef NANOKA_FORMS_H
#define NANOKA_FORMS_H

#include "local_days.h"
#include "options.h"

// The days of a view: the first and how many.
struct day_span {
    civil first;
    int count;
};

// Needs the options and the view's date (the DATE operand, or today).
// Returns the days of the view: the week and -n from the date, the month
// of the date, the months before and after it too (within the years 1 to
// 9999), or its year.
day_span view_span(const options &chosen, civil date);

// Needs a form other than text, the walk at the first day and the count of
// days. Prints them in that form, stepping the walk as the text lines do;
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, the form then closed after the days printed in full.
int print_form(output_form form, local_day &walk, int count, bool calendar_fallback, bool ics_daily);

#endif
