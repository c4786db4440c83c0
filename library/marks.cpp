// The kind table: each kind's rule of calendar/ read for a day, its names,
// its fields and its events' names.
#include "marks.h"

#include <utility>

#include "nanoka.h"

#include "kanshi.h"
#include "kou.h"
#include "rekichu.h"
#include "sekku.h"
#include "text_out.h"
#include "zassetsu.h"

namespace {

using name_out = text_out<EVENT_NAME_SIZE>;

constexpr int NEW_MOON_DAY = 1;
// The phases' quarters of a lunation (marks.h's moon_phase).
constexpr int PHASE_QUARTER[MOON_PHASE_COUNT] = {0, 0, 1, 2, 3};
// Events name the phases' lunations counted from the new moon of 1873-01-29,
// the first of the almanac's years, as 1 (its lunation_of is -1570), so
// that no number of those years is negative.
constexpr int LUNATION_OF_1873_01_29 = -1570;

// Needs an index, or a negative number for none. Returns it as the one
// mark of its kind, or no mark.
name_set one(int index)
{
    return index < 0 ? 0 : name_set{1} << index;
}

name_set collect_kanshi(const day_facts &f, name_set)
{
    return one(kanshi_index_of_day(f.days));
}

name_set collect_choku(const day_facts &f, name_set)
{
    return one(choku_on(f.date.year, f.date.month, f.date.day));
}

name_set collect_shuku(const day_facts &f, name_set)
{
    return one(shuku_on(f.date.year, f.date.month, f.date.day));
}

// The old calendar's first day is the day of the new moon (the table's
// months begin on it); the quarters and the full moon are the almanac's.
name_set collect_moon(const day_facts &f, name_set)
{
    if (f.old.month != 0 && f.old.day == NEW_MOON_DAY)
        return one(PHASE_NEW);
    if (f.almanac.full_moon)
        return one(PHASE_FULL);
    if (f.almanac.quarter == FIRST_QUARTER)
        return one(PHASE_FIRST_QUARTER);
    return one(f.almanac.quarter == LAST_QUARTER ? PHASE_LAST_QUARTER : -1);
}

name_set collect_term(const day_facts &f, name_set)
{
    return one(f.almanac.term);
}

// The 雑節 and the 選日 come as sets of bits by their kinds, their names' order.
name_set collect_zassetsu(const day_facts &f, name_set)
{
    return zassetsu_on(f.date.year, f.date.month, f.date.day);
}

name_set collect_holiday(const day_facts &f, name_set)
{
    return one(f.almanac.holiday == NO_HOLIDAY ? -1 : f.almanac.holiday);
}

// The 選日 asked for alone: a search for one need not read the old calendar.
name_set collect_senjitsu(const day_facts &f, name_set names)
{
    return senjitsu_among(f.date, f.days, static_cast<unsigned>(names), f.old);
}

// The days a wall calendar names come as a set of bits by their kinds.
name_set collect_sekku(const day_facts &f, name_set)
{
    return sekku_on(f.date.year, f.date.month, f.date.day, f.old);
}

// A term's day begins its 初候; the other days are looked up.
name_set collect_kou(const day_facts &f, name_set)
{
    if (f.almanac.term != NO_TERM)
        return one(f.almanac.term * KOU_PER_TERM);
    return one(kou_on(f.date.year, f.date.month, f.date.day));
}

// Needs the start of a name. Returns it with the year after it: "term-2026".
name_out &named(name_out &name, const char *kind, int year)
{
    name.add(kind);
    name.add('-');
    name.add_year(year);
    return name;
}

// Needs the name. Copies it out; returns `out`.
const char *copied(name_out &name, char out[EVENT_NAME_SIZE])
{
    const char *text = name.finish();
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i)
        out[i] = text[i];
    out[i] = '\0';
    return out;
}

// A phase by its lunation and its quarter: "moon-1892-2".
const char *moon_event(const day_facts &f, int phase, char out[EVENT_NAME_SIZE])
{
    const int quarter = PHASE_QUARTER[phase];
    name_out name;
    name.add("moon-");
    name.add_number(lunation_of(f.date.year, f.date.month, f.date.day, quarter) - LUNATION_OF_1873_01_29 + 1);
    name.add('-');
    name.add_number(quarter);
    return copied(name, out);
}

// A mark that comes once a year, named by its year and its number: a term,
// "term-2026-23"; a named day, "sekku-2026-5" (十五夜 of 2026); a 候, as a
// term, "kou-2026-35" (半夏生 of 2026).
template <const char *KIND>
const char *yearly_event(const day_facts &f, int number, char out[EVENT_NAME_SIZE])
{
    name_out name;
    named(name, KIND, f.date.year).add('-');
    name.add_number(number);
    return copied(name, out);
}
constexpr char TERM_EVENT[] = "term";
constexpr char SEKKU_EVENT[] = "sekku";
constexpr char KOU_EVENT[] = "kou";

// A 雑節 by its year, its number and which of its year's it is (zassetsu.h):
// "zassetsu-2025-10-7-2", the second 土用の丑 of summer.
const char *zassetsu_event(const day_facts &f, int kind, char out[EVENT_NAME_SIZE])
{
    const zassetsu_instance which =
        zassetsu_instance_on(static_cast<zassetsu_kind>(kind), f.date.year, f.date.month, f.date.day);
    name_out name;
    named(name, "zassetsu", f.date.year).add('-');
    name.add_number(kind);
    name.add('-');
    name.add_number(which.season_month);
    name.add('-');
    name.add_number(which.ordinal);
    return copied(name, out);
}

// A holiday by its year and its number; a substitute holiday or a
// citizens' holiday comes at most once after each holiday, and is named
// by the one the day before: "holiday-2019-18-9".
const char *holiday_event(const day_facts &f, int holiday, char out[EVENT_NAME_SIZE])
{
    name_out name;
    named(name, "holiday", f.date.year).add('-');
    name.add_number(holiday);
    if (holiday == FURIKAE_KYUJITSU || holiday == KOKUMIN_NO_KYUJITSU) {
        const civil before = previous_date(f.date);
        name.add('-');
        name.add_number(marks_on(before.year, before.month, before.day).holiday);
    }
    return copied(name, out);
}

// A 選日 is a quality of its day: named by its date and its number.
const char *senjitsu_event(const day_facts &f, int kind, char out[EVENT_NAME_SIZE])
{
    name_out name;
    name.add("senjitsu-");
    name.add_date(f.date.year, f.date.month, f.date.day, "");
    name.add('-');
    name.add_number(kind);
    return copied(name, out);
}

} // namespace

// A row a kind, in line order, each at its kind's index; the forms' columns
// by rank: date ... rokuyo, then kanshi, moon, term, zassetsu, holiday
// (1.2.0), then choku, shuku, senjitsu (1.3.0), then sekku and kou (1.6.0).
constexpr mark_kind_row MARK_KINDS[MARK_KIND_COUNT] = {
    // kind; its names in the forms, on a line and in romaji, and their count; its field
    // and its column's rank; every day has one; several a day; its rule; its events' name.
    {mark_kind::kanshi, KANSHI_NAMES, KANSHI_NAMES, KANSHI_ROMAJI, KANSHI_COUNT, "kanshi", 0, true, false,
     collect_kanshi, nullptr},
    {mark_kind::choku, CHOKU_NAMES, CHOKU_NAMES, CHOKU_ROMAJI, CHOKU_COUNT, "choku", 5, true, false, collect_choku,
     nullptr},
    {mark_kind::shuku, SHUKU_NAMES, SHUKU_NAMES, SHUKU_ROMAJI, SHUKU_COUNT, "shuku", 6, true, false, collect_shuku,
     nullptr},
    {mark_kind::moon, PHASE_NAMES, PHASE_MARK_NAMES, PHASE_ROMAJI, MOON_PHASE_COUNT, "moon", 1, false, false,
     collect_moon, moon_event},
    {mark_kind::term, TERM_NAMES, TERM_NAMES, TERM_ROMAJI, TERM_COUNT, "term", 2, false, false, collect_term,
     yearly_event<TERM_EVENT>},
    {mark_kind::zassetsu, ZASSETSU_NAMES, ZASSETSU_NAMES, ZASSETSU_ROMAJI, ZASSETSU_COUNT, "zassetsu", 3, false, true,
     collect_zassetsu, zassetsu_event},
    {mark_kind::holiday, HOLIDAY_NAMES, HOLIDAY_NAMES, HOLIDAY_ROMAJI, HOLIDAY_COUNT, "holiday", 4, false, false,
     collect_holiday, holiday_event},
    {mark_kind::senjitsu, SENJITSU_NAMES, SENJITSU_NAMES, SENJITSU_ROMAJI, SENJITSU_COUNT, "senjitsu", 7, false, true,
     collect_senjitsu, senjitsu_event},
    {mark_kind::sekku, SEKKU_NAMES, SEKKU_NAMES, SEKKU_ROMAJI, SEKKU_COUNT, "sekku", 8, false, true, collect_sekku,
     yearly_event<SEKKU_EVENT>},
    {mark_kind::kou, KOU_NAMES, KOU_NAMES, KOU_ROMAJI, KOU_COUNT, "kou", 9, false, false, collect_kou,
     yearly_event<KOU_EVENT>},
};

namespace {

// Needs nothing. Returns whether the table is whole and in order: a row
// for every kind, each at its kind's index, each column's rank taken once.
// A kind added to mark_kind and MARK_KIND_COUNT without its row, or a row
// out of its place, does not compile.
constexpr bool rows_in_their_places()
{
    bool rank_taken[MARK_KIND_COUNT] = {};
    for (int k = 0; k < MARK_KIND_COUNT; ++k) {
        const mark_kind_row &row = MARK_KINDS[k];
        if (static_cast<int>(row.kind) != k || row.collect == nullptr || row.field == nullptr ||
            row.form_rank < 0 || row.form_rank >= MARK_KIND_COUNT || rank_taken[row.form_rank] ||
            row.name_count > MOST_NAMES)
            return false;
        rank_taken[row.form_rank] = true;
    }
    return true;
}
static_assert(rows_in_their_places(), "a row for every kind at its index, and a column rank each");
static_assert(static_cast<int>(mark_kind::kou) + 1 == MARK_KIND_COUNT, "MARK_KIND_COUNT counts every kind");

// Needs nothing. Returns whether, in line order, the kinds every day has
// come before all others: a line writes a day's names in one walk.
constexpr bool every_day_kinds_first()
{
    bool other_seen = false;
    for (const mark_kind_row &row : MARK_KINDS) {
        if (row.every_day && other_seen)
            return false;
        other_seen = other_seen || !row.every_day;
    }
    return true;
}
static_assert(every_day_kinds_first(), "the kinds every day has first in line order");

// Needs nothing. Returns the kinds by the ranks of their columns.
constexpr kind_order form_order_of_ranks()
{
    kind_order order{};
    for (const mark_kind_row &row : MARK_KINDS)
        order.kinds[row.form_rank] = row.kind;
    return order;
}
constexpr kind_order FORM_ORDER_MADE = form_order_of_ranks();
static_assert(FORM_ORDER_MADE.kinds[0] == mark_kind::kanshi && FORM_ORDER_MADE.kinds[4] == mark_kind::holiday &&
                  FORM_ORDER_MADE.kinds[7] == mark_kind::senjitsu && FORM_ORDER_MADE.kinds[8] == mark_kind::sekku &&
                  FORM_ORDER_MADE.kinds[9] == mark_kind::kou,
              "the columns of 1.2.0, then those of 1.3.0, then those of 1.6.0");

} // namespace

const kind_order FORM_ORDER = FORM_ORDER_MADE;

namespace {

// Needs what day_names_of needs, and the kinds' numbers. Sets each kind's
// names, its row's rule known when compiled: a direct call, inlined.
template <std::size_t... K>
void names_by_rules(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names,
                    name_set out[MARK_KIND_COUNT], std::index_sequence<K...>)
{
    ((out[K] = (wanted & (1u << K)) == 0 ? name_set{0}
               : (found & (1u << K)) != 0 ? names[K]
                                          : MARK_KINDS[K].collect(facts, ALL_NAMES)),
     ...);
}

// Needs a kind's number and a set of its names with one in it. Returns
// the index of its first: for a kind of 64 names at most, from the set's
// low half alone.
template <std::size_t K>
int first_name(name_set names)
{
    constexpr int LOW_BITS = 64;
    if constexpr (MARK_KINDS[K].name_count <= LOW_BITS)
        return __builtin_ctzll(static_cast<std::uint64_t>(names));
    else
        return lowest_name(names);
}

// Needs a kind's number, its names on the day, the record's marks and
// their count so far. Writes the kind's marks there.
template <std::size_t K>
void write_kind(name_set day_names, nanoka_mark marks[], int &count, unsigned char kind_first[],
                unsigned char kind_marks[])
{
    constexpr mark_kind_row row = MARK_KINDS[K];
    const int first = count;
    if constexpr (row.every_day) {
        // One name a day, or none where the kind is not asked for.
        if (day_names != 0) {
            const int index = first_name<K>(day_names);
            marks[count++] = {static_cast<int>(K), index, row.names[index]};
        }
    } else if constexpr (!row.several) {
        // One name at most.
        if (day_names != 0 && count < MAX_MARKS) {
            const int index = first_name<K>(day_names);
            marks[count++] = {static_cast<int>(K), index, row.names[index]};
        }
    } else {
        // Several of a kind of 64 names at most: its set's low half alone.
        static_assert(row.name_count <= 64, "a kind a day has several of holds 64 names at most");
        for (auto bits = static_cast<std::uint64_t>(day_names); bits != 0 && count < MAX_MARKS; bits &= bits - 1) {
            const int index = __builtin_ctzll(bits);
            marks[count++] = {static_cast<int>(K), index, row.names[index]};
        }
    }
    kind_first[K] = static_cast<unsigned char>(first);
    kind_marks[K] = static_cast<unsigned char>(count - first);
}

template <std::size_t... K>
int write_kinds(const name_set sets[MARK_KIND_COUNT], nanoka_mark marks[], unsigned char kind_first[],
                unsigned char kind_marks[], std::index_sequence<K...>)
{
    int count = 0;
    (write_kind<K>(sets[K], marks, count, kind_first, kind_marks), ...);
    return count;
}

} // namespace

void day_names_of(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names,
                  name_set out[MARK_KIND_COUNT])
{
    names_by_rules(facts, wanted, found, names, out, std::make_index_sequence<MARK_KIND_COUNT>{});
}

int write_day_marks(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names,
                    name_set sets[MARK_KIND_COUNT], nanoka_mark marks[], unsigned char kind_first[],
                    unsigned char kind_marks[])
{
    names_by_rules(facts, wanted, found, names, sets, std::make_index_sequence<MARK_KIND_COUNT>{});
    return write_kinds(sets, marks, kind_first, kind_marks, std::make_index_sequence<MARK_KIND_COUNT>{});
}

namespace {

// Needs what each_kind_of_day needs. Returns the day's marks, in line order.
mark_list marks_in_order(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names)
{
    mark_list list;
    each_kind_of_day(facts, wanted, found, names, [&list](mark_kind kind, name_set day_names) {
        list.kind_start[static_cast<int>(kind)] = static_cast<unsigned char>(list.count);
        // A step a mark, in the order of the names: a day has one or two of a kind.
        for (; day_names != 0 && list.count < MAX_MARKS; day_names &= day_names - 1)
            list.items[list.count++] = {kind, static_cast<unsigned char>(lowest_name(day_names))};
    });
    list.kind_start[MARK_KIND_COUNT] = static_cast<unsigned char>(list.count);
    return list;
}

} // namespace

mark_list marks_of_day(const day_facts &facts, mark_kinds wanted)
{
    return marks_in_order(facts, wanted, 0, nullptr);
}

mark_list marks_of_day(const day_facts &facts, mark_kinds wanted, mark_kinds found, const name_set *names)
{
    return marks_in_order(facts, wanted, found, names);
}
