// The week view: consecutive local dates, one line each.
#ifndef NANOKA_WEEK_H
#define NANOKA_WEEK_H

#include "day.h"
#include "local_days.h"
#include "text.h"

// Needs a record. Prints its line in the labels of `text`: the Gregorian
// part, the old-calendar part where there is one, the day's 干支 when
// `kanshi`, then the marks (the moon, the term, the 雑節, the holiday).
void print_day_line(const day_record &r, const text_labels &text, bool kanshi = false);

// Needs the walk at the first day. Prints `count` lines, stepping the walk;
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, after the lines printed in full; each line with its 干支 when
// `kanshi`.
int print_days(local_day &walk, int count, bool calendar_fallback, const text_labels &text, bool kanshi = false);

#endif
