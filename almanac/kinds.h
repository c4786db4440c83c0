// The kinds of marks as the command writes them: the library's kind table,
// read once through its face (nanoka_kind_...), with the command's own
// part of each kind: its JSON key, made from the library's field, and its
// iCalendar category.
#ifndef NANOKA_KINDS_H
#define NANOKA_KINDS_H

#include <cstddef>

#include "nanoka.hpp"

// A set of kinds: NANOKA_KIND_BIT(kind) for each.
using mark_kinds = unsigned;

// The kinds a line shows unasked, as a wall calendar prints them (the
// 節句 and the 名月 too); the others (干支, 十二直, 二十八宿, 選日) it shows
// when an option asks.
constexpr mark_kinds USUAL_KINDS = NANOKA_KIND_BIT(NANOKA_KIND_MOON) | NANOKA_KIND_BIT(NANOKA_KIND_TERM) |
                                   NANOKA_KIND_BIT(NANOKA_KIND_ZASSETSU) | NANOKA_KIND_BIT(NANOKA_KIND_HOLIDAY) |
                                   NANOKA_KIND_BIT(NANOKA_KIND_SEKKU);

// Room for a kind's JSON key: ,"field":
constexpr std::size_t JSON_KEY_SIZE = 32;

// One kind as the command writes it.
struct command_kind {
    bool every_day;              // every day has one: it marks no day by itself, and stands first on a line
    bool several;                // several a day: one CSV field, a space between two; a JSON array
    const char *field;           // its CSV column, the library's field
    char json_key[JSON_KEY_SIZE]; // ,"field": as a JSON object writes it
    std::size_t json_key_length;  // its bytes, so that a row copies it without measuring it
    const char *category;        // its iCalendar category; null: its marks make no event
};

// The kinds the library knows, by kind, and in the forms' order.
struct kind_table {
    int count;
    command_kind kinds[NANOKA_MAX_KINDS];
    int by_column[NANOKA_MAX_KINDS];
};

// Returns the table, read from the library on the first call (by the forms).
const kind_table &kinds();

// By kind: 0 not asked yet, else 1 + whether every day has one.
inline unsigned char every_day_asked[NANOKA_MAX_KINDS];

// Needs a kind. Returns whether every day has one (nanoka_kind_every_day),
// asked of the library once a kind: the lines ask it of every mark, and
// need nothing else of the table.
inline bool every_day_kind(int kind)
{
    if (kind < 0 || kind >= NANOKA_MAX_KINDS)
        return false;
    if (every_day_asked[kind] == 0)
        every_day_asked[kind] = static_cast<unsigned char>(1 + nanoka_kind_every_day(kind));
    return every_day_asked[kind] == 2;
}

#endif
