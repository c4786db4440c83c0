// The words of --find and the days they keep. A word is any name a line or
// a form shows (of a mark, a rokuyō, a weekday), 祝日, 休日, or an old-calendar
// day; 直: and 宿: name one kind where a name is of both (危). Each is taken
// in kanji or in romaji (taian, kyu08/15, choku:ayabu).
#include "find.h"

#include <cstring>
#include <utility>

#include "date_forms.h"
#include "holidays.h"
#include "workdays.h"

namespace {

constexpr char WORD_SEPARATOR = ',';
constexpr char KIND_SEPARATOR = ':';
constexpr int MOST_OLD_DAY = 30;
// Room for a word in romaji as it is compared, folded: longer than any
// name, so that a word that does not fit is none.
constexpr std::size_t FOLDED_SIZE = 64;

// A word: its first byte and its length.
struct word {
    const char *text;
    std::size_t length;

    bool is(const char *label) const
    {
        return label[0] != '\0' && std::strlen(label) == length && std::memcmp(label, text, length) == 0;
    }
    // Needs a label. True when the word begins with it; takes it off.
    bool take(const char *label)
    {
        const std::size_t n = std::strlen(label);
        if (n == 0 || n > length || std::memcmp(label, text, n) != 0)
            return false;
        text += n;
        length -= n;
        return true;
    }
};

// The names a word is read against: as they are written, or their romaji.
struct word_names {
    label_list weekday;
    label_list rokuyo;
    label_list find_word;
    const char *leap;
    bool romaji; // the kinds' names in romaji, else as the lines and the forms show them
};
constexpr word_names AS_WRITTEN = {WEEKDAY_NAMES, ROKUYO_NAMES, FIND_WORD_NAMES, LEAP_WORD, false};
constexpr word_names IN_ROMAJI = {WEEKDAY_ROMAJI, ROKUYO_ROMAJI, FIND_WORD_ROMAJI, LEAP_ROMAJI, true};

// Needs a word and room for FOLDED_SIZE bytes. When the word is ASCII,
// writes it as the romaji lists hold it (ASCII letters in lower case;
// spaces, hyphens and apostrophes left out) and returns true.
bool fold_romaji(const word &w, char (&out)[FOLDED_SIZE], word &folded)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < w.length; ++i) {
        const char c = w.text[i];
        if (static_cast<unsigned char>(c) >= 0x80 || n + 1 == FOLDED_SIZE)
            return false;
        if (c == ' ' || c == '-' || c == '\'')
            continue;
        out[n++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    out[n] = '\0';
    folded = {out, n};
    return true;
}

// A group being read: the filter and whether its last word matched.
struct group_reader {
    day_filter &filter;
    bool matched = false;
    bool overflowed = false; // a test found no room

    void add(day_test test)
    {
        matched = true;
        if (filter.test_count == MAX_DAY_TESTS) {
            overflowed = true;
            return;
        }
        filter.tests[filter.test_count++] = test;
        if (test.what == day_test::has_mark)
            filter.kinds |= kind_bit(test.kind);
    }
    // Needs a word and a list of `count` names. Adds a test for each name
    // the word is.
    void add_names(const word &w, day_test::what_t what, mark_kind kind, const label_list &names, int count)
    {
        for (int i = 0; i < count; ++i)
            if (w.is(names[i]))
                add({what, kind, static_cast<unsigned char>(i), 0, 0, false});
    }
};

// Needs the rest of a word after 旧 (and 閏). Reads MM/DD, one or two ASCII
// digits each; true with the day's test added. A word ends at a comma or
// the text's end, where no digit runs on.
bool read_old_day(group_reader &group, word w, bool leap)
{
    const digit_run month = digits_at(w.text, false);
    if (month.digits < 1 || month.digits > 2 || *month.end != '/')
        return false;
    const digit_run day = digits_at(month.end + 1, false);
    if (day.digits < 1 || day.digits > 2 || day.end != w.text + w.length || month.value < 1 ||
        month.value > MONTHS_PER_YEAR || day.value < 1 || day.value > MOST_OLD_DAY)
        return false;
    group.add({day_test::on_old_day, mark_kind::moon, 0, static_cast<unsigned char>(month.value),
               static_cast<unsigned char>(day.value), leap});
    return true;
}

// Needs a kind's row and whether in romaji. Calls `each` with every list of
// its names: as a line and as a form show them, or in romaji.
template <typename EACH>
void each_name_list(const mark_kind_row &row, bool romaji, EACH each)
{
    if (romaji) {
        each(row.romaji);
        return;
    }
    each(row.line_names);
    if (row.names.slots != row.line_names.slots)
        each(row.names);
}

// Needs a word and the names to read it by. Adds a test for each thing it
// names; false when none.
bool read_word(group_reader &group, word w, const word_names &names)
{
    group.matched = false;
    const label_list &find_word = names.find_word;
    // 直:危 and 宿:危 name the one kind.
    for (const auto &prefix : {std::make_pair(FIND_CHOKU, mark_kind::choku), std::make_pair(FIND_SHUKU, mark_kind::shuku)}) {
        word named = w;
        if (named.take(find_word[prefix.first]) && named.length > 0 && named.text[0] == KIND_SEPARATOR) {
            ++named.text;
            --named.length;
            const mark_kind_row &row = row_of(prefix.second);
            each_name_list(row, names.romaji, [&](const label_list &list) {
                group.add_names(named, day_test::has_mark, prefix.second, list, row.name_count);
            });
            return group.matched;
        }
    }
    if (w.is(find_word[FIND_SHUKUJITSU])) {
        group.add({day_test::shukujitsu, mark_kind::holiday, 0, 0, 0, false});
        return true;
    }
    if (w.is(find_word[FIND_KYUJITSU])) {
        group.add({day_test::kyujitsu, mark_kind::holiday, 0, 0, 0, false});
        return true;
    }
    // The working days' words: the calendar, and closed or open.
    constexpr struct {
        int word;
        workday_calendar calendar;
        bool closed;
    } WORKDAY_WORDS[] = {
        {FIND_GOV_CLOSED, workday_calendar::gov, true},   {FIND_GOV_OPEN, workday_calendar::gov, false},
        {FIND_BANK_CLOSED, workday_calendar::bank, true}, {FIND_BANK_OPEN, workday_calendar::bank, false},
        {FIND_WEEKDAY, workday_calendar::weekday, false},
    };
    for (const auto &named : WORKDAY_WORDS)
        if (w.is(find_word[named.word])) {
            group.add({day_test::workday, mark_kind::holiday, static_cast<unsigned char>(named.calendar), 0, 0,
                       named.closed});
            return true;
        }
    word rest = w;
    if (rest.take(find_word[FIND_OLD])) {
        const bool leap = rest.take(names.leap);
        if (read_old_day(group, rest, leap))
            return true;
    }
    group.add_names(w, day_test::on_weekday, mark_kind::moon, names.weekday, DAYS_PER_WEEK);
    group.add_names(w, day_test::on_rokuyo, mark_kind::moon, names.rokuyo, ROKUYO_COUNT);
    for (const mark_kind kind : FORM_ORDER.kinds) {
        const mark_kind_row &row = row_of(kind);
        each_name_list(row, names.romaji, [&](const label_list &list) {
            group.add_names(w, day_test::has_mark, row.kind, list, row.name_count);
        });
    }
    return group.matched;
}

// Needs a word. Reads it in romaji where it is ASCII, else as the names are
// written; as read_word does.
bool read_any_word(group_reader &group, const word &w)
{
    char folded_text[FOLDED_SIZE];
    word folded;
    if (fold_romaji(w, folded_text, folded))
        return read_word(group, folded, IN_ROMAJI);
    return read_word(group, w, AS_WRITTEN);
}

// Needs a test, a day's facts and weekday, and `has(kind, index)`, whether
// the day has that mark. True when the test is true of the day.
template <typename Has> bool holds(const day_test &t, const day_facts &f, int wday, Has &&has)
{
    switch (t.what) {
    case day_test::has_mark:
        return has(t.kind, t.index);
    case day_test::on_rokuyo:
        return f.old.month != 0 && f.old.rokuyo == t.index;
    case day_test::on_weekday:
        return wday == t.index;
    case day_test::on_old_day:
        return f.old.month == t.month && f.old.day == t.day && f.old.leap == t.leap;
    case day_test::shukujitsu:
        return f.almanac.holiday != NO_HOLIDAY && is_shukujitsu(f.almanac.holiday);
    case day_test::kyujitsu:
        return f.almanac.holiday != NO_HOLIDAY;
    case day_test::workday: {
        // Outside the calendars' days a day is neither closed nor open.
        const civil d = f.date;
        if (!in_workday_years(d.year, d.month, d.day))
            return false;
        return closed_on(static_cast<workday_calendar>(t.index), d.year, d.month, d.day, wday, f.almanac.holiday) ==
               t.leap;
    }
    }
    return false;
}

// Needs a filter, a day's facts and weekday, and `has` as holds() takes it.
// True when every group has a test true of the day.
template <typename Has> bool every_group(const day_filter &filter, const day_facts &f, int wday, Has &&has)
{
    int first = 0;
    for (int g = 0; g < filter.group_count; ++g) {
        bool any = false;
        for (int t = first; t < filter.group_end[g] && !any; ++t)
            any = holds(filter.tests[t], f, wday, has);
        if (!any)
            return false;
        first = filter.group_end[g];
    }
    return true;
}

} // namespace

find_reading add_find_group(day_filter &filter, const char *value, const char *&word_at_fault,
                            std::size_t &fault_length)
{
    word_at_fault = value;
    fault_length = std::strlen(value);
    if (filter.group_count == MAX_FIND_GROUPS)
        return find_reading::too_many_groups;
    group_reader group{filter};
    const char *start = value;
    for (const char *p = value;; ++p) {
        if (*p != WORD_SEPARATOR && *p != '\0')
            continue;
        const word w = {start, static_cast<std::size_t>(p - start)};
        const bool known = read_any_word(group, w);
        if (!known || group.overflowed) {
            word_at_fault = w.text;
            fault_length = w.length;
            return known ? find_reading::too_many_tests : find_reading::unknown_word;
        }
        if (*p == '\0')
            break;
        start = p + 1;
    }
    filter.group_end[filter.group_count++] = filter.test_count;
    return find_reading::added;
}

name_list names_near_word(const char *text, std::size_t length)
{
    char folded_text[FOLDED_SIZE];
    word folded;
    const bool romaji = fold_romaji({text, length}, folded_text, folded);
    const word w = romaji ? folded : word{text, length};
    const word_names &names = romaji ? IN_ROMAJI : AS_WRITTEN;
    nearest_names nearest(w.text, w.length);
    auto offer_list = [&](const label_list &list, int count) {
        for (int i = 0; i < count; ++i)
            nearest.offer(list[i]);
    };
    offer_list(names.weekday, DAYS_PER_WEEK);
    offer_list(names.rokuyo, ROKUYO_COUNT);
    // 祝日, 休日 and the working days' words; 旧, 直 and 宿 begin words and are none.
    for (const int i : {FIND_SHUKUJITSU, FIND_KYUJITSU, FIND_GOV_CLOSED, FIND_GOV_OPEN, FIND_BANK_CLOSED,
                        FIND_BANK_OPEN, FIND_WEEKDAY})
        nearest.offer(names.find_word[i]);
    // The kinds in the forms' order, as the names have always been offered.
    for (const mark_kind kind : FORM_ORDER.kinds)
        each_name_list(row_of(kind), names.romaji,
                       [&](const label_list &list) { offer_list(list, row_of(kind).name_count); });
    return nearest.names();
}

bool keeps(const day_filter &filter, const day_record &r)
{
    return every_group(filter, r.facts, r.wday, [&r](mark_kind kind, int index) {
        for (const mark *m = r.marks.begin_of(kind); m != r.marks.end_of(kind); ++m)
            if (m->index == index)
                return true;
        return false;
    });
}

day_probe probe_of(const day_filter &filter)
{
    day_probe probe;
    mark_kinds kinds = 0;
    int g = 0;
    for (int t = 0; t < filter.test_count; ++t) {
        while (t >= filter.group_end[g])
            ++g;
        const day_test &test = filter.tests[t];
        const int k = static_cast<int>(test.kind);
        switch (test.what) {
        case day_test::has_mark:
            kinds |= kind_bit(test.kind);
            probe.names[k] |= name_set{1} << test.index;
            probe.group_names[g][k] |= name_set{1} << test.index;
            continue;
        case day_test::on_rokuyo:
        case day_test::on_old_day:
            probe.old = true;
            break;
        case day_test::shukujitsu:
        case day_test::kyujitsu:
        case day_test::workday:
            probe.almanac = true;
            break;
        case day_test::on_weekday:
            break;
        }
        probe.group_tests_more[g] = true;
    }
    probe.kinds_read = kinds;
    for (int k = 0; k < MARK_KIND_COUNT; ++k) {
        if ((kinds & kind_bit(static_cast<mark_kind>(k))) != 0) {
            probe.kinds[probe.kind_count++] = static_cast<mark_kind>(k);
            probe.rules[k] = row_of(static_cast<mark_kind>(k)).collect;
        }
        probe.old = probe.old || (probe.names[k] & NAMES_READING_OLD[k]) != 0;
        probe.almanac = probe.almanac || (probe.names[k] & NAMES_READING_ALMANAC[k]) != 0;
    }
    return probe;
}

bool holds_other_tests(const day_filter &filter, int group, const day_facts &f, int wday)
{
    const auto no_mark = [](mark_kind, int) { return false; };
    for (int t = group == 0 ? 0 : filter.group_end[group - 1]; t < filter.group_end[group]; ++t)
        if (holds(filter.tests[t], f, wday, no_mark))
            return true;
    return false;
}

bool reads_workdays(const day_filter &filter)
{
    for (int t = 0; t < filter.test_count; ++t)
        if (filter.tests[t].what == day_test::workday)
            return true;
    return false;
}

bool names_mark(const day_filter &filter, const mark &m)
{
    for (int t = 0; t < filter.test_count; ++t) {
        const day_test &test = filter.tests[t];
        if (test.what == day_test::has_mark && test.kind == m.kind && test.index == m.index)
            return true;
        if (m.kind == mark_kind::holiday &&
            (test.what == day_test::kyujitsu || (test.what == day_test::shukujitsu && is_shukujitsu(m.index))))
            return true;
    }
    return false;
}
