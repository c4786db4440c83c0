// The lunar month table and the conversion to the old calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "calendar.h"
#include "test_dates.h"

namespace {

struct lunar_date {
    int month;
    int day;
    int leap;
};

lunar_date convert(civil_date date)
{
    year = date.year;
    month = date.month;
    day = date.day;
    to_lunar();
    return {lunar_month, lunar_day, leap};
}

struct conversion_case {
    civil_date date;
    int lunar_month;
    int lunar_day;
    int leap;
    int rokuyo;
    int moon;
};

class ConversionTest : public testing::TestWithParam<conversion_case> {};

TEST_P(ConversionTest, GivesTheOldCalendarDate)
{
    const conversion_case &c = GetParam();
    convert(c.date);
    EXPECT_EQ(lunar_month, c.lunar_month);
    EXPECT_EQ(lunar_day, c.lunar_day);
    EXPECT_EQ(leap, c.leap);
    EXPECT_EQ(rokuyo, c.rokuyo);
    EXPECT_EQ(moon_mark(), c.moon);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConversionTest,
    testing::Values(
        // The first day of the table, in the 12th month of the year before.
        conversion_case{{1990, 1, 1}, 12, 5, 0, BUTSUMETSU, MOON_NONE},
        // A leap month beginning inside a Gregorian month.
        conversion_case{{1990, 6, 22}, 5, 30, 0, BUTSUMETSU, MOON_NONE},
        conversion_case{{1990, 6, 23}, 5, 1, 1, TAIAN, MOON_NEW},
        conversion_case{{1990, 6, 24}, 5, 2, 1, SHAKKOU, MOON_NONE},
        // ... and continuing into the next Gregorian month.
        conversion_case{{1990, 7, 1}, 5, 9, 1, SENSHOU, MOON_NONE},
        conversion_case{{1990, 7, 22}, 6, 1, 0, SHAKKOU, MOON_NEW},
        // first_day 0: the 1st closes the month before, the 2nd opens a new one.
        conversion_case{{1997, 9, 30}, 8, 29, 0, SHAKKOU, MOON_NONE},
        conversion_case{{1997, 10, 1}, 8, 30, 0, SENSHOU, MOON_NONE},
        conversion_case{{1997, 10, 2}, 9, 1, 0, SENBU, MOON_NEW},
        conversion_case{{1997, 10, 30}, 9, 29, 0, SENSHOU, MOON_NONE},
        conversion_case{{1997, 10, 31}, 10, 1, 0, BUTSUMETSU, MOON_NEW},
        // start_day 99: no lunar month begins in the whole Gregorian month.
        conversion_case{{1995, 2, 1}, 1, 2, 0, TOMOBIKI, MOON_NONE},
        conversion_case{{1995, 2, 28}, 1, 29, 0, TAIAN, MOON_NONE},
        conversion_case{{1995, 3, 1}, 2, 1, 0, TOMOBIKI, MOON_NEW},
        conversion_case{{2016, 9, 30}, 8, 30, 0, SENSHOU, MOON_NONE},
        // A lunar year beginning on the 1st of a Gregorian month.
        conversion_case{{2003, 1, 31}, 12, 29, 0, BUTSUMETSU, MOON_NONE},
        conversion_case{{2003, 2, 1}, 1, 1, 0, SENSHOU, MOON_NEW},
        conversion_case{{2010, 5, 13}, 3, 30, 0, TOMOBIKI, MOON_NONE},
        conversion_case{{2010, 5, 14}, 4, 1, 0, BUTSUMETSU, MOON_NEW},
        conversion_case{{2010, 6, 1}, 4, 19, 0, BUTSUMETSU, MOON_NONE},
        // The lowest leap month (2nd) and the highest (9th), into the next month.
        conversion_case{{2004, 3, 21}, 2, 1, 1, TOMOBIKI, MOON_NEW},
        conversion_case{{2014, 10, 24}, 9, 1, 1, SENBU, MOON_NEW},
        conversion_case{{2014, 11, 7}, 9, 15, 1, TAIAN, MOON_FULL},
        // The last days of the table.
        conversion_case{{2020, 12, 29}, 11, 15, 0, SENSHOU, MOON_FULL},
        conversion_case{{2020, 12, 31}, 11, 17, 0, SENBU, MOON_NONE}),
    [](const testing::TestParamInfo<conversion_case> &p) { return date_name(p.param.date); });

TEST(ConversionTest, OutsideTheTableSetsNothingButZeros)
{
    for (civil_date date : {civil_date{1989, 12, 31}, civil_date{2021, 1, 1}, civil_date{1990, 13, 1}}) {
        convert({2000, 1, 1});
        convert(date);
        EXPECT_EQ(lunar_month, 0) << date.year << '-' << date.month;
        EXPECT_EQ(lunar_day, 0);
        EXPECT_EQ(leap, 0);
        EXPECT_EQ(rokuyo, 0);
    }
}

TEST(MoonMarkTest, MarksDaysOneAndFifteen)
{
    for (int d = 1; d <= 30; ++d) {
        lunar_day = d;
        const int expected = d == 1 ? MOON_NEW : d == 15 ? MOON_FULL : MOON_NONE;
        EXPECT_EQ(moon_mark(), expected) << "lunar day " << d;
    }
}

int days_in_month(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap_year = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap_year ? 29 : days[m - 1];
}

TEST(LunarTableTest, EveryEntryIsWellFormed)
{
    for (int i = 0; i < LUNAR_ENTRIES; ++i) {
        const lunar_entry &e = lunar_table[i];
        const int y = LUNAR_FIRST_YEAR + i / MONTHS_PER_YEAR;
        const int m = 1 + i % MONTHS_PER_YEAR;
        SCOPED_TRACE(testing::Message() << y << '-' << m);
        EXPECT_GE(e.first_month, 1);
        EXPECT_LE(e.first_month, MONTHS_PER_YEAR + LEAP_OFFSET);
        EXPECT_GE(e.first_day, 0);
        EXPECT_LE(e.first_day, 30);
        if (e.first_day == 0) {
            EXPECT_GE(e.first_month, 2);
            EXPECT_LE(e.first_month, MONTHS_PER_YEAR);
        }
        if (e.start_day == NO_NEW_MONTH) {
            EXPECT_EQ(e.next_month, NO_NEW_MONTH);
        } else {
            EXPECT_GE(e.start_day, 2);
            EXPECT_LE(e.start_day, days_in_month(y, m));
            EXPECT_GE(e.next_month, 1);
            EXPECT_LE(e.next_month, MONTHS_PER_YEAR + LEAP_OFFSET);
        }
    }
}

// Walks every day the table covers: each lunar day follows the one before,
// months have 29 or 30 days, months come in order, and the leap months are
// exactly the known twelve.
TEST(LunarTableTest, EveryDayFollowsTheDayBefore)
{
    const std::set<std::pair<int, int>> known_leaps = {
        {1990, 5}, {1993, 3}, {1995, 8}, {1998, 5}, {2001, 4}, {2004, 2},
        {2006, 7}, {2009, 5}, {2012, 3}, {2014, 9}, {2017, 5}, {2020, 4},
    };
    std::set<std::pair<int, int>> leaps;

    const std::int64_t first = days_from_civil({LUNAR_FIRST_YEAR, 1, 1});
    const std::int64_t last = days_from_civil({LUNAR_LAST_YEAR, 12, 31});
    lunar_date prev = convert({LUNAR_FIRST_YEAR, 1, 1});
    EXPECT_EQ(prev.month, 12);
    EXPECT_EQ(prev.day, 5);
    EXPECT_EQ(prev.leap, 0);
    int walked = 0;
    for (std::int64_t n = first + 1; n <= last; ++n) {
        const civil_date date = civil_from_days(n);
        const lunar_date cur = convert(date);
        SCOPED_TRACE(testing::Message() << date.year << '-' << date.month << '-' << date.day);
        ASSERT_GE(cur.month, 1);
        ASSERT_LE(cur.month, 12);
        ASSERT_EQ(rokuyo, (cur.month + cur.day) % ROKUYO_COUNT);
        if (cur.day != 1) {
            ASSERT_EQ(cur.day, prev.day + 1);
            ASSERT_EQ(cur.month, prev.month);
            ASSERT_EQ(cur.leap, prev.leap);
        } else {
            ASSERT_TRUE(prev.day == 29 || prev.day == 30) << "month of " << prev.day << " days";
            if (cur.leap) {
                ASSERT_EQ(prev.leap, 0);
                ASSERT_EQ(cur.month, prev.month);
                leaps.insert({date.year, cur.month});
            } else {
                ASSERT_EQ(cur.month, prev.month % 12 + 1);
            }
        }
        prev = cur;
        ++walked;
    }
    EXPECT_EQ(walked + 1, 11323); // days from 1990-01-01 to 2020-12-31
    EXPECT_EQ(prev.month, 11);
    EXPECT_EQ(prev.day, 17);
    EXPECT_EQ(leaps, known_leaps);
}

// Instant (Julian Ephemeris Day) of mean-corrected new moon number k, counted
// from the new moon of 2000-01-06, by the standard periodic-term series.
double new_moon_jde(int k)
{
    const double kk = k;
    const double t = kk / 1236.85;
    const double pi = std::acos(-1.0);
    auto rad = [pi](double deg) { return deg * pi / 180.0; };
    const double jde = 2451550.09766 + 29.530588861 * kk + 0.00015437 * t * t - 0.000000150 * t * t * t +
                       0.00000000073 * t * t * t * t;
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    const double m = rad(2.5534 + 29.10535670 * kk - 0.0000014 * t * t - 0.00000011 * t * t * t);
    const double mp = rad(201.5643 + 385.81693528 * kk + 0.0107582 * t * t + 0.00001238 * t * t * t -
                          0.000000058 * t * t * t * t);
    const double f = rad(160.7108 + 390.67050284 * kk - 0.0016118 * t * t - 0.00000227 * t * t * t +
                         0.000000011 * t * t * t * t);
    const double om = rad(124.7746 - 1.56375588 * kk + 0.0020672 * t * t + 0.00000215 * t * t * t);
    using std::sin;
    const double c = -0.40720 * sin(mp) + 0.17241 * e * sin(m) + 0.01608 * sin(2 * mp) + 0.01039 * sin(2 * f) +
                     0.00739 * e * sin(mp - m) - 0.00514 * e * sin(mp + m) + 0.00208 * e * e * sin(2 * m) -
                     0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) + 0.00056 * e * sin(2 * mp + m) -
                     0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) + 0.00038 * e * sin(m - 2 * f) -
                     0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(om) - 0.00007 * sin(mp + 2 * m) +
                     0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) + 0.00003 * sin(mp + m - 2 * f) +
                     0.00003 * sin(2 * mp + 2 * f) - 0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f) -
                     0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
    return jde + c;
}

// The table's months must begin on the Japan Standard Time dates of the
// astronomical new moons. The series is good to well under a minute here,
// and no new moon of these years falls closer than a minute to midnight.
TEST(LunarTableTest, MonthsBeginOnTheNewMoon)
{
    constexpr double JD_UNIX_EPOCH = 2440587.5;
    constexpr double DELTA_T_DAYS = 65.0 / 86400; // TT - UT around 2000
    constexpr double JST_DAYS = 9.0 / 24;
    std::vector<std::int64_t> astronomical;
    const std::int64_t first = days_from_civil({LUNAR_FIRST_YEAR, 1, 1});
    const std::int64_t last = days_from_civil({LUNAR_LAST_YEAR, 12, 31});
    for (int k = -130; k <= 270; ++k) {
        const double local_days = new_moon_jde(k) - DELTA_T_DAYS + JST_DAYS - JD_UNIX_EPOCH;
        const auto date = static_cast<std::int64_t>(std::floor(local_days));
        if (date >= first && date <= last)
            astronomical.push_back(date);
    }
    std::vector<std::int64_t> table;
    for (std::int64_t n = first; n <= last; ++n) {
        if (convert(civil_from_days(n)).day == 1)
            table.push_back(n);
    }
    EXPECT_EQ(table.size(), 383u);
    EXPECT_EQ(table, astronomical);
}

} // namespace
