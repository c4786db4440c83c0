// The generated sources (see writers.h).
#include "writers.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dates.h"

namespace {

// ---- The fixed text of the generated files, all of it here ----

// Needs the years. Returns the opening comment of the old-calendar table.
std::string lunar_table_comment(int first_year, int last_year)
{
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
constexpr const char *LUNAR_TABLE_NAME = "lunar_table";

// Needs the years. Returns the opening comment of the almanac's table.
std::string almanac_table_comment(int first_year, int last_year)
{
    std::string comment;
    append(comment,
           "// The solar terms and full moons, one entry per Gregorian month from\n"
           "// January %d to December %d, in Japan Standard Time, computed from the\n"
           "// Sun and the Moon by tools/make_lunar_table.cpp: change that and run it,\n"
           "// not this file. Each entry is {first_term_day, second_term_day,\n"
           "// full_moon_day, second_full_moon_day}; 0 means no full moon (see\n"
           "// almanac.h).\n",
           first_year, last_year);
    return comment;
}
constexpr const char *ALMANAC_TABLE_HEADER = "almanac.h";
constexpr const char *ALMANAC_TABLE_TYPE = "almanac_entry";
constexpr const char *ALMANAC_TABLE_NAME = "almanac_table";

// Needs the header to include and the table's type and name. Returns what
// comes between the opening comment and the rows.
std::string table_preamble(const char *header, const char *type, const char *name)
{
    std::string text;
    append(text,
           "#include \"%s\"\n"
           "\n"
           "static_assert(sizeof(%s) == 4, \"an entry is four bytes\");\n"
           "\n"
           "const %s %s[] = {\n",
           header, type, type, name);
    return text;
}

// Needs the table's name and years. Returns what follows the rows: the
// check of its length and, for the lunar month table, the years it holds.
std::string table_epilogue(const char *name, int first_year, int last_year)
{
    std::string text;
    append(text,
           "};\n"
           "\n"
           "static_assert(sizeof %s / sizeof %s[0] == (%d - %d + 1) * MONTHS_PER_YEAR,\n"
           "              \"one entry for every month of every year covered\");\n",
           name, name, last_year, first_year);
    if (std::strcmp(name, LUNAR_TABLE_NAME) == 0)
        append(text, "const year_span lunar_years = {%d, %d};\n", first_year, last_year);
    return text;
}

// ---- The rows ----

// Four numbers of one Gregorian month, as a table's source writes them.
using table_row = std::array<int, 4>;

// Needs the source's opening comment, the header to include, the type and
// name of the table, and its rows, one per month of the years. Returns the
// source: a braced array, one line a year, its length pinned to the years
// covered.
std::string table_file(const std::string &comment, const char *header, const char *type, const char *name,
                       const std::vector<table_row> &rows, int first_year, int last_year)
{
    std::string text = comment + table_preamble(header, type, name);
    std::size_t i = 0;
    for (int y = first_year; y <= last_year; ++y) {
        text += "   ";
        for (int m = 0; m < 12; ++m, ++i) {
            const table_row &r = rows[i];
            append(text, " {%2d,%2d,%2d,%2d},", r[0], r[1], r[2], r[3]);
        }
        append(text, " // %d\n", y);
    }
    return text + table_epilogue(name, first_year, last_year);
}

} // namespace

std::vector<almanac_entry> make_almanac(const event_lists &events, int first_year, int last_year)
{
    std::vector<almanac_entry> entries;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const long first = day_number_of(y, m, 1);
            const long last = first + days_in_month(y, m) - 1;
            const int first_term = (JANUARY_FIRST_TERM + 2 * (m - 1)) % TERM_COUNT;
            almanac_entry entry{0, 0, 0, 0};
            for (const event &e : events.terms) {
                if (e.day < first || e.day > last)
                    continue;
                int &slot = e.term == first_term ? entry.first_term_day : entry.second_term_day;
                if ((e.term != first_term && e.term != (first_term + 1) % TERM_COUNT) || slot != 0) {
                    std::fprintf(stderr, "make_lunar_table: %04d-%02d holds %s\n", y, m, event_name(e).c_str());
                    return {};
                }
                slot = static_cast<int>(e.day - first + 1);
            }
            for (const event &e : events.full_moons) {
                if (e.day < first || e.day > last)
                    continue;
                int &slot = entry.full_moon_day == 0 ? entry.full_moon_day : entry.second_full_moon_day;
                if (slot != 0) {
                    std::fprintf(stderr, "make_lunar_table: %04d-%02d holds three full moons\n", y, m);
                    return {};
                }
                slot = static_cast<int>(e.day - first + 1);
            }
            if (entry.first_term_day == 0 || entry.second_term_day == 0) {
                std::fprintf(stderr, "make_lunar_table: %04d-%02d lacks one of its solar terms\n", y, m);
                return {};
            }
            entries.push_back(entry);
        }
    }
    return entries;
}

bool write_file(const char *path, const std::string &text)
{
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE *out = std::fopen(temporary.c_str(), "w");
    bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out != nullptr && std::fclose(out) != 0)
        written = false;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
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
    return table_file(lunar_table_comment(first_year, last_year), LUNAR_TABLE_HEADER, LUNAR_TABLE_TYPE,
                      LUNAR_TABLE_NAME, rows, first_year, last_year);
}

std::string almanac_source(const std::vector<almanac_entry> &entries, int first_year, int last_year)
{
    std::vector<table_row> rows;
    for (const almanac_entry &e : entries)
        rows.push_back({e.first_term_day, e.second_term_day, e.full_moon_day, e.second_full_moon_day});
    return table_file(almanac_table_comment(first_year, last_year), ALMANAC_TABLE_HEADER, ALMANAC_TABLE_TYPE,
                      ALMANAC_TABLE_NAME, rows, first_year, last_year);
}
