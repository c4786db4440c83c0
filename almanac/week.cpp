// The lines of the week view. Each part of a line ends in a space; the
// marks follow with one space between two, and the line ends after the last.
#include "week.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "output.h"

namespace {

// Room for what follows the Gregorian part of a line: the old-calendar
// part, the 干支 and the marks, at most one of each kind, a space between.
constexpr std::size_t REST_SIZE = 320;
constexpr int TENS = 10;

// A line's text after its Gregorian part, built in place so that the
// whole line goes out in one printf.
struct line_text {
    char text[REST_SIZE];
    char *end = text;
    char *marks = nullptr; // where the marks begin

    // Needs a label. Appends it; what would not fit with the closing NUL
    // is left out.
    void append(const char *label)
    {
        const char *const last = text + REST_SIZE - 1;
        while (*label != '\0' && end < last)
            *end++ = *label++;
    }
    // Needs a number 0-99. Appends it in two digits.
    void append_two_digits(int n)
    {
        if (end + 2 < text + REST_SIZE) {
            *end++ = static_cast<char>('0' + n / TENS);
            *end++ = static_cast<char>('0' + n % TENS);
        }
    }
    // Needs a label. Appends it as a mark, after a space unless it is the first.
    void append_mark(const char *label)
    {
        if (end != marks)
            append(" ");
        append(label);
    }
};

} // namespace

void print_day_line(const day_record &r, const text_labels &text, bool kanshi)
{
    line_text rest;
    if (r.old.month != 0) {
        rest.append("- ");
        rest.append(text.kyureki);
        if (r.old.leap)
            rest.append(text.leap);
        rest.append_two_digits(r.old.month);
        rest.append("/");
        rest.append_two_digits(r.old.day);
        rest.append("(");
        rest.append(text.rokuyo[r.old.rokuyo]);
        rest.append(") ");
    }
    if (kanshi) {
        rest.append(text.kanshi[kanshi_of(r)]);
        rest.append(" ");
    }
    rest.marks = rest.end;
    // The marks, in the old calendar's years: the moon, the term, the 雑節 in
    // their order, the holiday.
    if (r.old.month != 0) {
        if (r.moon != NO_PHASE) {
            const char *const moon_labels[] = {"", text.new_moon, text.first_quarter, text.full_moon,
                                               text.last_quarter};
            rest.append_mark(moon_labels[r.moon]);
        }
        if (r.marks.term != NO_TERM)
            rest.append_mark(text.term[r.marks.term]);
        for (int kind = 0; r.zassetsu >> kind != 0; ++kind)
            if ((r.zassetsu & (1u << kind)) != 0)
                rest.append_mark(text.zassetsu[kind]);
        if (r.marks.holiday != NO_HOLIDAY)
            rest.append_mark(text.holiday[r.marks.holiday]);
    }
    *rest.end = '\0';
    check_write(std::printf("%4d/%02d/%02d(%s) %s\n", r.date.year, r.date.month, r.date.day, text.weekday[r.wday],
                            rest.text));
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
