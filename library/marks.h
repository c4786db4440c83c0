// A day's marks as one ordered list of (kind, index), and the kind table,
// indexed by kind: for each its names (UTF-8) and their romaji, its field
// in the forms and that column's rank, whether every day has one and
// whether a day has several, its rule and its events' names. Every view and
// form reads the list through this table, so that a new kind of mark is its
// rule in calendar/, its names, and a row here.
#ifndef NANOKA_MARKS_H
#define NANOKA_MARKS_H

#include <cstddef>
#include <cstdint>

#include "almanac.h"
#include "gregorian.h"
#include "lunar.h"
#include "names.h"
#include "rekichu.h"

// The kinds of marks, in the order a line shows them, which is the order of
// the kind table's rows: those every day has (干支, 十二直, 二十八宿) right
// after the rokuyō, then the Moon, the solar term, the 雑節 and the holiday,
// then the 選日, then the days a wall calendar names (節句, 十五夜 …), then the
// 七十二候. Their numbers are the C interface's (nanoka.h,
// NANOKA_KIND_...), never renumbered: a kind added later takes the next
// number, and so the last place on a line (one that must stand elsewhere
// would take a rank on the line in its row, as its column has).
enum class mark_kind : unsigned char { kanshi, choku, shuku, moon, term, zassetsu, holiday, senjitsu, sekku, kou };
constexpr int MARK_KIND_COUNT = 10;

// A set of kinds: bit (1 << kind) for each.
using mark_kinds = unsigned;
constexpr mark_kinds kind_bit(mark_kind kind)
{
    return 1u << static_cast<unsigned>(kind);
}
constexpr mark_kinds ALL_KINDS = (1u << MARK_KIND_COUNT) - 1;

// The Moon's phases on a day, in the order a line shows them: the index of
// a moon mark, and of its names.
enum moon_phase { NO_PHASE, PHASE_NEW, PHASE_FIRST_QUARTER, PHASE_FULL, PHASE_LAST_QUARTER, MOON_PHASE_COUNT };
inline constexpr label_list PHASE_NAMES = exactly<MOON_PHASE_COUNT>(names::PHASES);
inline constexpr label_list PHASE_MARK_NAMES = exactly<MOON_PHASE_COUNT>(names::PHASE_MARKS);
inline constexpr label_list PHASE_ROMAJI = exactly<MOON_PHASE_COUNT>(names::PHASES_ROMAJI);

// One mark: its kind, and its index in that kind's names.
struct mark {
    mark_kind kind;
    unsigned char index;
};

// The most marks a day has: one of each kind but the 雑節 (four at most),
// the 選日 (eleven at most) and the named days (two: 重陽 and 十五夜 share
// 09-09 in some years); one 候 a day.
constexpr int MAX_MARKS = 27;

// A day's marks in the order of their kinds, and within a kind in the order
// of its names; where each kind's begin, so that a form takes a kind's marks
// at once.
struct mark_list {
    mark items[MAX_MARKS];
    int count = 0;
    unsigned char kind_start[MARK_KIND_COUNT + 1] = {};

    const mark *begin() const { return items; }
    const mark *end() const { return items + count; }
    // Needs a kind. Returns its first mark and the end of its marks.
    const mark *begin_of(mark_kind kind) const { return items + kind_start[static_cast<int>(kind)]; }
    const mark *end_of(mark_kind kind) const { return items + kind_start[static_cast<int>(kind) + 1]; }
    // Needs a kind. Returns the index of its first mark, or -1 for none.
    int index_of(mark_kind kind) const
    {
        for (const mark &m : *this)
            if (m.kind == kind)
                return m.index;
        return -1;
    }
};

// What the kinds' rules read of a day, found once.
struct day_facts {
    civil date;
    day_number days;   // its day number (days_from_civil)
    old_date old;      // month 0 outside the old calendar's years
    day_marks almanac; // the term, the full and quarter moons, the holiday
};

// A set of a kind's names by their indices: bit (1 << index) for each. The
// kinds have at most 128 names (the 七十二候 72, the 干支 60): the set is the
// compiler's 128-bit integer where it has one (GCC and Clang on 64-bit
// targets, x86-64 and its Windows build among them), aligned as a 64-bit
// one so that a search's state keeps to the room and the alignment 1.5.0's
// face gave it (nanoka_filter); elsewhere (32-bit targets) two 64-bit
// halves with the operators the sets use.
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 name_set __attribute__((aligned(8)));
#else
struct name_set {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    constexpr name_set() = default;
    constexpr name_set(unsigned long long bits) : low(bits) {} // a set of the first 64 names, as 0 or 1 is
    constexpr name_set(std::uint64_t l, std::uint64_t h) : low(l), high(h) {}
    constexpr explicit operator std::uint64_t() const { return low; }
    constexpr explicit operator unsigned() const { return static_cast<unsigned>(low); }
};
constexpr name_set operator~(name_set a)
{
    return {~a.low, ~a.high};
}
constexpr name_set operator|(name_set a, name_set b)
{
    return {a.low | b.low, a.high | b.high};
}
constexpr name_set operator&(name_set a, name_set b)
{
    return {a.low & b.low, a.high & b.high};
}
constexpr name_set operator-(name_set a, name_set b)
{
    return {a.low - b.low, a.high - b.high - (a.low < b.low ? 1u : 0u)};
}
constexpr name_set &operator|=(name_set &a, name_set b)
{
    return a = a | b;
}
constexpr name_set &operator&=(name_set &a, name_set b)
{
    return a = a & b;
}
constexpr name_set operator<<(name_set a, int n)
{
    return n == 0    ? a
           : n >= 64 ? name_set{0, a.low << (n - 64)}
                     : name_set{a.low << n, (a.high << n) | (a.low >> (64 - n))};
}
constexpr name_set operator>>(name_set a, int n)
{
    return n == 0    ? a
           : n >= 64 ? name_set{a.high >> (n - 64), 0}
                     : name_set{(a.low >> n) | (a.high << (64 - n)), a.high >> n};
}
constexpr bool operator==(name_set a, name_set b)
{
    return a.low == b.low && a.high == b.high;
}
constexpr bool operator!=(name_set a, name_set b)
{
    return !(a == b);
}
#endif
constexpr name_set ALL_NAMES = ~name_set{0};
constexpr int MOST_NAMES = 128;

// Needs a set with a name in it. Returns the index of its first.
constexpr int lowest_name(name_set names)
{
    constexpr int LOW_BITS = 64;
    const auto low = static_cast<std::uint64_t>(names);
    return low != 0 ? __builtin_ctzll(low) : LOW_BITS + __builtin_ctzll(static_cast<std::uint64_t>(names >> LOW_BITS));
}

// By kind, in line order, the names whose rule reads the day's old-calendar
// date, and those whose rule reads its almanac; the others' read its date
// and day number alone. A look at some names of a day finds those facts
// alone.
constexpr name_set NAMES_READING_OLD[MARK_KIND_COUNT] = {
    0, 0, 0, ALL_NAMES, 0, 0, 0, name_set{1} << FUJOJUBI, // the moon; 不成就日 of the 選日
    ALL_NAMES,                                            // the named days, within the old calendar's years
    0,
};
constexpr name_set NAMES_READING_ALMANAC[MARK_KIND_COUNT] = {
    0, 0, 0, ALL_NAMES, ALL_NAMES, 0, ALL_NAMES, 0, 0, 0, // the moon, the term, the holiday
};
static_assert(static_cast<int>(mark_kind::moon) == 3 && static_cast<int>(mark_kind::term) == 4 &&
                  static_cast<int>(mark_kind::holiday) == 6 && static_cast<int>(mark_kind::senjitsu) == 7 &&
                  static_cast<int>(mark_kind::sekku) == 8 && static_cast<int>(mark_kind::kou) == 9,
              "the kinds in line order");

// Room for the identity of an iCalendar event, "term-2026-23".
constexpr std::size_t EVENT_NAME_SIZE = 64;

// One row of the kind table.
struct mark_kind_row {
    mark_kind kind;         // its own index in the table
    label_list names;       // as the forms name them (新月)
    label_list line_names;  // as a line shows them (●新月), --find takes them too
    label_list romaji;      // in romaji, as --find takes them too
    int name_count;         // the names of each list
    const char *field;      // its CSV column and JSON key
    int form_rank;          // its column among the kinds' in the forms, 0 the first
    bool every_day;         // every day has one: it marks no day by itself
    bool several;           // several a day: one CSV field, space between; a JSON array
    // Needs a day's facts and the names asked for. Returns the day's marks
    // of this kind as a set of its names, at least those asked for among
    // them (a rule may find those alone).
    name_set (*collect)(const day_facts &facts, name_set names);
    // Needs a day and the index of a mark of this kind on it. Writes what
    // the mark is, without its date where it has another name ("term-2026-23"),
    // as its iCalendar UID before "@nanoka"; returns `out`.
    const char *(*event_name)(const day_facts &facts, int index, char out[EVENT_NAME_SIZE]);
};

// The kind table, a row a kind, in line order (marks.cpp).
extern const mark_kind_row MARK_KINDS[MARK_KIND_COUNT];

// Needs a kind. Returns its row.
inline const mark_kind_row &row_of(mark_kind kind)
{
    return MARK_KINDS[static_cast<int>(kind)];
}

// The kinds in the order of the forms' columns (the form_rank of each row:
// those of 1.2.0 first, so that a script's columns never shift), made from
// the ranks when the program is compiled.
struct kind_order {
    mark_kind kinds[MARK_KIND_COUNT];
};
extern const kind_order FORM_ORDER;

struct nanoka_mark;

// Needs a day's facts, the kinds wanted, those of them found already with
// their names by kind (0 and null for none), and room for a set a kind.
// Sets each kind's: the found kinds' as found, the other wanted kinds'
// from their rules, each rule called directly, none for a kind not wanted.
void day_names_of(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names,
                  name_set out[MARK_KIND_COUNT]);

// Needs what day_names_of needs, and the face's record's marks and its
// arrays by kind (nanoka.h): of the marks, room for MAX_MARKS. Sets each
// kind's names as day_names_of does, and writes the day's marks in line
// order, each with its name, where each kind's begin and how many; returns
// their count. Each kind's step made when compiled: one mark of a kind
// every day has, a mark a name of the others'.
int write_day_marks(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names,
                    name_set sets[MARK_KIND_COUNT], nanoka_mark marks[], unsigned char kind_first[],
                    unsigned char kind_marks[]);

// Needs a day's facts and the kinds wanted; of those of them in `found`
// the day's names found already, by kind (as its rule gives them); and
// `each(kind, names)`. Calls it for each kind, in line order, with the day's
// names of it as a set: the found kinds' as found, the other wanted kinds'
// from their rules, none for a kind not wanted. The one walk of a day's
// kinds: the day's mark list and the face's record are made by it.
template <typename Each>
void each_kind_of_day(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names, Each &&each)
{
    name_set sets[MARK_KIND_COUNT];
    day_names_of(facts, wanted, found, names, sets);
    for (int k = 0; k < MARK_KIND_COUNT; ++k)
        each(static_cast<mark_kind>(k), sets[k]);
}

// Needs a day's facts and the kinds wanted; for the second, of those of
// them in `found` the day's names found already, by kind (as its rule gives
// them). Returns the day's marks of those kinds, in line order: the found
// kinds' from their names, the others' from their rules.
mark_list marks_of_day(const day_facts &facts, mark_kinds wanted);
mark_list marks_of_day(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names);

#endif
