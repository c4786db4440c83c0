// tests/old_calendar_model.h against published old-calendar facts: dates
// from the almanacs and the leap months of 1990-2020, so that the model the
// listing tests and the table checks lean on is itself held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "old_calendar_model.h"

namespace {

using old_calendar_model::old_calendar_date;
using old_calendar_model::reading;

struct published_date {
    int year, month, day; // Gregorian
    int old_month, old_day;
    bool leap;
};

std::string text(const published_date &p)
{
    return std::to_string(p.year) + "-" + std::to_string(p.month) + "-" + std::to_string(p.day);
}

TEST(OldCalendarModelTest, PublishedDates)
{
    // New Year of 2026 (旧正月) and its eve; the leap months that begin on
    // 1990-06-23, 2023-03-22 and 2033-12-22 (the one the 2033 problem was
    // settled with); 2017-02-26, whose new moon is at 23:58 JST.
    constexpr published_date PUBLISHED[] = {
        {2026, 2, 17, 1, 1, false}, {2026, 2, 16, 12, 29, false}, {1990, 6, 23, 5, 1, true},
        {2023, 3, 22, 2, 1, true},  {2023, 3, 21, 2, 30, false},  {2033, 12, 22, 11, 1, true},
        {2017, 1, 28, 1, 1, false}, {2017, 2, 26, 2, 1, false},
    };
    for (const published_date &p : PUBLISHED) {
        const reading r = old_calendar_date(p.year, p.month, p.day);
        ASSERT_TRUE(r.decided) << text(p);
        EXPECT_EQ(r.month, p.old_month) << text(p);
        EXPECT_EQ(r.day, p.old_day) << text(p);
        EXPECT_EQ(r.leap, p.leap) << text(p);
    }
}

// The leap months that begin in each year of 1990-2020, found by reading
// every day of the year: the published list, and none in the other years.
TEST(OldCalendarModelTest, LeapMonthsOf1990To2020)
{
    struct leap_year {
        int year;
        int leap_month;
    };
    constexpr leap_year LEAP_MONTHS[] = {
        {1990, 5}, {1993, 3}, {1995, 8}, {1998, 5}, {2001, 4}, {2004, 2},
        {2006, 7}, {2009, 5}, {2012, 3}, {2014, 9}, {2017, 5}, {2020, 4},
    };
    constexpr int FIRST = 1990, LAST = 2020;
    long undecided = 0;
    for (int year = FIRST; year <= LAST; ++year) {
        std::vector<int> expected;
        for (const leap_year &l : LEAP_MONTHS)
            if (l.year == year)
                expected.push_back(l.leap_month);
        // A leap month is seen on every decided day of it; it is counted once,
        // by the day it begins on.
        std::vector<int> found;
        long counted_start = 0;
        for (long day = meeus::day_number(year, 1, 1); day <= meeus::day_number(year, 12, 31); ++day) {
            const meeus::date d = meeus::date_of_day_number(day);
            const reading r = old_calendar_date(d.year, d.month, d.day);
            undecided += !r.decided;
            const long start = day - r.day + 1;
            if (r.decided && r.leap && start != counted_start && meeus::date_of_day_number(start).year == year) {
                found.push_back(r.month);
                counted_start = start;
            }
        }
        EXPECT_EQ(found, expected) << year;
    }
    // Only a month whose new moon lies near midnight is in doubt.
    constexpr long AT_MOST_UNDECIDED = 40;
    EXPECT_LE(undecided, AT_MOST_UNDECIDED);
}

// A new moon within the margin of midnight leaves its month undecided (its
// day numbers hang on the month's first day) and the day before, which may
// close the month before or open this one; the months around stay decided.
TEST(OldCalendarModelTest, NewMoonNearMidnightIsLeftUndecided)
{
    // The first of the series' new moons from 1990 on that lies nearer
    // midnight than the margin (2005-12-02 00:01 JST).
    int k = meeus::lunation_near(meeus::julian_day(1990, 1, 1));
    double jd = meeus::moon_phase_ut(k, meeus::NEW_MOON);
    while (meeus::seconds_from_jst_midnight(jd) >= old_calendar_model::moon_margin(jd))
        jd = meeus::moon_phase_ut(++k, meeus::NEW_MOON);
    const meeus::date nominal = meeus::date_of_day_number(meeus::jst_day_number(jd));
    EXPECT_EQ(nominal.year, 2005);
    EXPECT_EQ(nominal.month, 12);
    EXPECT_EQ(nominal.day, 2);

    const old_calendar_model::day_range days = old_calendar_model::day_range_of(jd, old_calendar_model::moon_margin(jd));
    const long next_new_moon = meeus::jst_day_number(meeus::moon_phase_ut(k + 1, meeus::NEW_MOON));
    const auto decided = [](long day) {
        const meeus::date d = meeus::date_of_day_number(day);
        return old_calendar_date(d.year, d.month, d.day).decided;
    };
    EXPECT_TRUE(decided(days.lo - 1));
    for (long day = days.lo; day < next_new_moon; ++day)
        EXPECT_FALSE(decided(day)) << day;
    EXPECT_TRUE(decided(next_new_moon));
}

// The published dates the model leans on are ones the series cannot
// settle alone, and within the dates it allows.
TEST(OldCalendarModelTest, PublishedTermsAreOnesTheSeriesLeavesOpen)
{
    for (const old_calendar_model::published_term &p : old_calendar_model::PUBLISHED_TERMS) {
        const double jd = meeus::solar_term(p.year, p.term);
        const old_calendar_model::day_range days =
            old_calendar_model::day_range_of(jd, old_calendar_model::sun_margin(jd));
        const long published = meeus::day_number(p.year, p.month, p.day);
        EXPECT_NE(days.lo, days.hi) << p.year << " term " << p.term;
        EXPECT_TRUE(days.lo <= published && published <= days.hi) << p.year << " term " << p.term;
    }
}

} // namespace
