// Finding days (--find): what a day must be, read from the words of the
// command line, and whether a day's record is so. Each --find is a group of
// words, one of which must be true of a day; a day is kept when every group
// has one.
#ifndef NANOKA_FIND_H
#define NANOKA_FIND_H

#include <cstddef>

#include "day.h"
#include "marks.h"
#include "nearest.h"

// One thing a day may be.
struct day_test {
    enum what_t : unsigned char {
        has_mark,   // a mark of `kind` and `index`
        on_rokuyo,  // the rokuyō `index`
        on_weekday, // the weekday `index`, 0 = Sunday
        on_old_day, // the old-calendar day `month`/`day`, in a leap month when `leap`
        shukujitsu, // a 祝日 (holidays.h's is_shukujitsu)
        kyujitsu,   // any day off: a 祝日, a 振替休日, a 国民の休日 or a day off of its own
        workday,    // a day of the working-day calendar `index` (workday_calendar), closed when `leap`
    } what;
    mark_kind kind;
    unsigned char index;
    unsigned char month;
    unsigned char day;
    bool leap;
};

// The most --find options, and the most things they name together.
constexpr int MAX_FIND_GROUPS = 16;
constexpr int MAX_DAY_TESTS = 128;

struct day_filter {
    day_test tests[MAX_DAY_TESTS];
    int test_count = 0;
    int group_end[MAX_FIND_GROUPS]; // each group's tests end before this
    int group_count = 0;
    mark_kinds kinds = 0; // the kinds of marks the tests read
};

// What reading one --find came to.
enum class find_reading : unsigned char { added, unknown_word, too_many_groups, too_many_tests };

// Needs the value of one --find (WORD[,WORD...]) in UTF-8, and the filter
// so far. Adds its group; or tells why not, with the word at fault (its
// first byte and its length) in `word_at_fault`. A word in ASCII is read in
// romaji, in any case, its spaces, hyphens and apostrophes aside
// (Ichiryu-manbaibi is ichiryumanbaibi).
find_reading add_find_group(day_filter &filter, const char *value, const char *&word_at_fault,
                            std::size_t &fault_length);

// Needs a word that add_find_group does not know (its first byte and its
// length). Returns the names it takes that are nearest it (nearest.h): in
// romaji for a word in ASCII, else in kanji.
name_list names_near_word(const char *word, std::size_t length);

// Needs a filter and a day's record with the marks of the filter's kinds.
// True when every group has a test true of the day.
bool keeps(const day_filter &filter, const day_record &r);

// A filter made ready to test a day on what its tests read of it: the
// facts and the kinds of marks, and each group's marks as sets of names by
// kind, so that a day is kept or dropped before its record is made.
struct day_probe {
    bool old = false;     // the tests read the old-calendar date
    bool almanac = false; // or the almanac (the term, the moons, the holiday)
    mark_kinds kinds_read = 0; // the kinds of marks they read
    int kind_count = 0;        // and those kinds in line order
    mark_kind kinds[MARK_KIND_COUNT] = {};
    name_set names[MARK_KIND_COUNT] = {}; // by kind, the names any group asks for
    decltype(mark_kind_row::collect) rules[MARK_KIND_COUNT] = {}; // by kind, its rule (row_of().collect)
    name_set group_names[MAX_FIND_GROUPS][MARK_KIND_COUNT] = {}; // by group and kind
    bool group_tests_more[MAX_FIND_GROUPS] = {}; // the group has tests of other things
};

// Needs a filter. Returns it made ready (day_probe), with the facts that
// the rules of the names it asks for read (NAMES_READING_OLD,
// NAMES_READING_ALMANAC).
day_probe probe_of(const day_filter &filter);

// Needs a filter, a group of it, and a day's facts and weekday. True when a
// test of the group that is not of a mark is true of the day.
bool holds_other_tests(const day_filter &filter, int group, const day_facts &f, int wday);

// Needs a filter, its probe (probe_of), a real date with its day number
// and weekday, and room for what the probe finds of the day. Returns what
// keeps() returns for the day's record, from what the probe reads alone,
// with that in `look` for the record of a day kept (record_of); inline, for
// a walk asks it of every day.
inline bool keeps_day(const day_filter &filter, const day_probe &probe, civil date, day_number days, int wday,
                      day_look &look)
{
    day_facts &f = look.facts;
    f.date = date;
    f.days = days;
    look.old_found = probe.old;
    look.almanac_found = probe.almanac;
    f.old = probe.old ? old_date_on(date.year, date.month, date.day) : old_date{0, 0, false, 0};
    f.almanac = probe.almanac ? marks_on(date.year, date.month, date.day)
                              : day_marks{NO_TERM, false, NO_HOLIDAY, NO_QUARTER};
    look.kinds_found = probe.kinds_read;
    for (int i = 0; i < probe.kind_count; ++i) {
        const int k = static_cast<int>(probe.kinds[i]);
        look.names[k] = probe.rules[k](f, probe.names[k]);
    }
    for (int g = 0; g < filter.group_count; ++g) {
        bool any = false;
        for (int i = 0; i < probe.kind_count && !any; ++i) {
            const int k = static_cast<int>(probe.kinds[i]);
            any = (look.names[k] & probe.group_names[g][k]) != 0;
        }
        if (!any && !(probe.group_tests_more[g] && holds_other_tests(filter, g, f, wday)))
            return false;
    }
    return true;
}

// Needs a filter. True when a test of it reads the working-day calendars.
bool reads_workdays(const day_filter &filter);

// Needs a filter and a mark of a day. True when one of the filter's tests
// names that mark: the mark itself, or for a holiday 祝日 (a 祝日 only) or
// 休日 (any day off).
bool names_mark(const day_filter &filter, const mark &m);

#endif
