// The month views: each month as a grid of weeks, Sunday first, under its
// title, then a line for each day the almanac marks.
#ifndef NANOKA_MONTH_H
#define NANOKA_MONTH_H

#include <cstddef>

#include "kinds.h"
#include "nanoka.hpp"
#include "sky_fields.h"
#include "text.h"
#include "views.h"
#include "width.h"

// Columns of a grid: seven days of two columns, a space between two.
constexpr int GRID_WIDTH = 20;
// Spaces between two months side by side.
constexpr int GRID_GAP = 2;
// Months side by side at most.
constexpr int MONTHS_PER_ROW = 3;
// The width a terminal is taken to have when neither COLUMNS nor the
// terminal says.
constexpr int DEFAULT_COLUMNS = 80;

// One month laid out in weeks.
struct month_layout {
    int first_column; // the weekday of day 1, 0 = Sunday
    int days;         // 28 to 31
    int rows;         // weeks it touches, 4 to 6
};

// Needs a month of any year an int holds. Returns its layout.
month_layout layout_of(int y, int m);

// Needs a layout, a row and a column (0 = Sunday). Returns the day of the
// month in that cell, or 0 for an empty cell.
int day_in_cell(const month_layout &layout, int row, int column);

// Room for a title's part.
constexpr std::size_t TITLE_SIZE = 128;

// A month's title in its two parts, each with its display width: the
// Gregorian month, "1989年1月", and its era years, "昭和64年・平成元年"
// ("" before 1873).
struct month_title {
    char month[TITLE_SIZE];
    int month_width;
    char era[TITLE_SIZE];
    int era_width;
};

// Needs a month. Returns its title in the labels of `text`.
month_title title_of(int y, int m, const text_labels &text);

// Needs a month and a buffer of `size` bytes. Writes its title on one line,
// as "2026年12月 令和8年" or "1989年1月 昭和64年・平成元年" (no era before
// 1873), in the labels of `text`, and returns the buffer.
const char *format_title(int y, int m, const text_labels &text, char *buffer, std::size_t size);

// How the grids are drawn.
struct grid_style {
    int columns;     // the terminal's width, for months side by side
    bool color;      // Sundays and days off red, Saturdays blue, today reversed
    bool has_today;  // `today` is known
    nanoka_date today;
    mark_kinds shown; // the kinds of marks the marked days' lines show
    const sky_request *sky; // the Sun and the Moon on the marked days' lines, or null
    ambiguous_width ambiguous; // how the terminal draws ● and ○, in UTF-8
    bool wall = false; // --wall: each day a cell of its rokuyō, old day and first mark
};

// Needs the width at hand. Returns how many grids go side by side: three
// from 64 columns, two from 42, else one.
int months_per_row(int columns);

// Needs whole months (views.h). Prints each month's grid, then a line for
// each marked day of it with its old-calendar date, in rows of up to
// MONTHS_PER_ROW months side by side as `style.columns` holds them, a blank
// line between two rows; a title wider than its grid takes two lines, the
// Gregorian month and then the era years. With `style.wall`, each month is
// a wall month instead (month_parts.h), as many a row as the columns hold.
void print_months(month_span months, const text_labels &text, const grid_style &style);

// Needs the value of COLUMNS (null when unset) and the width the terminal
// gives (terminal_facts.columns, 0 when unknown). Returns COLUMNS as a width
// when it is a whole number from 1 to 9999, else the terminal's width when
// it is from 1 to 9999, else DEFAULT_COLUMNS.
int terminal_columns(const char *columns, int terminal_width);

#endif
