// The month grids. Each output line is built in a buffer, the months of a
// row side by side, padded by display width, and printed without its
// trailing spaces; the day cells are written digit by digit, as a printf a
// cell would cost a third of the view.
#include "month.h"

#include <climits>
#include <cstddef>
#include <cstdio>

#include "color.h"
#include "day_fields.h"
#include "month_parts.h"
#include "output.h"
#include "text_out.h"
#include "width.h"
#include "week.h"

namespace {

constexpr int CELL_WIDTH = 3; // a two-column day and a space
// The most a marked day's line takes: its marks and the rest of the line,
// colour codes included; the lines of a month go out in one write.
constexpr std::size_t MARKED_LINE_SIZE = MARKS_SIZE + SKY_TEXT_SIZE + 192;
constexpr std::size_t MARKED_LINES_SIZE = 8 * MARKED_LINE_SIZE;

// A grid's day needs of 1.6.0's members the holiday's status alone (a
// computed one is marked), not the working days or the minutes: its record
// ends there, and the library fills it no further.
constexpr std::size_t GRID_DAY_SIZE = offsetof(nanoka_day, holiday_status) + sizeof(int);

} // namespace

void fill_block(month_block &block, int y, int m, const text_labels &text, mark_kinds shown, int width)
{
    block.year = y;
    block.month = m;
    block.layout = layout_of(y, m);
    for (int d = 1; d <= block.layout.days; ++d) {
        block.days[d - 1].size = GRID_DAY_SIZE;
        nanoka_day_of_kinds({y, m, d}, shown, &block.days[d - 1]);
    }
    block.title = title_of(y, m, text);
    block.two_line_title =
        block.title.era_width > 0 && block.title.month_width + 1 + block.title.era_width > width;
}

void print_titles(const month_block *blocks, int count, int width, int gap, line_buffer &line)
{
    bool any_split = false;
    for (int i = 0; i < count; ++i) {
        const month_block &b = blocks[i];
        const int start = i * (width + gap);
        if (b.two_line_title) {
            any_split = true;
            line.pad_to(start + (width - b.title.month_width) / 2);
            line.add(b.title.month, b.title.month_width);
            continue;
        }
        const int whole = b.title.month_width + (b.title.era_width > 0 ? 1 + b.title.era_width : 0);
        line.pad_to(start + (width - whole) / 2);
        line.add(b.title.month, b.title.month_width);
        if (b.title.era_width > 0) {
            line.add(" ", 1);
            line.add(b.title.era, b.title.era_width);
        }
    }
    line.print();
    if (!any_split)
        return;
    for (int i = 0; i < count; ++i) {
        const month_block &b = blocks[i];
        if (!b.two_line_title)
            continue;
        line.pad_to(i * (width + gap) + (width - b.title.era_width) / 2);
        line.add(b.title.era, b.title.era_width);
    }
    line.print();
}

namespace {

// Needs a row of blocks. Prints the weekday header over each grid, Sunday
// red and Saturday blue in colour.
void print_headers(int count, const text_labels &text, const grid_style &style, line_buffer &line)
{
    for (int i = 0; i < count; ++i) {
        line.pad_to(i * (GRID_WIDTH + GRID_GAP));
        if (!style.color) {
            line.add(text.grid[GRID_HEADER], GRID_WIDTH);
            continue;
        }
        for (int wday = 0; wday < DAYS_A_WEEK; ++wday) {
            if (wday > 0)
                line.add(" ", 1);
            const char *start = color_start(color_of(wday, false), false);
            line.add(start, 0);
            line.add(nanoka_weekday_name(wday), 2);
            line.add(color_end(start), 0);
        }
    }
    line.print();
}

// Needs a row of blocks. Prints their weeks side by side.
void print_weeks(const month_block *blocks, int count, const grid_style &style, line_buffer &line)
{
    int rows = 0;
    for (int i = 0; i < count; ++i)
        rows = blocks[i].layout.rows > rows ? blocks[i].layout.rows : rows;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < count; ++i) {
            const month_block &block = blocks[i];
            const int left = i * (GRID_WIDTH + GRID_GAP);
            for (int column = 0; column < DAYS_A_WEEK; ++column) {
                const int day = day_in_cell(block.layout, row, column);
                if (day == 0)
                    continue;
                line.pad_to(left + column * CELL_WIDTH);
                if (!style.color) {
                    line.add_day(day);
                    continue;
                }
                const nanoka_day &r = block.days[day - 1];
                const bool today = style.has_today && r.date == style.today;
                const char *start = color_start(color_of(r.weekday, r.day_off != 0), today);
                line.add(start, 0);
                line.add_day(day);
                line.add(color_end(start), 0);
            }
        }
        line.print();
    }
}

// Needs a block's day with marks. Appends its line but the Sun and the
// Moon and the line's end: "22(火) 旧暦11/14 冬至", with the month before
// the day (" 1/05(火)") when `with_month`, and the names every day has
// (干支, 直, 宿) after the old-calendar date where the style shows them.
template <typename Line>
void add_marked_day(Line &line, const month_block &block, int d, bool with_month, const char *marks,
                    const text_labels &text, const grid_style &style, bool color)
{
    const nanoka_day &r = block.days[d - 1];
    const char *start = color ? color_start(color_of(r.weekday, r.day_off != 0), false) : "";
    line.add(start);
    if (with_month) {
        line.add_two_columns(block.month);
        line.add('/');
        line.add_digits(d, 2);
    } else {
        line.add_two_columns(d);
    }
    line.add('(');
    line.add(nanoka_weekday_name(r.weekday));
    line.add(')');
    line.add(color_end(start));
    line.add(' ');
    add_old_date(line, r, text);
    line.add(' ');
    char names[MARKS_SIZE];
    line.add(format_day_names(r, style.shown, nullptr, names));
    line.add(marks);
}

// Needs a block's day and a buffer of MARKS_SIZE. Writes the day's marks
// ("" for none: those alone that every day has make no day a marked day).
const char *marks_of(const month_block &block, int d, const grid_style &style, char *buffer)
{
    const nanoka_day &r = block.days[d - 1];
    buffer[0] = '\0';
    return r.old_month != 0 ? format_marks(r, style.shown, nullptr, buffer) : buffer;
}

// Needs a block's marked day. Returns the columns its line takes before the
// Sun and the Moon.
int marked_day_width(const month_block &block, int d, bool with_month, const char *marks, const text_labels &text,
                     const grid_style &style)
{
    text_out<MARKED_LINE_SIZE> plain;
    add_marked_day(plain, block, d, with_month, marks, text, style, false);
    return width_of(plain.finish(), style.ambiguous);
}

} // namespace

int widest_marked_day(const month_block &block, bool with_month, const bool *listed, const text_labels &text,
                      const grid_style &style)
{
    int widest = 0;
    for (int d = 1; d <= block.layout.days; ++d) {
        char marks[MARKS_SIZE];
        if ((listed != nullptr && !listed[d - 1]) || *marks_of(block, d, style, marks) == '\0')
            continue;
        const int width = marked_day_width(block, d, with_month, marks, text, style);
        widest = width > widest ? width : widest;
    }
    return widest;
}

void print_marked_days(const month_block &block, bool with_month, const bool *listed, int sky_column,
                       const text_labels &text, const grid_style &style)
{
    // The month's lines go out together, a line's worth of room always kept.
    text_out<MARKED_LINES_SIZE> lines;
    nanoka_sky_walk sky_days = sky_walk_at(style.sky != nullptr ? *style.sky : sky_request{});
    for (int d = 1; d <= block.layout.days; ++d) {
        char marks[MARKS_SIZE];
        if ((listed != nullptr && !listed[d - 1]) || *marks_of(block, d, style, marks) == '\0')
            continue;
        if (lines.room() < MARKED_LINE_SIZE)
            lines.write();
        add_marked_day(lines, block, d, with_month, marks, text, style, style.color);
        if (style.sky != nullptr) {
            for (int column = marked_day_width(block, d, with_month, marks, text, style); column < sky_column;
                 ++column)
                lines.add(' ');
            char sky[SKY_TEXT_SIZE];
            lines.add(format_sky(sky_of(block.days[d - 1].date, *style.sky, sky_days), *style.sky, text, sky));
        }
        lines.add('\n');
    }
    lines.write();
}

void print_row_marked_days(const month_block *blocks, int count, const bool *const *listed,
                           const text_labels &text, const grid_style &style)
{
    // The times one space past the row's widest marked day, so that they
    // line up down all the row's lines.
    int sky_column = 0;
    for (int i = 0; i < count && style.sky != nullptr; ++i) {
        const int widest =
            widest_marked_day(blocks[i], count > 1, listed != nullptr ? listed[i] : nullptr, text, style) + 1;
        sky_column = widest > sky_column ? widest : sky_column;
    }
    for (int i = 0; i < count; ++i)
        print_marked_days(blocks[i], count > 1, listed != nullptr ? listed[i] : nullptr, sky_column, text, style);
}

void print_months(month_span months, const text_labels &text, const grid_style &style)
{
    month_block blocks[MONTHS_PER_ROW];
    line_buffer line;
    const int per_row = style.wall ? wall_months_per_row(style.columns) : months_per_row(style.columns);
    const int width = style.wall ? WALL_WIDTH : GRID_WIDTH;
    const int gap = style.wall ? WALL_GAP : GRID_GAP;
    int y = months.year;
    int m = months.month;
    for (int done = 0; done < months.count;) {
        if (done > 0)
            write_out("\n", 1);
        const int count = months.count - done < per_row ? months.count - done : per_row;
        for (int i = 0; i < count; ++i) {
            fill_block(blocks[i], y, m, text, style.shown, width);
            // The month after the span's last is never formed: it may lie
            // past the last year an int holds.
            if (done + i + 1 < months.count) {
                y += m == LAST_MONTH ? 1 : 0;
                m = m == LAST_MONTH ? 1 : m + 1;
            }
        }
        print_titles(blocks, count, width, gap, line);
        if (style.wall) {
            print_wall_row(blocks, count, text, style, line);
        } else {
            print_headers(count, text, style, line);
            print_weeks(blocks, count, style, line);
            print_row_marked_days(blocks, count, nullptr, text, style);
        }
        done += count;
    }
}
