// The lines of the week view. Each part of a line ends in a space; the
// marks follow with one space between two, and the line ends after the last.
#include "week.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "output.h"

namespace {

// Room for the marks of one day: at most one of each kind, a space between.
constexpr std::size_t MARKS_SIZE = 256;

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

void print_day_line(const day_record &r, const text_labels &text, bool kanshi)
{
    check_write(std::printf("%4d/%02d/%02d(%s) ", r.date.year, r.date.month, r.date.day, text.weekday[r.wday]));
    if (r.old.month != 0)
        check_write(std::printf("- %s%s%02d/%02d(%s) ", text.kyureki, r.old.leap ? text.leap : "", r.old.month,
                                r.old.day, text.rokuyo[r.old.rokuyo]));
    if (kanshi)
        check_write(std::printf("%s ", text.kanshi[r.kanshi]));
    if (r.old.month == 0) {
        check_write(std::printf("\n"));
        return;
    }
    // The moon, the term, the 雑節 in their order, the holiday.
    const char *const moon_labels[] = {"", text.new_moon, text.first_quarter, text.full_moon, text.last_quarter};
    char marks[MARKS_SIZE];
    char *end = marks;
    if (r.moon != NO_PHASE)
        end = append_mark(end, marks, moon_labels[r.moon]);
    if (r.marks.term != NO_TERM)
        end = append_mark(end, marks, text.term[r.marks.term]);
    for (int kind = 0; kind < ZASSETSU_COUNT; ++kind)
        if ((r.zassetsu & (1u << kind)) != 0)
            end = append_mark(end, marks, text.zassetsu[kind]);
    if (r.marks.holiday != NO_HOLIDAY)
        end = append_mark(end, marks, text.holiday[r.marks.holiday]);
    *end = '\0';
    check_write(std::printf("%s\n", marks));
}

int print_days(local_day &walk, int count, bool calendar_fallback, const text_labels &text, bool kanshi)
{
    for (int i = 0; i < count; ++i) {
        print_day_line(record_of(walk.date, walk.wday), text, kanshi);
        if (i + 1 < count && next_local_day(walk, calendar_fallback) != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
