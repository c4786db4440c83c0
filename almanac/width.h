// Display width of text on a terminal, in columns, for the grids to line up.
#ifndef NANOKA_WIDTH_H
#define NANOKA_WIDTH_H

#include <cstddef>

// Needs a Unicode code point. Returns its columns by East Asian Width
// (Unicode UAX #11): 2 for Wide and Fullwidth, and for the Ambiguous
// symbols of JIS X 0208 (● ○ ◎ ◇ ◆ □ ■ △ ▲ ▽ ▼ ★ ☆ ※), as a Japanese terminal
// draws them; 1 otherwise, 0 for a control character.
int code_point_width(unsigned int code);

// Needs NUL-terminated UTF-8. Returns its columns; a malformed byte counts
// as one column.
std::size_t utf8_width(const char *text);

// Needs NUL-terminated Shift_JIS (code page 932). Returns its columns: a
// double-byte character two, ASCII and half-width katakana one.
std::size_t sjis_width(const char *text);

#endif
