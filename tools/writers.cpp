// The generated sources (see writers.h).
#include "writers.h"

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dates.h"
#include <cmath>

namespace {

// ---- The fixed text of the generated files, all of it here ----

// Needs the years. Returns the opening comment of the old-calendar table.
std::string lunar_table_comment(int first_year, int last_year)
{
    // The two %d take the years in the order passed, so a change to the wording must keep
    // January's year before December's.
    std::string comment;
    append(comment,
           "// The old calendar, one entry per Gregorian month from January %d to\n"
           "// December %d, computed from the Sun and the Moon by\n"
           "// tools/make_lunar_table.cpp: change that and run it, not this file.\n"
           "// Each entry is {first_month, first_day, start_day, next_month}; leap\n"
           "// months are 13-24 and 99 means no lunar month begins after the 1st (see\n"
           "// lunar_entry.h).\n",
           first_year, last_year);
    return comment;
}
constexpr const char *LUNAR_TABLE_HEADER = "lunar.h";
constexpr const char *LUNAR_TABLE_TYPE = "lunar_entry";
// Also the key by which table_epilogue recognises the old-calendar table and adds lunar_years
// after it.
constexpr const char *LUNAR_TABLE_NAME = "lunar_table";

// Needs the years. Returns the opening comment of the almanac's table.
std::string almanac_table_comment(int first_year, int last_year)
{
    std::string comment;
    append(comment,
           "// The solar terms, the Moon's phases and the Sun's other longitudes of\n"
           "// the almanac, one entry per Gregorian month from January %d to\n"
           "// December %d, in Japan Standard Time, computed from the Sun and the\n"
           "// Moon by tools/make_lunar_table.cpp: change that and run it, not this\n"
           "// file. Each entry is {first_term_day, second_term_day, full_moon_day,\n"
           "// second_full_moon_day, first_quarter_day, second_first_quarter_day,\n"
           "// last_quarter_day, second_last_quarter_day, solar_mark_day,\n"
           "// second_solar_mark_day, equinox_before_noon}; 0 means none (see\n"
           "// almanac.h).\n",
           first_year, last_year);
    return comment;
}
// Needs the years. Returns the opening comment of the table of the 候.
std::string kou_table_comment(int first_year, int last_year)
{
    std::string comment;
    append(comment,
           "// The 七十二候 between the solar terms: for each term, the days from its\n"
           "// day to those the Sun's apparent longitude reaches 5 and 10 degrees\n"
           "// past it, in Japan Standard Time, one entry per Gregorian month from\n"
           "// January %d to December %d, computed from the Sun by\n"
           "// tools/make_lunar_table.cpp: change that and run it, not this file.\n"
           "// Each entry is {first_term_second, first_term_third, second_term_second,\n"
           "// second_term_third} (see kou.h).\n",
           first_year, last_year);
    return comment;
}
constexpr const char *KOU_TABLE_HEADER = "kou.h";
constexpr const char *KOU_TABLE_TYPE = "kou_entry";
constexpr const char *KOU_TABLE_NAME = "kou_table";

// Both almanac sources include this header: almanac_source passes it to table_file, and
// almanac_times_source prints it itself.
constexpr const char *ALMANAC_TABLE_HEADER = "almanac.h";
constexpr const char *ALMANAC_TABLE_TYPE = "almanac_entry";
constexpr const char *ALMANAC_TABLE_NAME = "almanac_table";

// Needs the years. Returns the opening comment of the almanac's minutes.
std::string almanac_times_comment(int first_year, int last_year)
{
    std::string comment;
    append(comment,
           "// The minutes of the almanac's events, one entry per Gregorian month from\n"
           "// January %d to December %d, after midnight Japan Standard Time of\n"
           "// their days and rounded to the nearest minute, as the national almanac\n"
           "// (暦要項) prints them: 1440 is an instant from 23:59:30 on. Computed by\n"
           "// tools/make_lunar_table.cpp with the almanac's table: change that and\n"
           "// run it, not this file. Each entry is {first_term, second_term,\n"
           "// full_moon, second_full_moon, first_quarter, second_first_quarter,\n"
           "// last_quarter, second_last_quarter, solar_mark, second_solar_mark,\n"
           "// new_moon, second_new_moon, new_moon_day, second_new_moon_day}, the\n"
           "// events of almanac_table's days in its order, then the new moons; -1\n"
           "// (a day 0) means none (see almanac.h).\n",
           first_year, last_year);
    return comment;
}
constexpr const char *ALMANAC_TIMES_TYPE = "almanac_minutes";
constexpr const char *ALMANAC_TIMES_NAME = "almanac_minutes_table";
// Twelve minutes and two days of the month: the numbers of almanac_times, in the order the rows
// are written.
constexpr std::size_t ALMANAC_TIMES_WIDTH = 14;
// Two bytes a number, 28 an entry: a minute can reach 1440, which one byte cannot hold. The
// generated source asserts this size.
constexpr std::size_t ALMANAC_TIMES_BYTES = ALMANAC_TIMES_WIDTH * 2;

// Needs the header to include and the table's type and name. Returns what
// comes between the opening comment and the rows.
std::string table_preamble(const char *header, const char *type, const char *name, std::size_t width)
{
    // The width stands both for the numbers in a row and for the bytes of an entry, so it suits
    // tables whose numbers take one byte each. The minutes take two, which is why
    // almanac_times_source writes its own preamble. The word in the assertion's message knows the
    // widths 4 and 11 alone; a table of another width needs its own word here.
    std::string text;
    append(text,
           "#include \"%s\"\n"
           "\n"
           "static_assert(sizeof(%s) == %zu, \"an entry is %s bytes\");\n"
           "\n"
           "const %s %s[] = {\n",
           header, type, width, width == 4 ? "four" : "eleven", type, name);
    return text;
}

// Needs the table's name and years. Returns what follows the rows: the
// check of its length and, for the lunar month table, the years it holds.
std::string table_epilogue(const char *name, int first_year, int last_year)
{
    // The years go in last before first, to suit the subtraction: for 2000 to 2001 the generated
    // check reads (2001 - 2000 + 1) * MONTHS_PER_YEAR, or 24 entries. A row lost or added then
    // stops the generated file from compiling.
    std::string text;
    append(text,
           "};\n"
           "\n"
           "static_assert(sizeof %s / sizeof %s[0] == (%d - %d + 1) * MONTHS_PER_YEAR,\n"
           "              \"one entry for every month of every year covered\");\n",
           name, name, last_year, first_year);
    // The names are compared by their text, since the parameter is a plain C string and comparing
    // pointers would not compare the letters.
    if (std::strcmp(name, LUNAR_TABLE_NAME) == 0)
        append(text, "const year_span lunar_years = {%d, %d};\n", first_year, last_year);
    return text;
}

// ---- The rows ----

// The numbers of one Gregorian month, as a table's source writes them: four
// for the old calendar, ALMANAC_ENTRY_WIDTH for the almanac.
using table_row = std::vector<int>;
// These widths are checked against the structs in table_source and almanac_source, so that a field
// added to a struct stops the build until its row is brought into line.
constexpr std::size_t LUNAR_ENTRY_WIDTH = 4;
constexpr std::size_t ALMANAC_ENTRY_WIDTH = 11;

// Needs the source's opening comment, the header to include, the type and
// name of the table, and its rows, one per month of the years. Returns the
// source: a braced array, one line a year, its length pinned to the years
// covered.
std::string table_file(const std::string &comment, const char *header, const char *type, const char *name,
                       const std::vector<table_row> &rows, int first_year, int last_year)
{
    // The first row's length stands for them all. The rows must therefore be equally long, as the
    // callers' fixed lists of fields make them.
    std::string text = comment + table_preamble(header, type, name, rows.empty() ? 0 : rows[0].size());
    // Runs on across the years and is not reset: month m (from 0) of the k-th year (from 0) is row
    // 12k + m. The rows must hold twelve for each year from first_year to last_year, since the
    // index is not checked against their number.
    std::size_t i = 0;
    for (int y = first_year; y <= last_year; ++y) {
        // Three spaces here and the one before each brace indent the line by four.
        text += "   ";
        for (int m = 0; m < 12; ++m, ++i) {
            const table_row &r = rows[i];
            text += " {";
            // The comma goes before every number but the first, and the width of two keeps the
            // columns level for one- and two-digit numbers.
            for (std::size_t j = 0; j < r.size(); ++j)
                append(text, j == 0 ? "%2d" : ",%2d", r[j]);
            text += "},";
        }
        append(text, " // %d\n", y);
    }
    return text + table_epilogue(name, first_year, last_year);
}

} // namespace

namespace {

// Needs the events of one kind, a month's days [first, last] and two slots.
// Puts the days of the month's events in the slots, in order; returns false
// when more than two fall in the month.
bool fill_two(const std::vector<event> &list, long first, long last, int &slot, int &second_slot)
{
    // Both slots must come in as 0, which marks them free; a day of the month is at least 1, so a
    // filled slot is never taken for a free one. The days follow the order of the list, which must
    // be by time for the first slot to hold the earlier event.
    for (const event &e : list) {
        if (e.day < first || e.day > last)
            continue;
        // Once the first slot is filled this picks the second. If that is filled too, the event is
        // the third of its kind and the month is refused, with the first two days left in the
        // slots.
        int &s = slot == 0 ? slot : second_slot;
        if (s != 0)
            return false;
        // Day numbers count on from day to day, so the difference from the 1st, plus one, is the
        // day of the month: an event on the 1st gives 1.
        s = static_cast<int>(e.day - first + 1);
    }
    return true;
}

// The solar marks each month holds, in SOLAR_MARK_LONGITUDES' indexes, -1
// for none: January 297, April 27, June 80, July 100 and 117, October 207.
constexpr int MONTH_SOLAR_MARKS[12][2] = {{5, -1},  {-1, -1}, {-1, -1}, {0, -1}, {-1, -1}, {1, -1},
                                          {2, 3},   {-1, -1}, {-1, -1}, {4, -1}, {-1, -1}, {-1, -1}};
static_assert(std::size(MONTH_SOLAR_MARKS) == 12, "one row per month");

// Needs an event. Returns its minute after JST midnight of its day,
// rounded to the nearest (0 to 1440).
int minute_of(const event &e)
{
    constexpr double SECONDS_PER_MINUTE = 60.0;
    constexpr double HALF_MINUTE = 30.0;
    // Adding half a minute before the floor rounds to the nearest minute, with a half going up.
    // 23:59:30 is 86370 s, and (86370 + 30) / 60 = 1440: the event keeps its own day and is not
    // moved to minute 0 of the next.
    return static_cast<int>(std::floor((jst_seconds(e.jd_ut) + HALF_MINUTE) / SECONDS_PER_MINUTE));
}

// Needs the events of one kind, a month's days [first, last] and two slots
// of minutes (and of days, or null). Puts the minutes (and days) of the
// month's events in the slots, in order, as fill_two puts the days.
void fill_two_minutes(const std::vector<event> &list, long first, long last, int &slot, int &second_slot,
                      int *day = nullptr, int *second_day = nullptr)
{
    // The minute slots must come in as -1, because 0 is a real minute, midnight. Unlike fill_two
    // this does not count: a third event would replace the second. make_almanac refuses three full
    // moons, quarters of a kind or solar marks, which is why it must have accepted the same events
    // first.
    for (const event &e : list) {
        if (e.day < first || e.day > last)
            continue;
        // The choice is kept before anything is written. Filling slot makes it non-negative, so
        // testing it again for the day would send the first event's day to second_day.
        const bool first_slot = slot < 0;
        (first_slot ? slot : second_slot) = minute_of(e);
        // Only day is tested, so a caller that passes it must pass second_day as well.
        if (day != nullptr)
            *(first_slot ? day : second_day) = static_cast<int>(e.day - first + 1);
    }
}

} // namespace

// Goes through the months as make_almanac does and picks the events by the same day ranges, so
// that each minute stands in the slot matching its day in almanac_entry. It checks nothing and
// reports nothing, relying on make_almanac for that.
std::vector<almanac_times> make_almanac_times(const event_lists &events, int first_year, int last_year)
{
    std::vector<almanac_times> entries;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const long first = day_number_of(y, m, 1);
            const long last = first + days_in_month(y, m) - 1;
            // Two terms belong to each month, so month m begins 2 * (m - 1) terms after January's
            // first; March, for one, begins four later. The remainder brings the number back to
            // the start once it passes the last term.
            const int first_term = (JANUARY_FIRST_TERM + 2 * (m - 1)) % TERM_COUNT;
            // The twelve minutes start at -1 and the two days at 0, each the value for none.
            // fill_two_minutes also needs the -1 to see a slot as free.
            almanac_times t{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
            // Any term of the month that is not its first goes to the second slot, which is right
            // once make_almanac has refused months with other terms.
            for (const event &e : events.terms)
                if (e.day >= first && e.day <= last)
                    (e.term == first_term ? t.first_term : t.second_term) = minute_of(e);
            fill_two_minutes(events.full_moons, first, last, t.full_moon, t.second_full_moon);
            fill_two_minutes(events.first_quarters, first, last, t.first_quarter, t.second_first_quarter);
            fill_two_minutes(events.last_quarters, first, last, t.last_quarter, t.second_last_quarter);
            fill_two_minutes(events.solar_marks, first, last, t.solar_mark, t.second_solar_mark);
            // The new moons alone bring their days along, since almanac_entry has no fields for
            // them.
            fill_two_minutes(events.new_moons, first, last, t.new_moon, t.second_new_moon, &t.new_moon_day,
                             &t.second_new_moon_day);
            entries.push_back(t);
        }
    }
    return entries;
}

std::string almanac_times_source(const std::vector<almanac_times> &entries, int first_year, int last_year)
{
    // The row below is filled by hand from the struct. This stops the build if a field is added to
    // the struct without the width, and so the row, being looked at again.
    static_assert(sizeof(almanac_times) == ALMANAC_TIMES_WIDTH * sizeof(int), "the minutes' fourteen numbers");
    std::string text = almanac_times_comment(first_year, last_year);
    append(text,
           "#include \"%s\"\n"
           "\n"
           "static_assert(sizeof(%s) == %zu, \"an entry is fourteen numbers of two bytes\");\n"
           "\n"
           "const %s %s[] = {\n",
           ALMANAC_TABLE_HEADER, ALMANAC_TIMES_TYPE, ALMANAC_TIMES_BYTES, ALMANAC_TIMES_TYPE, ALMANAC_TIMES_NAME);
    // As in table_file, the index runs on over the years, and the entries must hold twelve for
    // each of them.
    std::size_t i = 0;
    for (int y = first_year; y <= last_year; ++y) {
        append(text, "    // %d\n", y);
        for (int m = 0; m < 12; ++m, ++i) {
            const almanac_times &e = entries[i];
            // The generated table is initialised by position, so this order must stay that of the
            // list in almanac_times_comment and of the fields of the type the table is made of.
            const int row[ALMANAC_TIMES_WIDTH] = {e.first_term,           e.second_term,     e.full_moon,
                                                  e.second_full_moon,     e.first_quarter,   e.second_first_quarter,
                                                  e.last_quarter,         e.second_last_quarter, e.solar_mark,
                                                  e.second_solar_mark,    e.new_moon,        e.second_new_moon,
                                                  e.new_moon_day,         e.second_new_moon_day};
            text += "    {";
            // A width of four fits the largest minute, 1440, and keeps the columns level.
            for (std::size_t j = 0; j < ALMANAC_TIMES_WIDTH; ++j)
                append(text, j == 0 ? "%4d" : ",%4d", row[j]);
            text += "},\n";
        }
    }
    return text + table_epilogue(ALMANAC_TIMES_NAME, first_year, last_year);
}

std::string minute_edges_text(const event_lists &events, long first, long last)
{
    // A copy, since the other kinds are added to it and the whole is sorted, while the caller's
    // lists stay as they are.
    std::vector<event> all = events.new_moons;
    for (const std::vector<event> *list : {&events.full_moons, &events.terms, &events.first_quarters,
                                           &events.last_quarters, &events.solar_marks})
        all.insert(all.end(), list->begin(), list->end());
    // The lists come one kind after another; sorting by instant puts the lines of all kinds in one
    // sequence of time.
    std::sort(all.begin(), all.end(), [](const event &a, const event &b) { return a.jd_ut < b.jd_ut; });
    std::string text;
    for (const event &e : all) {
        if (e.day < first || e.day > last)
            continue;
        const double seconds = jst_seconds(e.jd_ut);
        // The seconds past the last whole minute, from 0 up to 60. Rounding changes direction at
        // 30, so the distance from 30 tells how small an error could change the printed minute.
        // For 15:45:31.1, 56731.1 s leaves 31.1, which is 1.1 from the edge and within the 2 s
        // allowed.
        const double in_minute = seconds - 60.0 * std::floor(seconds / 60.0);
        if (std::fabs(in_minute - 30.0) >= MINUTE_EDGE_SECONDS)
            continue;
        // The rounded minute the table holds, printed beside the exact time: 56731.1 s gives 946,
        // or 15:46. A minute of 1440 prints as 24:00 on the event's own day.
        const int minute = minute_of(e);
        // Cut to tenths, not rounded, so that the seconds shown agree with the minute beside them:
        // 29.97 s rounds down to its minute, and would look wrong as 30.0 where 29.9 does not.
        const double tenths = std::floor(seconds * 10.0) / 10.0;
        append(text, "%s %02d:%02d:%04.1f JST %s %02d:%02d\n", date_text(e.day).c_str(),
               static_cast<int>(tenths / 3600.0), static_cast<int>(tenths / 60.0) % 60,
               tenths - 60.0 * std::floor(tenths / 60.0), event_name(e).c_str(), minute / 60, minute % 60);
    }
    return text;
}

// Builds each month from zeros and checks it while filling it. The first month that fails ends the
// work with a message and an empty list, so a caller gets the full span of months or nothing.
std::vector<almanac_entry> make_almanac(const event_lists &events, int first_year, int last_year)
{
    constexpr double NOON_SECONDS = 43200.0;
    std::vector<almanac_entry> entries;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const long first = day_number_of(y, m, 1);
            const long last = first + days_in_month(y, m) - 1;
            const int first_term = (JANUARY_FIRST_TERM + 2 * (m - 1)) % TERM_COUNT;
            almanac_entry entry{};
            for (const event &e : events.terms) {
                if (e.day < first || e.day > last)
                    continue;
                // The slot is chosen before the term is known to belong here: any term but the
                // first points to the second slot, and the test below then refuses one that is
                // neither of the month's two, or one whose slot is already taken.
                int &slot = e.term == first_term ? entry.first_term_day : entry.second_term_day;
                if ((e.term != first_term && e.term != (first_term + 1) % TERM_COUNT) || slot != 0) {
                    std::fprintf(stderr, "make_lunar_table: %04d-%02d holds %s\n", y, m, event_name(e).c_str());
                    return {};
                }
                slot = static_cast<int>(e.day - first + 1);
                // Only an equinox that is the month's second term is marked. In other months the
                // field stays 0, so 0 means after noon only where the month holds an equinox.
                if (e.term != first_term && (e.term == SPRING_EQUINOX || e.term == AUTUMN_EQUINOX))
                    entry.equinox_before_noon = jst_seconds(e.jd_ut) < NOON_SECONDS ? 1 : 0;
            }
            if (!fill_two(events.full_moons, first, last, entry.full_moon_day, entry.second_full_moon_day) ||
                !fill_two(events.first_quarters, first, last, entry.first_quarter_day,
                          entry.second_first_quarter_day) ||
                !fill_two(events.last_quarters, first, last, entry.last_quarter_day, entry.second_last_quarter_day)) {
                std::fprintf(stderr, "make_lunar_table: %04d-%02d holds three phases of a kind\n", y, m);
                return {};
            }
            // Starts as a month without marks, in the form of MONTH_SOLAR_MARKS, so that the
            // comparison below also catches a mark that is missing.
            int held[2] = {-1, -1};
            // Pointers to the two fields let n number the days and the indexes in held together.
            int *days[2] = {&entry.solar_mark_day, &entry.second_solar_mark_day};
            std::size_t n = 0;
            for (const event &e : events.solar_marks) {
                if (e.day < first || e.day > last)
                    continue;
                // Tested before the writes, since a third mark would fall outside both arrays.
                if (n == 2) {
                    std::fprintf(stderr, "make_lunar_table: %04d-%02d holds three solar marks\n", y, m);
                    return {};
                }
                held[n] = e.term;
                *days[n++] = static_cast<int>(e.day - first + 1);
            }
            // Compared place by place, so the order counts too: July must give index 2 and then 3,
            // which needs solar_marks to be in order of time.
            if (held[0] != MONTH_SOLAR_MARKS[m - 1][0] || held[1] != MONTH_SOLAR_MARKS[m - 1][1]) {
                std::fprintf(stderr, "make_lunar_table: %04d-%02d holds other solar marks than its own\n", y, m);
                return {};
            }
            // A day still 0 means no term was found for that slot; terms that do not belong were
            // refused in the loop above.
            if (entry.first_term_day == 0 || entry.second_term_day == 0) {
                std::fprintf(stderr, "make_lunar_table: %04d-%02d lacks one of its solar terms\n", y, m);
                return {};
            }
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<kou_entry> make_kou(const event_lists &events, int first_year, int last_year)
{
    // The points of a term lie 4 to 6 and 9 to 11 days after its day (the
    // Sun moves 0.95 to 1.02 degrees a day); a day outside those would be
    // a point matched to the wrong term.
    constexpr int FEWEST_DAYS = 4;
    // One range serves for both points. Which of the two a point is comes from its longitude,
    // checked below; the range guards against the right longitude in another year.
    constexpr int MOST_DAYS = 11;
    std::vector<kou_entry> entries;
    // The place in kou_points is kept through all the months and only moves forward. Both the
    // terms and the points must therefore be in order of time: a point passed over for one term is
    // not seen again for a later one.
    std::size_t next = 0;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const long first = day_number_of(y, m, 1);
            const long last = first + days_in_month(y, m) - 1;
            int after[TERMS_IN_MONTH][KOU_PER_TERM - 1] = {};
            int found = 0;
            for (const event &term : events.terms) {
                if (term.day < first || term.day > last)
                    continue;
                // Row 0 for the month's first term, row 1 for any other, so the place in the entry
                // does not depend on the order in which the terms are met.
                const int slot = term.term == (JANUARY_FIRST_TERM + 2 * (m - 1)) % TERM_COUNT ? 0 : 1;
                // The term's points: the two first after its instant.
                while (next < events.kou_points.size() && events.kou_points[next].jd_ut < term.jd_ut)
                    ++next;
                for (int k = 0; k < KOU_PER_TERM - 1; ++k) {
                    // next itself stays at the term's first point; the loop above moves it past
                    // these points when the following term is reached.
                    const std::size_t i = next + static_cast<std::size_t>(k);
                    // The index is tested first, so that nothing is read past the end of the list.
                    // The point must then have exactly the longitude wanted: for a term at 30
                    // degrees, 35 and then 40. A missing point shows here, because the one after
                    // it has another longitude.
                    const bool its_own = i < events.kou_points.size() &&
                                         kou_point_longitude(events.kou_points[i].term) ==
                                             term.term * DEGREES_PER_TERM + (k + 1) * DEGREES_PER_KOU;
                    // The 0 only avoids reading a point that may not exist; the test below refuses
                    // that case, so it is never stored. The count is between calendar days in JST,
                    // not of full 24-hour spans.
                    const long days = its_own ? events.kou_points[i].day - term.day : 0;
                    if (!its_own || days < FEWEST_DAYS || days > MOST_DAYS) {
                        std::fprintf(stderr, "make_lunar_table: %s lacks its %d degrees\n", date_text(term.day).c_str(),
                                     term.term * DEGREES_PER_TERM + (k + 1) * DEGREES_PER_KOU);
                        return {};
                    }
                    after[slot][k] = static_cast<int>(days);
                }
                ++found;
            }
            // Counts the terms met in the month; any number but two is refused.
            if (found != TERMS_IN_MONTH) {
                std::fprintf(stderr, "make_lunar_table: %04d-%02d lacks one of its solar terms\n", y, m);
                return {};
            }
            entries.push_back({after[0][0], after[0][1], after[1][0], after[1][1]});
        }
    }
    return entries;
}

std::string kou_source(const std::vector<kou_entry> &entries, int first_year, int last_year)
{
    std::vector<table_row> rows;
    // The order of the numbers is that of the list in kou_table_comment, and the generated table
    // is read by position.
    for (const kou_entry &e : entries)
        rows.push_back({e.first_term_second, e.first_term_third, e.second_term_second, e.second_term_third});
    return table_file(kou_table_comment(first_year, last_year), KOU_TABLE_HEADER, KOU_TABLE_TYPE, KOU_TABLE_NAME,
                      rows, first_year, last_year);
}

bool write_file(const char *path, const std::string &text)
{
    // Beside the target, and so in the same directory, because a rename cannot be relied on to
    // cross from one file system to another.
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE *out = std::fopen(temporary.c_str(), "w");
    // Nothing is written when the file did not open. With items of one byte the result is the
    // number of bytes written, so a short write shows as a smaller count; an empty text counts as
    // written.
    bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Closed even after a failed write, to release the file. Closing also flushes what is still
    // buffered, so a full disk may show only here, and it must come before the rename.
    if (out != nullptr && std::fclose(out) != 0)
        written = false;
    // The rename is tried only for a complete file; until it succeeds the old file at the path is
    // untouched.
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        // Printed before the clean-up, because std::remove may set errno itself.
        std::fprintf(stderr, "make_lunar_table: %s: %s\n", path, std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::string table_source(const std::vector<lunar_entry> &entries, int first_year, int last_year)
{
    std::vector<table_row> rows;
    for (const lunar_entry &e : entries)
        rows.push_back({e.first_month, e.first_day, e.start_day, e.next_month});
    // Four fields in four bytes, so each takes one byte, the size table_preamble asserts in the
    // generated source from the row's width.
    static_assert(sizeof(lunar_entry) == LUNAR_ENTRY_WIDTH, "the old calendar's four numbers");
    return table_file(lunar_table_comment(first_year, last_year), LUNAR_TABLE_HEADER, LUNAR_TABLE_TYPE,
                      LUNAR_TABLE_NAME, rows, first_year, last_year);
}

std::string almanac_source(const std::vector<almanac_entry> &entries, int first_year, int last_year)
{
    std::vector<table_row> rows;
    // The same order as in almanac_table_comment; the two must change together, since names do not
    // appear in the rows.
    for (const almanac_entry &e : entries)
        rows.push_back({e.first_term_day, e.second_term_day, e.full_moon_day, e.second_full_moon_day,
                        e.first_quarter_day, e.second_first_quarter_day, e.last_quarter_day,
                        e.second_last_quarter_day, e.solar_mark_day, e.second_solar_mark_day, e.equinox_before_noon});
    // The fields are ints in this tool, while the generated source asserts eleven bytes for its
    // own entry type. Its numbers must thus fit one byte each, as days of the month and a 0 or 1
    // do.
    static_assert(sizeof(almanac_entry) == ALMANAC_ENTRY_WIDTH * sizeof(int), "the almanac's eleven numbers");
    return table_file(almanac_table_comment(first_year, last_year), ALMANAC_TABLE_HEADER, ALMANAC_TABLE_TYPE,
                      ALMANAC_TABLE_NAME, rows, first_year, last_year);
}
