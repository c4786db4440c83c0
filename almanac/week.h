// The week view: consecutive local dates, one line each.
#ifndef NANOKA_WEEK_H
#define NANOKA_WEEK_H

#include "day.h"
#include "local_days.h"
#include "text.h"

// Needs a record. Prints its line in the labels of `text`: the Gregorian
// part, the old-calendar part where there is one, then the marks.
void print_day_line(const day_record &r, const text_labels &text);

// Needs the walk at the first day. Prints `count` lines, stepping the walk;
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, after the lines printed in full.
int print_days(local_day &walk, int count, bool calendar_fallback, const text_labels &text);

#endif
