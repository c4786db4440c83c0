// make_lunar_table: computes the old-calendar table, and the almanac's solar
// terms and full moons, from the apparent geocentric longitudes of the Sun
// and the Moon; proves the table day by day; and writes both as C++ sources.
//
// It also prints, on standard output, the dates that could read otherwise
// within the estimated error of the computation; with --events it prints
// the events instead. It is a development tool: the program never links it,
// and building the program never runs it. --help lists the options.
//
// The pieces, by subject:
// - astronomy.cpp: the apparent longitudes of the Sun (ERFA) and the Moon
//   (ELP 2000-82B, libnova) on the true ecliptic and equinox of date, and
//   the instants of the lunar phases, in TT.
// - events.cpp: new moons, full moons and solar terms around the years;
//   dynamical time to UT with Delta T (delta_t.cpp) and, for the Moon, the
//   tidal correction; then UT+9 h (Japan Standard Time) for every year, the
//   years before Japan had a standard time (1873-1887) included.
// - months.cpp: the month rules, by JST calendar dates only, never
//   instants, and the table's entries.
// - writers.cpp: the generated sources; report.cpp: what it prints.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dates.h"
#include "events.h"
#include "months.h"
#include "report.h"
#include "writers.h"

namespace {

// The years computed unless told otherwise: from the first day of the
// Gregorian calendar in Japan to the end of 2100.
constexpr int DEFAULT_FIRST_YEAR = 1873;
constexpr int DEFAULT_LAST_YEAR = 2100;
constexpr double SECONDS_PER_HALF_DAY = 43200.0;

// Needs a stream. Prints the usage on it.
void print_usage(std::FILE *out)
{
    std::fprintf(out,
                 "usage: make_lunar_table [--years FIRST LAST] [--flat-error SECONDS] [--almanac ALMANAC.cpp]\n"
                 "                        [--kou KOU.cpp] [--times TIMES.cpp] [--minute-edges EDGES]\n"
                 "                        [--events-file EVENTS] TABLE.cpp\n"
                 "       make_lunar_table [--years FIRST LAST] --events\n"
                 "       make_lunar_table --given-format [--years FIRST LAST] TABLE.cpp\n"
                 "       make_lunar_table --help\n"
                 "Computes the old-calendar table (TABLE.cpp) and, with --almanac, the solar\n"
                 "terms and full moons of each month (ALMANAC.cpp), and prints the dates that\n"
                 "could read otherwise within the estimated error.\n"
                 "  --years FIRST LAST     the years to compute (%d to %d; default %d %d)\n"
                 "  --events               print the new, quarter and full moons, solar terms and\n"
                 "                         zassetsu longitudes with their JST times and the TT-UT\n"
                 "                         taken (dT: Delta T, plus the tidal correction for a\n"
                 "                         phase of the Moon), and write nothing\n"
                 "  --events-file EVENTS   with TABLE.cpp, also write those lines to EVENTS\n"
                 "  --flat-error SECONDS   take this error for every event instead of the model\n"
                 "  --almanac ALMANAC.cpp  also write the solar terms and full moons\n"
                 "  --kou KOU.cpp          also write the days of the Sun's 5-degree points\n"
                 "                         between the terms (the 七十二候)\n"
                 "  --times TIMES.cpp      also write the minute of each of the almanac's events\n"
                 "                         and new moons, rounded to the nearest (JST)\n"
                 "  --minute-edges EDGES   also list the events within 2 s of the half minute\n"
                 "  --given-format         write entries without first_day -1, as the given\n"
                 "                         table was; a month that needs it is refused\n"
                 "  --help                 print this and exit\n",
                 EARLIEST_YEAR, LATEST_YEAR, DEFAULT_FIRST_YEAR, DEFAULT_LAST_YEAR);
}

// The command line, read.
struct options {
    int first_year = DEFAULT_FIRST_YEAR;
    int last_year = DEFAULT_LAST_YEAR;
    bool list_events = false;
    bool given_format = false;
    bool help = false;
    error_model model;
    const char *table = nullptr;
    const char *almanac = nullptr;
    const char *kou = nullptr;
    const char *events_file = nullptr;
    const char *times = nullptr;
    const char *minute_edges = nullptr;
};

// Needs a text. Sets `value` and returns true when the whole text is a
// decimal number from `low` to `high`.
bool parse_number(const char *text, double low, double high, double &value)
{
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !(v >= low && v <= high))
        return false;
    value = v;
    return true;
}

// Needs a text. Sets `value` and returns true when the whole text is a year
// the generator can compute.
bool parse_year(const char *text, int &value)
{
    double v;
    if (std::strspn(text, "0123456789") != std::strlen(text) || !parse_number(text, EARLIEST_YEAR, LATEST_YEAR, v))
        return false;
    value = static_cast<int>(v);
    return true;
}

// Needs the arguments. Sets the options and returns true, or returns
// false after naming what is wrong.
bool parse_options(int argc, char **argv, options &o)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        const bool has_value = i + 1 < argc;
        if (std::strcmp(a, "--years") == 0) {
            if (i + 2 >= argc || !parse_year(argv[i + 1], o.first_year) || !parse_year(argv[i + 2], o.last_year) ||
                o.first_year > o.last_year) {
                std::fprintf(stderr,
                             "make_lunar_table: --years needs two years, the first not after the second, from %d "
                             "to %d (Delta T serves %.0f to %.0f, and events are found %.0f days beyond the years)\n",
                             EARLIEST_YEAR, LATEST_YEAR, DELTA_T_FIRST_YEAR, DELTA_T_LAST_YEAR, EVENT_MARGIN_DAYS);
                return false;
            }
            i += 2;
        } else if (std::strcmp(a, "--flat-error") == 0) {
            if (!has_value || !parse_number(argv[i + 1], 0.001, SECONDS_PER_HALF_DAY, o.model.flat_seconds)) {
                std::fprintf(stderr, "make_lunar_table: --flat-error needs seconds, above 0 and up to 43200\n");
                return false;
            }
            ++i;
        } else if (std::strcmp(a, "--almanac") == 0 && has_value && o.almanac == nullptr) {
            o.almanac = argv[++i];
        } else if (std::strcmp(a, "--kou") == 0 && has_value && o.kou == nullptr) {
            o.kou = argv[++i];
        } else if (std::strcmp(a, "--events-file") == 0 && has_value && o.events_file == nullptr) {
            o.events_file = argv[++i];
        } else if (std::strcmp(a, "--times") == 0 && has_value && o.times == nullptr) {
            o.times = argv[++i];
        } else if (std::strcmp(a, "--minute-edges") == 0 && has_value && o.minute_edges == nullptr) {
            o.minute_edges = argv[++i];
        } else if (std::strcmp(a, "--events") == 0) {
            o.list_events = true;
        } else if (std::strcmp(a, "--given-format") == 0) {
            o.given_format = true;
        } else if (std::strcmp(a, "--help") == 0) {
            o.help = true;
        } else if (a[0] != '-' && o.table == nullptr) {
            o.table = a;
        } else {
            std::fprintf(stderr, "make_lunar_table: unexpected argument '%s'\n", a);
            return false;
        }
    }
    if (o.help)
        return true;
    if (o.list_events == (o.table != nullptr)) {
        std::fprintf(stderr, "make_lunar_table: give either TABLE.cpp or --events\n");
        return false;
    }
    if (o.list_events && (o.almanac != nullptr || o.kou != nullptr || o.events_file != nullptr ||
                          o.times != nullptr || o.minute_edges != nullptr || o.given_format)) {
        std::fprintf(stderr, "make_lunar_table: --events writes nothing\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    options o;
    if (!parse_options(argc, argv, o)) {
        print_usage(stderr);
        return 2;
    }
    if (o.help) {
        print_usage(stdout);
        return 0;
    }

    const long first = day_number_of(o.first_year, 1, 1);
    const long last = day_number_of(o.last_year, 12, 31);
    const event_lists events = find_events(first, last);
    if (o.list_events) {
        const std::string text = events_text(events, first, last);
        std::fputs(text.c_str(), stdout);
        if (std::fflush(stdout) == 0 && !std::ferror(stdout))
            return 0;
        std::fprintf(stderr, "make_lunar_table: the events could not be written\n");
        return 1;
    }
    const numbering numbered = months_of(input_of(events));
    if (!numbered.error.empty()) {
        std::fprintf(stderr, "make_lunar_table: %s\n", numbered.error.c_str());
        return 1;
    }
    const std::vector<lunar_reading> days = read_days(numbered.months, first, last);
    if (days.empty()) {
        std::fprintf(stderr, "make_lunar_table: the months found do not cover the years\n");
        return 1;
    }
    const std::vector<lunar_entry> entries = make_entries(days, o.first_year, o.last_year, o.given_format);
    std::vector<almanac_entry> almanac;
    if (o.almanac != nullptr)
        almanac = make_almanac(events, o.first_year, o.last_year);
    std::vector<kou_entry> kou;
    if (o.kou != nullptr)
        kou = make_kou(events, o.first_year, o.last_year);
    if (entries.empty() || (o.almanac != nullptr && almanac.empty()) || (o.kou != nullptr && kou.empty())) {
        std::fprintf(stderr, "make_lunar_table: no table written\n");
        return 1;
    }
    print_uncertain(events, first, last, days, o.model);
    if (!write_file(o.table, table_source(entries, o.first_year, o.last_year)))
        return 1;
    if (o.almanac != nullptr && !write_file(o.almanac, almanac_source(almanac, o.first_year, o.last_year)))
        return 1;
    if (o.kou != nullptr && !write_file(o.kou, kou_source(kou, o.first_year, o.last_year)))
        return 1;
    if (o.events_file != nullptr && !write_file(o.events_file, events_text(events, first, last)))
        return 1;
    if (o.times != nullptr &&
        !write_file(o.times, almanac_times_source(make_almanac_times(events, o.first_year, o.last_year),
                                                  o.first_year, o.last_year)))
        return 1;
    if (o.minute_edges != nullptr && !write_file(o.minute_edges, minute_edges_text(events, first, last)))
        return 1;
    return 0;
}
