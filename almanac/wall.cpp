// The wall month (--wall): each day a cell of three lines, its number and
// rokuyō, its old-calendar day, and its first mark cut to the cell; the
// days whose marks the cells could not hold listed under the month as the
// grids list theirs.
#include "month_parts.h"

#include "color.h"
#include "width.h"

namespace {

// The kinds a cell's mark is chosen from, the first the day has first; a
// kind shows only where its option asks for it (the 選日, 直, 宿). The
// kinds not named here follow, in the record's line order, so that a kind
// the library adds has its place without a row.
constexpr int WALL_PRECEDENCE[] = {
    NANOKA_KIND_HOLIDAY,
    NANOKA_KIND_SEKKU, // the 節句 and the 名月, as a wall calendar prints them
    NANOKA_KIND_TERM,
    NANOKA_KIND_MOON,
    NANOKA_KIND_ZASSETSU,
    NANOKA_KIND_SENJITSU,
    NANOKA_KIND_CHOKU,
    NANOKA_KIND_SHUKU,
    NANOKA_KIND_KOU,
};
static_assert(sizeof WALL_PRECEDENCE / sizeof WALL_PRECEDENCE[0] == 9, "the kinds of a cell's mark, in order");

// The lines of a cell: its number and rokuyō, its old day, its mark.
enum { CELL_NUMBER_LINE, CELL_OLD_DAY_LINE, CELL_MARK_LINE, CELL_LINES };

// Room for a cell's mark: ten columns of characters of up to four bytes,
// and the cut sign.
constexpr std::size_t CELL_MARK_SIZE = 4 * WALL_CELL_TEXT + 8;

// A day's cell as its mark needs it: the mark cut to the cell, and its columns.
struct wall_cell {
    char mark[CELL_MARK_SIZE];
    int mark_width;
};

// Needs a kind. Returns whether the precedence names it.
bool in_precedence(int kind)
{
    for (int k : WALL_PRECEDENCE)
        if (k == kind)
            return true;
    return false;
}

// Needs a record, the kinds shown and a kind. Returns whether a cell may
// show that kind's marks: shown, held by the record, and of the kinds
// every day has or in the old calendar's years (the almanac's, as a line
// shows them).
bool may_show(const nanoka_day &r, mark_kinds shown, int kind)
{
    if (kind < 0 || kind >= NANOKA_MAX_KINDS)
        return false;
    const mark_kinds bit = NANOKA_KIND_BIT(kind);
    return (shown & bit) != 0 && (r.kinds & bit) != 0 && (every_day_kind(kind) || r.old_month != 0);
}

// Needs a record and the kinds shown. Returns the index in its marks of the
// mark its cell shows, -1 for none.
int cell_mark_of(const nanoka_day &r, mark_kinds shown)
{
    for (int kind : WALL_PRECEDENCE)
        if (may_show(r, shown, kind) && r.kind_marks[kind] > 0)
            return r.kind_first[kind];
    for (int i = 0; i < r.mark_count; ++i)
        if (may_show(r, shown, r.marks[i].kind) && !in_precedence(r.marks[i].kind))
            return i;
    return -1;
}

// Needs a cell, the length of its mark so far and text. Appends the text,
// as much as the mark's room holds (a whole cell's worth always fits).
void add_to_mark(wall_cell &cell, std::size_t &length, const char *text)
{
    while (*text != '\0' && length + 1 < CELL_MARK_SIZE)
        cell.mark[length++] = *text++;
    cell.mark[length] = '\0';
}

// Needs UTF-8 text, the cut sign and how the terminal draws the Ambiguous
// characters. Writes into `cell` the text whole where it fits the cell's
// columns, else as many of its characters as fit with the sign after
// them, the sign's own columns counted first; returns whether it was whole.
bool fit_to_cell(const char *name, const char *cut, ambiguous_width ambiguous, wall_cell &cell)
{
    std::size_t length = 0;
    cell.mark_width = width_of(name, ambiguous);
    if (cell.mark_width <= WALL_CELL_TEXT) {
        add_to_mark(cell, length, name);
        return true;
    }
    const int cut_width = width_of(cut, ambiguous);
    int columns = 0;
    for (const char *p = name; *p != '\0';) {
        // One character: its lead byte and the continuation bytes after it.
        char one[5] = {*p, '\0', '\0', '\0', '\0'};
        int bytes = 1;
        while (bytes < 4 && (static_cast<unsigned char>(p[bytes]) & 0xC0u) == 0x80u) {
            one[bytes] = p[bytes];
            ++bytes;
        }
        const int width = width_of(one, ambiguous);
        if (columns + width + cut_width > WALL_CELL_TEXT)
            break;
        add_to_mark(cell, length, one);
        columns += width;
        p += bytes;
    }
    add_to_mark(cell, length, cut);
    cell.mark_width = columns + cut_width;
    return false;
}

// Needs a block. Fills each day's cell and whether the day is listed under
// the month: a day with a mark, not of the kinds every day has, that its
// cell does not hold whole.
void fill_cells(const month_block &block, const text_labels &text, const grid_style &style, wall_cell *cells,
                bool *listed)
{
    for (int d = 1; d <= block.layout.days; ++d) {
        const nanoka_day &r = block.days[d - 1];
        wall_cell &cell = cells[d - 1];
        const int chosen = cell_mark_of(r, style.shown);
        bool whole = true;
        cell.mark[0] = '\0';
        cell.mark_width = 0;
        if (chosen >= 0) {
            const nanoka_mark &m = r.marks[chosen];
            // As a line shows it: the Moon's phases marked (●新月).
            const char *name = m.kind == NANOKA_KIND_MOON ? nanoka_line_name(m.kind, m.index) : m.name;
            whole = fit_to_cell(name, text.cut, style.ambiguous, cell);
        }
        listed[d - 1] = false;
        for (int i = 0; i < r.mark_count && !listed[d - 1]; ++i) {
            const int kind = r.marks[i].kind;
            listed[d - 1] = may_show(r, style.shown, kind) && !every_day_kind(kind) && !(i == chosen && whole);
        }
    }
}

// Needs a row of blocks. Prints the weekday header over each wall, each
// name over its cells' numbers, Sunday red and Saturday blue in colour.
void print_wall_header(int count, const grid_style &style, line_buffer &line)
{
    for (int i = 0; i < count; ++i) {
        for (int wday = 0; wday < DAYS_A_WEEK; ++wday) {
            line.pad_to(i * (WALL_WIDTH + WALL_GAP) + wday * WALL_CELL);
            const char *start = style.color ? color_start(color_of(wday, false), false) : "";
            line.add(start, 0);
            line.add(nanoka_weekday_name(wday), 2);
            line.add(color_end(start), 0);
        }
    }
    line.print();
}

// Needs a block's day, which line of its cell and the cell. Appends that
// line's text, the number coloured as the grids colour it.
void add_cell_line(line_buffer &line, const month_block &block, int d, int which, const wall_cell &cell,
                   const text_labels &text, const grid_style &style)
{
    const nanoka_day &r = block.days[d - 1];
    if (which == CELL_NUMBER_LINE) {
        const bool today = style.has_today && r.date == style.today;
        const char *start = style.color ? color_start(color_of(r.weekday, r.day_off != 0), today) : "";
        line.add(start, 0);
        line.add_day(d);
        line.add(color_end(start), 0);
        if (r.old_month != 0) {
            line.add(" ", 1);
            line.add(nanoka_rokuyo_name(r.rokuyo), 4);
        }
        return;
    }
    if (which == CELL_OLD_DAY_LINE) {
        if (r.old_month == 0)
            return;
        if (r.old_leap != 0)
            line.add(text.leap, 2);
        line.add_two_digits(r.old_month);
        line.add("/", 1);
        line.add_two_digits(r.old_day);
        return;
    }
    line.add(cell.mark, cell.mark_width);
}

} // namespace

int wall_months_per_row(int columns)
{
    int count = 1;
    while (count < MONTHS_PER_ROW && (count + 1) * WALL_WIDTH + count * WALL_GAP <= columns)
        ++count;
    return count;
}

void print_wall_row(const month_block *blocks, int count, const text_labels &text, const grid_style &style,
                    line_buffer &line)
{
    wall_cell cells[MONTHS_PER_ROW][MAX_MONTH_DAYS];
    bool listed[MONTHS_PER_ROW][MAX_MONTH_DAYS];
    const bool *listed_of[MONTHS_PER_ROW];
    int rows = 0;
    for (int i = 0; i < count; ++i) {
        fill_cells(blocks[i], text, style, cells[i], listed[i]);
        listed_of[i] = listed[i];
        rows = blocks[i].layout.rows > rows ? blocks[i].layout.rows : rows;
    }
    print_wall_header(count, style, line);
    // A blank line between two weeks, as a wall calendar rules them, and
    // before the listed days; one where the week's marks left one already.
    bool after_blank = false;
    for (int row = 0; row < rows; ++row) {
        if (row > 0 && !after_blank)
            line.print();
        for (int which = 0; which < CELL_LINES; ++which) {
            for (int i = 0; i < count; ++i) {
                const int left = i * (WALL_WIDTH + WALL_GAP);
                for (int column = 0; column < DAYS_A_WEEK; ++column) {
                    const int day = day_in_cell(blocks[i].layout, row, column);
                    if (day == 0)
                        continue;
                    line.pad_to(left + column * WALL_CELL);
                    add_cell_line(line, blocks[i], day, which, cells[i][day - 1], text, style);
                }
            }
            after_blank = line.blank();
            line.print();
        }
    }
    bool any = false;
    for (int i = 0; i < count; ++i)
        for (int d = 0; d < blocks[i].layout.days; ++d)
            any = any || listed[i][d];
    if (any && !after_blank)
        line.print();
    print_row_marked_days(blocks, count, listed_of, text, style);
}
