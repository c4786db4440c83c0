// The lines of the week view. Each part of a line ends in a space; the
// marks follow with one space between two, and the line ends after the last.
#include "week.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "color.h"
#include "output.h"

namespace {

// Needs the end of the marks so far in a buffer of MARKS_SIZE and a label.
// Appends the label, after a space unless it is the first, and returns the
// new end; what would not fit with the closing NUL is left out.
char *append_mark(char *end, const char *start, const char *label)
{
    const char *const last = start + MARKS_SIZE - 1;
    if (end != start && end < last)
        *end++ = ' ';
    while (*label != '\0' && end < last)
        *end++ = *label++;
    return end;
}

} // namespace

const char *format_marks(const day_record &r, const text_labels &text, char *buffer)
{
    char *end = buffer;
    if (r.new_moon)
        end = append_mark(end, buffer, text.new_moon);
    if (r.marks.full_moon)
        end = append_mark(end, buffer, text.full_moon);
    if (r.marks.term != NO_TERM)
        end = append_mark(end, buffer, text.term[r.marks.term]);
    if (r.marks.holiday != NO_HOLIDAY)
        end = append_mark(end, buffer, text.holiday[r.marks.holiday]);
    *end = '\0';
    return buffer;
}

void print_day_line(const day_record &r, const text_labels &text, bool color)
{
    const char *start = color ? color_start(color_of(r.wday, r.marks.holiday), false) : "";
    const char *end = color_end(start);
    // One printf a line: each call costs more than its pieces.
    if (r.old.month != 0) {
        char marks[MARKS_SIZE];
        check_write(std::printf("%s%4d/%02d/%02d(%s)%s - %s%s%02d/%02d(%s) %s\n", start, r.date.year, r.date.month,
                                r.date.day, text.weekday[r.wday], end, text.kyureki, r.old.leap ? text.leap : "",
                                r.old.month, r.old.day, text.rokuyo[r.old.rokuyo], format_marks(r, text, marks)));
        return;
    }
    check_write(std::printf("%s%4d/%02d/%02d(%s)%s \n", start, r.date.year, r.date.month, r.date.day,
                            text.weekday[r.wday], end));
}

int print_days(local_day &walk, int count, bool calendar_fallback, const text_labels &text, bool color)
{
    for (int i = 0; i < count; ++i) {
        print_day_line(record_of(walk.date, walk.wday), text, color);
        if (i + 1 < count && next_local_day(walk, calendar_fallback) != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
