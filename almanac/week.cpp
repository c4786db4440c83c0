// The lines of the week view. Each part of a line ends in a space; the
// marks follow with one space between two, and the line ends after the last.
#include "week.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "color.h"
#include "output.h"
#include "text_out.h"
#include "day_fields.h"
#include "kinds.h"
#include "width.h"

namespace {

// Room for a whole line: its date and old-calendar parts and its marks.
constexpr std::size_t LINE_SIZE = 2 * MARKS_SIZE + 128;

// Which of a day's names a walk over its marks writes.
enum class names_part { every_day, others, both };

// Needs a mark. True for one that is an instant of the Sun's longitude: a
// solar term, 入梅, 半夏生 or a 土用入り, whose minute is the record's
// term_time.
bool timed_sun_mark(const nanoka_mark &m)
{
    return m.kind == NANOKA_KIND_TERM ||
           (m.kind == NANOKA_KIND_ZASSETSU &&
            (m.index == NANOKA_NYUBAI || m.index == NANOKA_HANGESHO || m.index == NANOKA_DOYO_IRI));
}

// Needs a record, which of its names, the kinds shown and the search that
// found the day (or null). Appends the names of those marks and of those
// the search names: of the kinds every day has each followed by a space,
// of the others one space between two, and these only in the old
// calendar's years (its table's are the almanac's). The list is in line
// order, the kinds every day has first (marks.cpp holds the table to it),
// so that both parts in one walk write what the two write one after the
// other.
template <std::size_t SIZE>
void add_names(text_out<SIZE> &out, const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
               names_part part, bool times = false)
{
    const bool every_day = part != names_part::others;
    const bool others = part != names_part::every_day && r.old_month != 0;
    bool other_written = false;
    for (int i = 0; i < r.mark_count; ++i) {
        const nanoka_mark &m = r.marks[i];
        const bool kind_every_day = every_day_kind(m.kind);
        if (!(kind_every_day ? every_day : others))
            continue;
        // A day found by a word shows why, its kind asked for or not.
        if ((shown & NANOKA_KIND_BIT(m.kind)) == 0 && (found == nullptr || nanoka_filter_names(found, m) == 0))
            continue;
        if (!kind_every_day && other_written)
            out.add(' ');
        // As a line shows it: the Moon's phases marked (●新月).
        out.add(m.kind == NANOKA_KIND_MOON ? nanoka_line_name(m.kind, m.index) : m.name);
        // A holiday of a year the gazette has not announced yet, marked.
        if (m.kind == NANOKA_KIND_HOLIDAY && r.holiday_status == NANOKA_HOLIDAY_COMPUTED)
            out.add(COMPUTED_HOLIDAY_MARK);
        const int at = !times ? -1 : m.kind == NANOKA_KIND_MOON ? r.moon_time : timed_sun_mark(m) ? r.term_time : -1;
        if (at >= 0) {
            char clock[CLOCK_TEXT_SIZE];
            out.add(' ');
            out.add(clock_text(at, clock));
        }
        if (kind_every_day)
            out.add(' ');
        else
            other_written = true;
    }
}

// Needs what add_names needs, and a buffer of MARKS_SIZE. Writes the names
// there; returns the buffer.
const char *format_names(const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
                         names_part part, char *buffer)
{
    text_out<MARKS_SIZE> names;
    add_names(names, r, shown, found, part);
    std::memcpy(buffer, names.text, names.length());
    buffer[names.length()] = '\0';
    return buffer;
}

} // namespace

const char *format_day_names(const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
                             char *buffer)
{
    return format_names(r, shown, found, names_part::every_day, buffer);
}

const char *format_marks(const nanoka_day &r, mark_kinds shown, const nanoka_filter *found,
                         char *buffer)
{
    return format_names(r, shown, found, names_part::others, buffer);
}

namespace {

using line_out = text_out<LINE_SIZE>;

// Needs a record, the style and whether to colour. Appends its line but
// the Sun and the Moon and the line's end: the Gregorian part, the old
// calendar's, the names every day has that the style shows, the marks.
void add_day(line_out &line, const nanoka_day &r, const text_labels &text, const line_style &style, bool color)
{
    const bool today = style.has_today && r.date == style.today;
    const char *start = color ? color_start(color_of(r.weekday, r.day_off != 0), today) : "";
    line.add(start);
    // "%4d/%02d/%02d(%s) ", as the listing prints it.
    line.add_number(r.date.year, 4);
    line.add('/');
    line.add_digits(r.date.month, 2);
    line.add('/');
    line.add_digits(r.date.day, 2);
    line.add('(');
    line.add(nanoka_weekday_name(r.weekday));
    line.add(')');
    line.add(color_end(start));
    line.add(' ');
    if (r.old_month != 0) {
        line.put("- ");
        add_old_date(line, r, text);
        line.add('(');
        line.add(nanoka_rokuyo_name(r.rokuyo));
        line.put(") ");
    }
    add_names(line, r, style.shown, style.found, names_part::both, style.times);
}

// Needs a line. Takes its trailing spaces off.
void trim(line_out &line)
{
    while (!line.empty() && line.end[-1] == ' ')
        --line.end;
}

// Needs a record. Returns the columns its line takes before the Sun and the
// Moon, its trailing spaces aside.
int line_width(const nanoka_day &r, const text_labels &text, const line_style &style)
{
    line_out plain;
    add_day(plain, r, text, style, false);
    trim(plain);
    return width_of(plain.finish(), style.ambiguous);
}

} // namespace

void print_day_line(const nanoka_day &r, const text_labels &text, const line_style &style)
{
    line_out line;
    add_day(line, r, text, style, style.color);
    if (style.sky != nullptr) {
        // The Sun and the Moon one space past the widest of the lines, so
        // that their times line up down the days.
        const int width = line_width(r, text, style);
        trim(line);
        for (int column = width; column < style.sky_column; ++column)
            line.add(' ');
        char sky[SKY_TEXT_SIZE];
        nanoka_sky_walk alone;
        if (style.sky_days == nullptr)
            alone = sky_walk_at(*style.sky);
        nanoka_sky_walk &days = style.sky_days != nullptr ? *style.sky_days : alone;
        line.add(format_sky(sky_of(r.date, *style.sky, days), *style.sky, text, sky));
    }
    line.add('\n');
    line.write();
}

namespace {

// The most runs of dates a zone skips that one walk keeps (a zone skips a
// date once in its history, if ever; a rule that moves its clocks a day a
// year skips one a year).
constexpr int MOST_SKIPS = 64;

// The local dates of one walk of the clock, as the calendar's dates from
// the first with the runs the zone skipped left out, so that the lines can
// be measured and then printed from them, the clock walked once.
struct walked_dates {
    long long first = 0;
    long long last = 0;
    int count = 0;
    long long skip_first[MOST_SKIPS]; // the first date of each run skipped
    long long skip_end[MOST_SKIPS];   // and the date after it, the next one walked
    int skips = 0;
    bool overflowed = false; // more runs skipped than kept

    // Needs the day number of the next date of the walk.
    void add(long long day)
    {
        if (count == 0) {
            first = day;
        } else if (day != last + 1) {
            if (skips == MOST_SKIPS) {
                overflowed = true;
            } else {
                skip_first[skips] = last + 1;
                skip_end[skips++] = day;
            }
        }
        last = day;
        ++count;
    }

    // Needs the dates kept whole. Calls `visit(date, wday)`, the date with
    // its weekday, for each, in order.
    template <typename Visit>
    void replay(Visit &&visit) const
    {
        long long day = first;
        int skip = 0;
        for (int i = 0; i < count; ++i, ++day) {
            if (skip < skips && day == skip_first[skip])
                day = skip_end[skip++];
            const nanoka_date date = nanoka_date_of_day_number(day);
            visit(date, nanoka_weekday(date));
        }
    }
};

// Needs the walk's dates, the walk at its first day as it was before, the
// kinds of marks and the filter. Calls `visit(record)` for each day the
// filter keeps, as walk_records does, from the dates kept; where the zone
// skipped more runs than they hold, from the clock again, no further than
// the first walk went, so that a failure of the clock is told once.
template <typename Visit>
void replay_records(const walked_dates &dates, const local_day &start, bool calendar_fallback, mark_kinds kinds,
                    const nanoka_filter *filter, Visit &&visit)
{
    nanoka::day record;
    const auto keep = [&](nanoka_date date, int) {
        int kept = 1;
        if (filter == nullptr)
            nanoka_day_of_kinds(date, kinds, &record);
        else
            nanoka_filter_day(filter, date, kinds, &record, &kept);
        if (kept != 0)
            visit(static_cast<const nanoka_day &>(record));
    };
    if (!dates.overflowed) {
        dates.replay(keep);
        return;
    }
    local_day again = start;
    walk_days({start.date, dates.count}, true, again, calendar_fallback, keep);
}

// Needs the view's days as walk_records takes them and the style. Prints
// their lines; where the style shows the Sun and the Moon, after a first
// pass that finds the column their times begin at, the clock's walk taken
// once.
int print_lines(const day_span &span, bool local, local_day &walk, bool calendar_fallback,
                const nanoka_filter *filter, const text_labels &text, const line_style &given)
{
    line_style style = given;
    style.found = filter;
    if (style.sky == nullptr)
        return walk_records(span, local, walk, calendar_fallback, style.shown, filter,
                            [&](const nanoka_day &r) { print_day_line(r, text, style); });
    int widest = 0;
    const auto measure = [&](const nanoka_day &r) {
        const int width = line_width(r, text, style);
        widest = width > widest ? width : widest;
    };
    line_style aligned = style;
    // The Sun and the Moon walk the days printed, each day's start the day before's end.
    nanoka_sky_walk sky_days = sky_walk_at(*style.sky);
    aligned.sky_days = &sky_days;
    const auto print = [&](const nanoka_day &r) { print_day_line(r, text, aligned); };
    if (!local) {
        local_day unused{};
        walk_records(span, false, unused, false, style.shown, filter, measure);
        aligned.sky_column = widest + 1;
        return walk_records(span, false, unused, false, style.shown, filter, print);
    }
    const local_day start = walk;
    walked_dates dates;
    const int status =
        walk_days(span, true, walk, calendar_fallback, [&](nanoka_date date, int) { dates.add(nanoka_day_number(date)); });
    replay_records(dates, start, calendar_fallback, style.shown, filter, measure);
    aligned.sky_column = widest + 1;
    replay_records(dates, start, calendar_fallback, style.shown, filter, print);
    return status;
}

} // namespace

int print_days(local_day &walk, int count, bool calendar_fallback, const nanoka_filter *filter,
               const text_labels &text, const line_style &style)
{
    return print_lines({walk.date, count}, true, walk, calendar_fallback, filter, text, style);
}

int print_span(const day_span &span, const nanoka_filter *filter, const text_labels &text, const line_style &style)
{
    local_day unused{};
    return print_lines(span, false, unused, false, filter, text, style);
}
