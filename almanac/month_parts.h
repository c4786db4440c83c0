// The parts the month grids and the wall month share: an output line built
// by display width, a month's records read once, its title, and the lines
// of its marked days under it.
#ifndef NANOKA_MONTH_PARTS_H
#define NANOKA_MONTH_PARTS_H

#include <cstddef>

#include "month.h"
#include "output.h"

constexpr int MAX_MONTH_DAYS = 31;
constexpr std::size_t LINE_SIZE = 2048;
constexpr int DECIMAL = 10;

// One output line: its bytes and the columns they take.
struct line_buffer {
    char bytes[LINE_SIZE];
    std::size_t length = 0;
    int columns = 0;

    // Needs NUL-terminated text taking `width` columns. Appends it, or as
    // much as fits; a copy by hand keeps memcpy out of the program's imports.
    void add(const char *s, int width)
    {
        while (*s != '\0' && length + 1 < LINE_SIZE)
            bytes[length++] = *s++;
        columns += width;
    }
    // Needs a day of the month. Appends it in two columns, right-aligned.
    void add_day(int day)
    {
        if (length + 3 > LINE_SIZE)
            return;
        bytes[length++] = day >= DECIMAL ? static_cast<char>('0' + day / DECIMAL) : ' ';
        bytes[length++] = static_cast<char>('0' + day % DECIMAL);
        columns += 2;
    }
    // Needs a number from 0 to 99. Appends it in two digits, 05.
    void add_two_digits(int value)
    {
        if (length + 3 > LINE_SIZE)
            return;
        bytes[length++] = static_cast<char>('0' + value / DECIMAL);
        bytes[length++] = static_cast<char>('0' + value % DECIMAL);
        columns += 2;
    }
    // Pads with spaces to column `column`.
    void pad_to(int column)
    {
        while (columns < column && length + 1 < LINE_SIZE) {
            bytes[length++] = ' ';
            ++columns;
        }
    }
    // Returns whether the line holds nothing but spaces.
    bool blank() const
    {
        for (std::size_t i = 0; i < length; ++i)
            if (bytes[i] != ' ')
                return false;
        return true;
    }
    // Prints the line without its trailing spaces, and empties it.
    void print()
    {
        while (length > 0 && bytes[length - 1] == ' ')
            --length;
        bytes[length++] = '\n';
        write_out(bytes, length);
        length = 0;
        columns = 0;
    }
};

// One month of a row, its days' records read once.
struct month_block {
    int year;
    int month;
    month_layout layout;
    nanoka_day days[MAX_MONTH_DAYS]; // sized as they are filled
    month_title title;
    bool two_line_title; // the title is wider than its grid or wall
};

// Needs a month, the labels, the kinds of marks shown and the columns its
// grid or wall takes. Fills the block.
void fill_block(month_block &block, int y, int m, const text_labels &text, mark_kinds shown, int width);

// Needs a row of blocks, the columns of each and the spaces between two.
// Prints their titles centred over them: on one line, or where one is
// wider than its block on two, the Gregorian months on the first and the
// era years of those that split on the second.
void print_titles(const month_block *blocks, int count, int width, int gap, line_buffer &line);

// Needs a block and, by day (index 0 the 1st), whether each is listed, or
// null for each day with marks. Returns the columns of its widest listed
// day's line before the Sun and the Moon, 0 for a month without one.
int widest_marked_day(const month_block &block, bool with_month, const bool *listed, const text_labels &text,
                      const grid_style &style);

// Needs a block, the days listed as widest_marked_day takes them and, where
// the style asks for the Sun and the Moon, the column their times begin at.
// Prints a line for each listed day with its marks, as "22(火) 旧暦11/14
// 冬至" (the month first, " 1/05(火)", when `with_month`), the times after
// the marks from that column.
void print_marked_days(const month_block &block, bool with_month, const bool *listed, int sky_column,
                       const text_labels &text, const grid_style &style);

// Needs a row of blocks and the days listed of each (null for every block,
// or for a block: as widest_marked_day takes them). Prints the listed days
// of each block in turn, their times in one column down the row.
void print_row_marked_days(const month_block *blocks, int count, const bool *const *listed,
                           const text_labels &text, const grid_style &style);

// The wall month: seven cells of WALL_CELL_TEXT columns, a space between two.
constexpr int WALL_CELL_TEXT = 10;
constexpr int WALL_CELL = WALL_CELL_TEXT + 1;
constexpr int WALL_WIDTH = DAYS_A_WEEK * WALL_CELL - 1; // 76
// Spaces between two wall months side by side: more than between two cells.
constexpr int WALL_GAP = 4;

// Needs the width at hand. Returns how many wall months go side by side:
// as many as it holds, one at least, MONTHS_PER_ROW at most.
int wall_months_per_row(int columns);

// Needs a row of blocks, their titles printed. Prints the weekday header
// over each wall, their weeks of cells side by side, and under them the
// days with marks their cells could not hold.
void print_wall_row(const month_block *blocks, int count, const text_labels &text, const grid_style &style,
                    line_buffer &line);

#endif
