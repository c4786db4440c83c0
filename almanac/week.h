// The week view: consecutive local dates, one line each.
#ifndef NANOKA_WEEK_H
#define NANOKA_WEEK_H

#include "day.h"
#include "local_days.h"
#include "text.h"

#include <cstddef>

// Room for the marks of one day: at most one of each kind, a space between.
constexpr std::size_t MARKS_SIZE = 256;

// Needs a record and a buffer of MARKS_SIZE bytes. Writes the day's marks in
// the labels of `text`, one space between two ("" for none), and returns it.
const char *format_marks(const day_record &r, const text_labels &text, char *buffer);

// Needs a record. Prints its line in the labels of `text`: the Gregorian
// part, the old-calendar part where there is one, then the marks; with
// `color`, the date red on a Sunday or day off and blue on a Saturday.
void print_day_line(const day_record &r, const text_labels &text, bool color = false);

// Needs the walk at the first day. Prints `count` lines, stepping the walk;
// returns EXIT_SUCCESS, or EXIT_FAILURE after a message when the clock
// fails, after the lines printed in full.
int print_days(local_day &walk, int count, bool calendar_fallback, const text_labels &text, bool color = false);

#endif
