// The computed tables (calendar/almanac_table.cpp, calendar/
// lunar_table_extended.cpp) read directly and held against tests/meeus.h,
// which shares no code with their generator: every solar term, full moon and
// new moon of 1873-2100 on its date in Japan Standard Time, each month's
// count of full moons, the old-calendar date of every day, and published
// almanac instants. An event the series puts nearer midnight than its
// margin (the series' accuracy plus Delta T's) is skipped and counted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac.h"
#include "meeus.h"
#include "old_calendar_model.h"

namespace {

// ---- The tables as this test reads them: their names and shape, here only ----

constexpr int FIRST_YEAR = ALMANAC_YEARS.first;
constexpr int LAST_YEAR = ALMANAC_YEARS.last;
static_assert(FIRST_YEAR == 1873 && LAST_YEAR == 2100, "the computed tables' years");
constexpr int MONTHS = 12;

// Needs a month of the tables' years.
const almanac_entry &almanac_month(int year, int month)
{
    return almanac_table[(year - FIRST_YEAR) * MONTHS + month - 1];
}

struct table_date {
    int month; // 1-12
    int day;
    bool leap;
};

// Needs a date of the tables' years.
table_date table_old_date(int year, int month, int day)
{
    const lunar_reading r = read_entry(lunar_table[(year - FIRST_YEAR) * MONTHS + month - 1], day);
    return r.month > LEAP_OFFSET ? table_date{r.month - LEAP_OFFSET, r.day, true} : table_date{r.month, r.day, false};
}

// ---- Helpers ----

using old_calendar_model::day_range;
using old_calendar_model::day_range_of;

const long FIRST_DAY = meeus::day_number(FIRST_YEAR, 1, 1);
const long LAST_DAY = meeus::day_number(LAST_YEAR, 12, 31);

bool in_tables(long jdn)
{
    return jdn >= FIRST_DAY && jdn <= LAST_DAY;
}

int month_index(meeus::date d)
{
    return (d.year - FIRST_YEAR) * MONTHS + d.month - 1;
}

std::string date_text(meeus::date d)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

// "2033-12-21 22:45:10 JST".
std::string jst_text(double jd_ut)
{
    const double jst = jd_ut + 0.5 + meeus::JST_HOURS / meeus::HOURS_PER_DAY;
    const long seconds = std::lround((jst - std::floor(jst)) * meeus::SECONDS_PER_DAY);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %02ld:%02ld:%02ld JST",
                  date_text(meeus::date_of_day_number(meeus::jst_day_number(jd_ut))).c_str(), seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return buffer;
}

// The disagreements of a walk, the first few of them spelled out, and how
// many events it checked and skipped as too near midnight.
struct tally {
    long checked = 0;
    long skipped = 0;
    long faults = 0;
    std::string shown;
    void fault(const std::string &what)
    {
        constexpr long SHOWN = 10;
        if (faults++ < SHOWN)
            shown += what + "\n";
    }
    void report(const char *what) const
    {
        std::printf("%s: %ld checked, %ld skipped within the margin of midnight\n", what, checked, skipped);
    }
};

// A walk that checks nothing, or skips much, has lost its margin.
void expect_a_real_walk(const tally &t, long at_least)
{
    constexpr long SKIPPED_AT_MOST_ONE_IN = 20;
    EXPECT_EQ(t.faults, 0) << t.shown;
    EXPECT_GE(t.checked, at_least);
    EXPECT_LT(t.skipped * SKIPPED_AT_MOST_ONE_IN, t.checked);
}

// The lunations whose phases can fall in the tables' years.
const int FIRST_LUNATION = meeus::lunation_near(meeus::julian_day(FIRST_YEAR, 1, 1)) - 1;
const int LAST_LUNATION = meeus::lunation_near(meeus::julian_day(LAST_YEAR + 1, 1, 1)) + 1;

// The days of the tables' years on which the series allows a phase: one
// flag a day, set by mark_phase().
struct possible_days {
    std::vector<bool> flags = std::vector<bool>(static_cast<std::size_t>(LAST_DAY - FIRST_DAY + 1), false);
    bool has(long day) const
    {
        return flags[static_cast<std::size_t>(day - FIRST_DAY)];
    }
};

struct phase_event {
    double jd; // UT
    day_range days;
};

// Needs a lunation and a phase. Returns its instant and the dates the
// series allows for it, and marks those in the tables' years in `possible`.
phase_event mark_phase(int lunation, meeus::phase which, possible_days &possible)
{
    const double jd = meeus::moon_phase_ut(lunation, which);
    const day_range days = day_range_of(jd, old_calendar_model::moon_margin(jd));
    for (long day = days.lo; day <= days.hi; ++day)
        if (in_tables(day))
            possible.flags[static_cast<std::size_t>(day - FIRST_DAY)] = true;
    return {jd, days};
}

// ---- The almanac table ----

TEST(AlmanacSeriesTest, EverySolarTermOnItsDay)
{
    tally t;
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        for (int term = 0; term < meeus::TERM_COUNT; ++term) {
            const double jd = meeus::solar_term(year, term);
            if (meeus::seconds_from_jst_midnight(jd) < old_calendar_model::sun_margin(jd)) {
                ++t.skipped;
                continue;
            }
            ++t.checked;
            const meeus::date d = meeus::date_of_day_number(meeus::jst_day_number(jd));
            const int month = term / 2 + 1;
            const almanac_entry &entry = almanac_month(year, month);
            const int table_day = term % 2 == 0 ? entry.first_term_day : entry.second_term_day;
            if (d.year != year || d.month != month || d.day != table_day)
                t.fault("term " + std::to_string(term) + " of " + std::to_string(year) + ": series " +
                        jst_text(jd) + ", table day " + std::to_string(table_day));
        }
    t.report("solar terms");
    expect_a_real_walk(t, 5000);
}

// Every full moon on its day, no full moon in the table that the series
// does not have, and one or two in each month as the series counts them.
TEST(AlmanacSeriesTest, EveryFullMoonOnItsDayAndEachMonthsCount)
{
    constexpr int MONTH_COUNT = (LAST_YEAR - FIRST_YEAR + 1) * MONTHS;
    std::vector<int> count(MONTH_COUNT, 0);
    std::vector<bool> count_known(MONTH_COUNT, true);
    possible_days may_be_full;
    tally t;
    for (int k = FIRST_LUNATION; k <= LAST_LUNATION; ++k) {
        const phase_event event = mark_phase(k, meeus::FULL_MOON, may_be_full);
        const double jd = event.jd;
        const day_range days = event.days;
        const meeus::date nominal = meeus::date_of_day_number(days.nominal);
        if (!in_tables(days.nominal))
            continue;
        ++count[static_cast<std::size_t>(month_index(nominal))];
        if (days.lo != days.hi) {
            ++t.skipped;
            // Either side of a month's end, it leaves both months' counts open.
            for (long day : {days.lo, days.hi})
                if (in_tables(day))
                    count_known[static_cast<std::size_t>(month_index(meeus::date_of_day_number(day)))] = false;
            continue;
        }
        ++t.checked;
        const almanac_entry &entry = almanac_month(nominal.year, nominal.month);
        if (entry.full_moon_day != nominal.day && entry.second_full_moon_day != nominal.day)
            t.fault("full moon " + jst_text(jd) + ": table days " + std::to_string(entry.full_moon_day) + ", " +
                    std::to_string(entry.second_full_moon_day));
    }

    long months_with_two = 0;
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        for (int month = 1; month <= MONTHS; ++month) {
            const almanac_entry &entry = almanac_month(year, month);
            const std::size_t i = static_cast<std::size_t>(month_index({year, month, 1}));
            const int table_count = (entry.full_moon_day != 0) + (entry.second_full_moon_day != 0);
            const std::string name = std::to_string(year) + "-" + std::to_string(month);
            if (count_known[i] && table_count != count[i])
                t.fault(name + ": " + std::to_string(table_count) + " full moons in the table, " +
                        std::to_string(count[i]) + " in the series");
            if (entry.second_full_moon_day != 0 && !(entry.full_moon_day != 0 && entry.full_moon_day < entry.second_full_moon_day))
                t.fault(name + ": a second full moon without an earlier first");
            for (int day : {entry.full_moon_day, entry.second_full_moon_day})
                if (day != 0 && !may_be_full.has(meeus::day_number(year, month, day)))
                    t.fault(name + "-" + std::to_string(day) + ": a full moon in the table, none in the series");
            months_with_two += count[i] == 2;
        }
    t.report("full moons");
    std::printf("months with two full moons in the series: %ld\n", months_with_two);
    expect_a_real_walk(t, 2500);
    // About one month in 33: the walk would not see a dropped second one without them.
    EXPECT_GT(months_with_two, 50);
}

// Every quarter moon of the series on its day in the table (one of the
// month's two slots), away from the series' margin of midnight.
TEST(AlmanacSeriesTest, EveryQuarterMoonOnItsDay)
{
    possible_days unused;
    tally t;
    for (int k = FIRST_LUNATION; k <= LAST_LUNATION; ++k)
        for (meeus::phase which : {meeus::FIRST_QUARTER, meeus::LAST_QUARTER}) {
            const phase_event event = mark_phase(k, which, unused);
            if (!in_tables(event.days.nominal))
                continue;
            if (event.days.lo != event.days.hi) {
                ++t.skipped;
                continue;
            }
            ++t.checked;
            const meeus::date d = meeus::date_of_day_number(event.days.nominal);
            const almanac_entry &entry = almanac_month(d.year, d.month);
            const bool first = which == meeus::FIRST_QUARTER;
            const int a = first ? entry.first_quarter_day : entry.last_quarter_day;
            const int b = first ? entry.second_first_quarter_day : entry.second_last_quarter_day;
            if (a != d.day && b != d.day)
                t.fault(std::string(first ? "first" : "last") + " quarter " + jst_text(event.jd) + ": table days " +
                        std::to_string(a) + ", " + std::to_string(b));
        }
    t.report("quarter moons");
    expect_a_real_walk(t, 5500);
}

// Every day the Sun reaches a longitude of the 雑節 (入梅 80, 半夏生 100, the
// 土用 27, 117, 207, 297) by the series, on its day in the table, away from
// the series' margin of midnight.
TEST(AlmanacSeriesTest, EverySolarMarkOnItsDay)
{
    struct mark {
        double longitude;
        int month;
        bool second; // July's 117 degrees is its second slot
        int guess_day;
    };
    const mark marks[] = {{297, 1, false, 17}, {27, 4, false, 17}, {80, 6, false, 11},
                          {100, 7, false, 2},  {117, 7, true, 20}, {207, 10, false, 20}};
    tally t;
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        for (const mark &m : marks) {
            const double jde = meeus::sun_reaches(m.longitude, meeus::julian_day(year, m.month, m.guess_day));
            const double jd = meeus::universal_time(jde);
            if (meeus::seconds_from_jst_midnight(jd) < old_calendar_model::sun_margin(jd)) {
                ++t.skipped;
                continue;
            }
            ++t.checked;
            const meeus::date d = meeus::date_of_day_number(meeus::jst_day_number(jd));
            const almanac_entry &entry = almanac_month(year, m.month);
            const int table_day = m.second ? entry.second_solar_mark_day : entry.solar_mark_day;
            if (d.year != year || d.month != m.month || d.day != table_day)
                t.fault(std::to_string(m.longitude) + " degrees in " + std::to_string(year) + ": series " +
                        jst_text(jd) + ", table day " + std::to_string(table_day));
        }
    t.report("solar marks");
    expect_a_real_walk(t, 1300);
}

// Every equinox's side of noon JST as the table keeps it for the 社日, away
// from the series' margin of noon and of midnight.
TEST(AlmanacSeriesTest, EveryEquinoxOnItsSideOfNoon)
{
    constexpr double HALF_DAY = meeus::SECONDS_PER_DAY / 2;
    tally t;
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        for (int month : {3, 9}) {
            const double jd = meeus::solar_term(year, month == 3 ? 5 : 17);
            const double jst = jd + 0.5 + meeus::JST_HOURS / meeus::HOURS_PER_DAY;
            const double of_day = (jst - std::floor(jst)) * meeus::SECONDS_PER_DAY;
            // Near midnight the equinox's own day, of which the flag speaks, is in doubt.
            const double margin = old_calendar_model::sun_margin(jd);
            if (std::fabs(of_day - HALF_DAY) < margin || meeus::seconds_from_jst_midnight(jd) < margin) {
                ++t.skipped;
                continue;
            }
            ++t.checked;
            const bool before = of_day < HALF_DAY;
            if ((almanac_month(year, month).equinox_before_noon != 0) != before)
                t.fault("equinox " + jst_text(jd) + ": the table's flag " +
                        std::to_string(almanac_month(year, month).equinox_before_noon));
        }
    t.report("equinoxes by noon (and midnight)");
    expect_a_real_walk(t, 430);
}

// Two full moons, in January and in March 2018, and none in February
// (US Naval Observatory phases: 01-02 02:24, 01-31 13:27, 03-02 00:51,
// 03-31 12:37 UT).
TEST(AlmanacSeriesTest, TheTwoFullMoonMonthsOf2018)
{
    EXPECT_EQ(almanac_month(2018, 1).full_moon_day, 2);
    EXPECT_EQ(almanac_month(2018, 1).second_full_moon_day, 31);
    EXPECT_EQ(almanac_month(2018, 2).full_moon_day, 0);
    EXPECT_EQ(almanac_month(2018, 2).second_full_moon_day, 0);
    EXPECT_EQ(almanac_month(2018, 3).full_moon_day, 2);
    EXPECT_EQ(almanac_month(2018, 3).second_full_moon_day, 31);
}

// ---- The lunar table ----

// The days with lunar day 1 are the new moons' days, both ways.
TEST(AlmanacSeriesTest, EveryNewMoonBeginsAMonth)
{
    possible_days may_be_new;
    tally t;
    for (int k = FIRST_LUNATION; k <= LAST_LUNATION; ++k) {
        const phase_event event = mark_phase(k, meeus::NEW_MOON, may_be_new);
        const double jd = event.jd;
        const day_range days = event.days;
        if (!in_tables(days.nominal))
            continue;
        if (days.lo != days.hi) {
            ++t.skipped;
            continue;
        }
        ++t.checked;
        const meeus::date d = meeus::date_of_day_number(days.nominal);
        const table_date table = table_old_date(d.year, d.month, d.day);
        if (table.day != 1)
            t.fault("new moon " + jst_text(jd) + ": table day " + std::to_string(table.day));
    }
    for (long day = FIRST_DAY; day <= LAST_DAY; ++day) {
        const meeus::date d = meeus::date_of_day_number(day);
        if (table_old_date(d.year, d.month, d.day).day == 1 && !may_be_new.has(day))
            t.fault(date_text(d) + ": lunar day 1 in the table, no new moon in the series");
    }
    t.report("new moons");
    expect_a_real_walk(t, 2500);
}

// Every day's old-calendar date, as tests/old_calendar_model.h builds it
// from the series, wherever the model can decide it.
TEST(AlmanacSeriesTest, EveryOldCalendarDateAsTheModelBuildsIt)
{
    tally t;
    for (int year = FIRST_YEAR - 1; year <= LAST_YEAR; ++year) {
        const old_calendar_model::span s = old_calendar_model::make_span(year);
        for (long day = s.start[0].nominal; day < s.start[s.months].nominal; ++day) {
            if (!in_tables(day))
                continue;
            const old_calendar_model::reading model = old_calendar_model::read_span(s, day);
            if (!model.decided) {
                ++t.skipped;
                continue;
            }
            ++t.checked;
            const meeus::date d = meeus::date_of_day_number(day);
            const table_date table = table_old_date(d.year, d.month, d.day);
            if (table.month != model.month || table.day != model.day || table.leap != model.leap)
                t.fault(date_text(d) + ": table " + (table.leap ? "leap " : "") + std::to_string(table.month) + "-" +
                        std::to_string(table.day) + ", model " + (model.leap ? "leap " : "") +
                        std::to_string(model.month) + "-" + std::to_string(model.day));
        }
    }
    t.report("old-calendar days");
    expect_a_real_walk(t, 80000);
}

// ---- Published instants ----

// Almanac instants, to the minute: the table's day, and the series within
// its accuracy (plus the minute's rounding) of the published time.
TEST(AlmanacSeriesTest, PublishedInstants)
{
    enum kind { TERM, FULL, NEW };
    struct published {
        const char *what;
        kind event;
        int term; // for a TERM: 0 (小寒) .. 23 (冬至)
        int year, month, day, hour, minute; // JST
    };
    constexpr int SPRING_EQUINOX = 5, RISSHUN = 2, SHOSHO = 15, WINTER_SOLSTICE = 23;
    // The 2000 equinox is 07:35 UT; the others as the National Astronomical
    // Observatory of Japan's almanac gives them.
    constexpr published PUBLISHED[] = {
        {"2000 March equinox", TERM, SPRING_EQUINOX, 2000, 3, 20, 16, 35},
        {"2021 立春", TERM, RISSHUN, 2021, 2, 3, 23, 59},
        {"2025 処暑", TERM, SHOSHO, 2025, 8, 23, 5, 34},
        {"2033 冬至", TERM, WINTER_SOLSTICE, 2033, 12, 21, 22, 45},
        {"2018-01-02 full moon", FULL, 0, 2018, 1, 2, 11, 24},
        {"2018-01-31 full moon", FULL, 0, 2018, 1, 31, 22, 27},
        {"2026-12-24 full moon", FULL, 0, 2026, 12, 24, 10, 28},
        {"2017-02-26 new moon", NEW, 0, 2017, 2, 26, 23, 58},
        {"2025-08-23 new moon", NEW, 0, 2025, 8, 23, 15, 6},
        {"2033-12-22 new moon", NEW, 0, 2033, 12, 22, 3, 46},
    };
    constexpr double MINUTE = 60.0;
    for (const published &p : PUBLISHED) {
        const double jd = meeus::julian_day(p.year, p.month, p.day) +
                          (p.hour - meeus::JST_HOURS + p.minute / MINUTE) / meeus::HOURS_PER_DAY;
        double series = 0.0;
        double accuracy = MINUTE + meeus::delta_t_uncertainty(meeus::decimal_year(jd));
        if (p.event == TERM) {
            series = meeus::solar_term(p.year, p.term);
            accuracy += meeus::SUN_INSTANT_ACCURACY;
            const almanac_entry &entry = almanac_month(p.year, p.month);
            EXPECT_EQ(p.term % 2 == 0 ? entry.first_term_day : entry.second_term_day, p.day) << p.what;
        } else if (p.event == FULL) {
            series = meeus::moon_phase_ut(meeus::lunation_near(jd - meeus::MEAN_LUNATION / 2), meeus::FULL_MOON);
            accuracy += meeus::MOON_INSTANT_ACCURACY;
            const almanac_entry &entry = almanac_month(p.year, p.month);
            EXPECT_TRUE(entry.full_moon_day == p.day || entry.second_full_moon_day == p.day) << p.what;
        } else {
            series = meeus::moon_phase_ut(meeus::lunation_near(jd), meeus::NEW_MOON);
            accuracy += meeus::MOON_INSTANT_ACCURACY;
            EXPECT_EQ(table_old_date(p.year, p.month, p.day).day, 1) << p.what;
        }
        EXPECT_LE(std::fabs(series - jd) * meeus::SECONDS_PER_DAY, accuracy)
            << p.what << ": the series gives " << jst_text(series);
    }
}

// The 2033 problem as the calendar makers settled it: the month beginning
// with the new moon after the solstice is a leap 11th month.
TEST(AlmanacSeriesTest, TheLeapEleventhMonthOf2033)
{
    const table_date first = table_old_date(2033, 12, 22);
    EXPECT_TRUE(first.leap);
    EXPECT_EQ(first.month, 11);
    EXPECT_EQ(first.day, 1);
    const table_date before = table_old_date(2033, 12, 21);
    EXPECT_FALSE(before.leap);
    EXPECT_EQ(before.month, 11);
}

} // namespace
