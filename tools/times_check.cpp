// times_check: the minutes of the almanac's events that the program carries
// (calendar/almanac_times_table.cpp) against DE431, and against the minutes
// the national almanac printed. A development tool and a test: it links the
// Swiss Ephemeris (AGPL), which nothing that ships ever does.
//
//   times_check EPHE_DIR EDGES [--published MINUTES.tsv]
//       every solar term, 雑節 longitude and new, quarter and full moon of
//       1873-2100 in the table: DE431's instant (apparent longitudes of date,
//       Debian's libswe-dev and swe-data), brought to UT with the generator's
//       own ΔT (tools/delta_t.cpp) and rounded to the nearest minute of JST,
//       must be the table's minute, unless the event is one of EDGES (the
//       generator's list of instants within 2 s of the half minute,
//       doc/minute_edges.txt); and every listed event must lie near the half
//       minute by DE431 too. With --published, the almanac's minutes
//       (tests/data/rekiyou_minutes.tsv) must be the table's, the listed
//       edges aside, and DE431's instants must show which rule the almanac
//       follows: rounding to the nearest minute explains every minute printed
//       away from the half minute, truncation fails hundreds.
//
// Exits 1 after naming each event that fails, 2 on a usage error.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "almanac.h"
#include "astronomy.h"
#include "delta_t.h"

// Last: it defines macros (DEG among them) that our headers' names are.
#include <swephexp.h>

namespace {

constexpr double JD_OF_DAY_ZERO = 2440587.5; // 1970-01-01 00:00 UT
constexpr double JST_DAYS = 9.0 / 24.0;
constexpr double SECONDS_PER_MINUTE = 60.0;
constexpr double HALF_MINUTE = 30.0;
constexpr double MINUTES_PER_DAY = 1440.0;
// The generator lists an instant within 2 s of the half minute by its own
// reckoning; its terms lie within 0.41 s of DE431's, its phases 0.07 s: a
// listed instant lies within this of the half minute by DE431.
constexpr double LISTED_WITHIN = 2.5;
// An instant is matched to a listed one this close.
constexpr double SAME_INSTANT = 3.0;

// Needs an instant in TT and a body. Returns its apparent longitude of
// date from the Swiss Ephemeris' files; exits when they are not read.
double swe_longitude(double jde, int body)
{
    double x[6];
    char error[AS_MAXCH];
    const int32 got = swe_calc(jde, body, SEFLG_SWIEPH, x, error);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "times_check: the DE431 files are not read (%s)\n", error);
        std::exit(EXIT_FAILURE);
    }
    return x[0];
}

// What an event is an instant of: the Sun's longitude (degrees), or the
// Moon's lead over the Sun.
struct target {
    bool lunar;
    double degrees;
};

// Needs a UT. Returns ΔT there, in days, as the generator takes it.
double delta_t_days(double jd_ut)
{
    return delta_t(decimal_year(jd_ut)) / SECONDS_PER_DAY;
}

// Needs what an event is and an estimate of its UT. Returns DE431's UT of
// it, by the generator's ΔT.
double de431_ut(target t, double estimate_ut)
{
    const double guess = estimate_ut + delta_t_days(estimate_ut);
    double tt;
    if (t.lunar)
        tt = solve([t](double x) { return wrap180(swe_longitude(x, SE_MOON) - swe_longitude(x, SE_SUN) - t.degrees); },
                   guess, MEAN_PHASE_RATE);
    else
        tt = solve([t](double x) { return wrap180(swe_longitude(x, SE_SUN) - t.degrees); }, guess, MEAN_SOLAR_RATE);
    // ΔT at the instant, which the estimate's differs from by far less.
    return tt - delta_t_days(tt - delta_t_days(tt));
}

// One event of the table: its day number, its minute there and what it is.
struct table_event {
    long day;
    int minute;
    target what;
    const char *name;
};

// Seconds after JST midnight of a day number of a UT.
double jst_seconds_on(long day, double jd_ut)
{
    return (jd_ut + JST_DAYS - (JD_OF_DAY_ZERO + static_cast<double>(day))) * SECONDS_PER_DAY;
}

// Needs seconds after midnight. Returns the minute they round to.
int rounded(double seconds)
{
    return static_cast<int>(std::floor((seconds + HALF_MINUTE) / SECONDS_PER_MINUTE));
}

// Needs seconds after midnight. Returns how far they lie from the half minute.
double from_half_minute(double seconds)
{
    return std::fabs(seconds - SECONDS_PER_MINUTE * std::floor(seconds / SECONDS_PER_MINUTE) - HALF_MINUTE);
}

// Needs a day number and a minute there. Returns the UT.
double ut_of(long day, int minute)
{
    return JD_OF_DAY_ZERO + static_cast<double>(day) + minute / MINUTES_PER_DAY - JST_DAYS;
}

// The 雑節 longitudes of each month, the table's order (almanac.h).
constexpr double MONTH_MARKS[12][2] = {{297, -1}, {-1, -1}, {-1, -1}, {27, -1}, {-1, -1}, {80, -1},
                                       {100, 117}, {-1, -1}, {-1, -1}, {207, -1}, {-1, -1}, {-1, -1}};

// Returns every event the table holds, in month order.
std::vector<table_event> table_events()
{
    std::vector<table_event> events;
    for (int y = ALMANAC_YEARS.first; y <= ALMANAC_YEARS.last; ++y)
        for (int m = 1; m <= MONTHS_PER_YEAR; ++m) {
            const std::size_t i = static_cast<std::size_t>((y - ALMANAC_YEARS.first) * MONTHS_PER_YEAR + m - 1);
            const almanac_entry &d = almanac_table[i];
            const almanac_minutes &t = almanac_minutes_table[i];
            const long first = days_from_civil(y, m, 1) - 1;
            const double term = std::fmod(285.0 + 30.0 * (m - 1), 360.0);
            const auto add = [&](int day, int minute, target what, const char *name) {
                if (day != 0)
                    events.push_back({first + day, minute, what, name});
            };
            add(d.first_term_day, t.first_term, {false, term}, "term");
            add(d.second_term_day, t.second_term, {false, std::fmod(term + 15.0, 360.0)}, "term");
            add(d.full_moon_day, t.full_moon, {true, 180}, "full moon");
            add(d.second_full_moon_day, t.second_full_moon, {true, 180}, "full moon");
            add(d.first_quarter_day, t.first_quarter, {true, 90}, "上弦");
            add(d.second_first_quarter_day, t.second_first_quarter, {true, 90}, "上弦");
            add(d.last_quarter_day, t.last_quarter, {true, 270}, "下弦");
            add(d.second_last_quarter_day, t.second_last_quarter, {true, 270}, "下弦");
            add(d.solar_mark_day, t.solar_mark, {false, MONTH_MARKS[m - 1][0]}, "雑節");
            add(d.second_solar_mark_day, t.second_solar_mark, {false, MONTH_MARKS[m - 1][1]}, "雑節");
            add(t.new_moon_day, t.new_moon, {true, 0}, "new moon");
            add(t.second_new_moon_day, t.second_new_moon, {true, 0}, "new moon");
        }
    return events;
}

// Needs a date written YYYY-MM-DD. Returns its day number, or false.
bool day_of_text(const char *text, long &day)
{
    int y, m, d;
    if (std::sscanf(text, "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    day = days_from_civil(y, m, d);
    return true;
}

// The listed instants: JST seconds from day zero.
std::vector<double> read_edges(const char *path)
{
    std::vector<double> edges;
    std::FILE *in = std::fopen(path, "r");
    if (in == nullptr) {
        std::fprintf(stderr, "times_check: %s: %s\n", path, std::strerror(errno));
        std::exit(2);
    }
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        long day;
        int h, m;
        double s;
        if (!day_of_text(line, day) || std::sscanf(line + 11, "%2d:%2d:%lf", &h, &m, &s) != 3) {
            std::fprintf(stderr, "times_check: %s: not an instant: %s", path, line);
            std::exit(2);
        }
        edges.push_back(static_cast<double>(day) * SECONDS_PER_DAY + h * 3600.0 + m * SECONDS_PER_MINUTE + s);
    }
    std::fclose(in);
    return edges;
}

// Needs the list and an instant (JST seconds from day zero). True when listed.
bool listed(const std::vector<double> &edges, double at)
{
    for (double e : edges)
        if (std::fabs(e - at) < SAME_INSTANT)
            return true;
    return false;
}

// The table against DE431. Returns the failures.
int check_table(const std::vector<double> &edges)
{
    int failures = 0, events = 0, near_edge = 0, disagree = 0;
    std::vector<bool> matched(edges.size(), false);
    for (const table_event &e : table_events()) {
        ++events;
        const double seconds = jst_seconds_on(e.day, de431_ut(e.what, ut_of(e.day, e.minute)));
        const double at = static_cast<double>(e.day) * SECONDS_PER_DAY + seconds;
        const bool is_listed = listed(edges, at);
        near_edge += is_listed ? 1 : 0;
        for (std::size_t i = 0; i < edges.size(); ++i)
            matched[i] = matched[i] || std::fabs(edges[i] - at) < SAME_INSTANT;
        if (rounded(seconds) != e.minute) {
            ++disagree;
            if (!is_listed) {
                const civil c = civil_from_days(e.day);
                std::fprintf(stderr, "times_check: %04d-%02d-%02d %s %.0f: table %02d:%02d, DE431 %.1f s after midnight\n",
                             c.year, c.month, c.day, e.name, e.what.degrees, e.minute / 60, e.minute % 60, seconds);
                ++failures;
            }
        }
        if (is_listed && from_half_minute(seconds) > LISTED_WITHIN) {
            const civil c = civil_from_days(e.day);
            std::fprintf(stderr, "times_check: %04d-%02d-%02d %s listed, but DE431 is %.2f s from the half minute\n",
                         c.year, c.month, c.day, e.name, from_half_minute(seconds));
            ++failures;
        }
    }
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (!matched[i]) {
            std::fprintf(stderr, "times_check: listed instant %.1f s is no event of the table\n", edges[i]);
            ++failures;
        }
    std::printf("%d events of 1873-2100: %d listed near the half minute; %d minutes other than DE431's, %d of them "
                "not listed\n",
                events, near_edge, disagree, failures);
    return failures;
}

// The 24 terms' names from 小寒 (285 degrees).
constexpr const char *TERM_NAMES[24] = {"小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨",
                                        "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑",
                                        "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

// Needs an event's name as the almanac prints it. Sets what it is and
// whether it is the Moon's; false for a name it does not know.
bool target_of(const std::string &name, target &t)
{
    const struct {
        const char *name;
        target what;
    } named[] = {{"朔", {true, 0}},        {"上弦", {true, 90}},       {"望", {true, 180}},
                 {"下弦", {true, 270}},    {"入梅", {false, 80}},      {"半夏生", {false, 100}},
                 {"土用入り(297°)", {false, 297}}, {"土用入り(27°)", {false, 27}},
                 {"土用入り(117°)", {false, 117}}, {"土用入り(207°)", {false, 207}}};
    for (const auto &n : named)
        if (name == n.name) {
            t = n.what;
            return true;
        }
    for (int i = 0; i < 24; ++i)
        if (name == TERM_NAMES[i]) {
            t = {false, std::fmod(285.0 + 15.0 * i, 360.0)};
            return true;
        }
    return false;
}

// The almanac's printed minutes against the table, and the rounding rule
// against DE431. Returns the failures.
int check_published(const char *path, const std::vector<double> &edges)
{
    std::FILE *in = std::fopen(path, "r");
    if (in == nullptr) {
        std::fprintf(stderr, "times_check: %s: %s\n", path, std::strerror(errno));
        std::exit(2);
    }
    int failures = 0, rows = 0, away = 0, rounded_ok = 0, truncated_wrong = 0, edge_rows = 0;
    char line[512];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        if (line[0] == '#' || line[0] == '\n')
            continue;
        char year[8], name[64], date[16], clock[8];
        if (std::sscanf(line, "%7[^\t]\t%63[^\t]\t%15[^\t]\t%7[^\t\n]", year, name, date, clock) != 4) {
            std::fprintf(stderr, "times_check: %s: not a row: %s", path, line);
            std::exit(2);
        }
        long day;
        int h, m;
        target what{};
        if (!day_of_text(date, day) || std::sscanf(clock, "%2d:%2d", &h, &m) != 2 || !target_of(name, what)) {
            std::fprintf(stderr, "times_check: %s: not a row: %s", path, line);
            std::exit(2);
        }
        ++rows;
        const int printed = h * 60 + m;
        int y, mo, d;
        std::sscanf(date, "%4d-%2d-%2d", &y, &mo, &d);
        const day_minutes table = minutes_on(y, mo, d);
        const day_marks marks = marks_on(y, mo, d);
        const int minute = what.lunar ? table.moon : table.term;
        // The day holds the event named: its term, its phase.
        const bool term_named = !what.lunar && std::fmod(what.degrees, 15.0) == 0.0;
        const bool kind_ok =
            !what.lunar ? (term_named ? marks.term >= 0 : marks.term < 0)
            : what.degrees == 180 ? marks.full_moon
            : what.degrees == 90  ? marks.quarter == FIRST_QUARTER
            : what.degrees == 270 ? marks.quarter == LAST_QUARTER
                                  : (!marks.full_moon && marks.quarter == NO_QUARTER);
        const double seconds = jst_seconds_on(day, de431_ut(what, ut_of(day, printed)));
        const bool is_listed = listed(edges, static_cast<double>(day) * SECONDS_PER_DAY + seconds);
        if (!kind_ok || minute < 0 || (minute != printed && !is_listed)) {
            std::fprintf(stderr, "times_check: %s %s %s: printed %s, table %02d:%02d%s\n", year, name, date, clock,
                         minute / 60, minute % 60, kind_ok ? "" : ", not that event's day");
            ++failures;
        }
        // Which rule: away from the half minute, by DE431.
        if (from_half_minute(seconds) <= LISTED_WITHIN) {
            ++edge_rows;
            continue;
        }
        ++away;
        const int truncated = static_cast<int>(std::floor(seconds / SECONDS_PER_MINUTE));
        rounded_ok += rounded(seconds) == printed ? 1 : 0;
        truncated_wrong += truncated != printed ? 1 : 0;
    }
    std::fclose(in);
    std::printf("%d published minutes: %d away from the half minute, of which rounded %d, truncated %d wrong;"
                " %d near it\n",
                rows, away, rounded_ok, truncated_wrong, edge_rows);
    if (rounded_ok != away) {
        std::fprintf(stderr, "times_check: the almanac's minutes are not DE431's rounded\n");
        ++failures;
    }
    // Rounding and truncation differ on every instant of :30 to :59: about
    // half of them. The rule is told only if truncation fails that often.
    if (truncated_wrong * 3 < away) {
        std::fprintf(stderr, "times_check: the minutes do not tell rounding from truncation\n");
        ++failures;
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--published") == 0)) {
        std::fprintf(stderr, "usage: times_check EPHE_DIR EDGES [--published MINUTES.tsv]\n");
        return 2;
    }
    swe_set_ephe_path(argv[1]);
    const std::vector<double> edges = read_edges(argv[2]);
    int failures = check_table(edges);
    if (argc == 5)
        failures += check_published(argv[4], edges);
    swe_close();
    return failures == 0 ? 0 : 1;
}
