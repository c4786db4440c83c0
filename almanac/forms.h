// The forms for other programs (CSV, JSON, iCalendar) over the days of a
// view, always in UTF-8.
#ifndef NANOKA_FORMS_H
#define NANOKA_FORMS_H

#include "local_days.h"
#include "options.h"

// Needs a form other than text, the walk at the first day and the count of
// days. Prints them in that form, stepping the walk as the text lines do;
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, the form then closed after the days printed in full.
int print_form(output_form form, local_day &walk, int count, bool calendar_fallback, bool ics_daily);

#endif
