// Delta T of the table generator against the published series it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "delta_t.h"

namespace {

struct sample {
    double year;
    double value;
};

// Needs a Gregorian date. Returns its Modified Julian Date at 0h.
double mjd_of(int y, int m, int d)
{
    // Days from 1 March of year 0, then MJD 0 is 1858-11-17.
    constexpr int MJD_OF_MARCH_YEAR_0 = -678881;
    const int shifted = m <= 2 ? y - 1 : y;
    const int month_from_march = (m + 9) % 12;
    const int days = 365 * shifted + shifted / 4 - shifted / 100 + shifted / 400 + (153 * month_from_march + 2) / 5 + d - 1;
    return static_cast<double>(days + MJD_OF_MARCH_YEAR_0);
}

// Needs a file of the test data. Returns its lines that are not comments.
std::vector<std::string> data_lines(const char *name)
{
    std::ifstream in(std::string(DELTA_T_DATA_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Returns the monthly observations: "year month day value" lines.
std::vector<sample> monthly_series()
{
    std::vector<sample> series;
    for (const std::string &line : data_lines("deltat_monthly.txt")) {
        std::istringstream fields(line);
        int y = 0, m = 0, d = 0;
        double value = 0.0;
        fields >> y >> m >> d >> value;
        series.push_back({delta_t_year_of_mjd(mjd_of(y, m, d)), value});
    }
    return series;
}

// Returns USNO's half-yearly historic values: "year value" lines.
std::vector<sample> historic_series()
{
    std::vector<sample> series;
    for (const std::string &line : data_lines("usno_historic_deltat.txt")) {
        std::istringstream fields(line);
        sample s{};
        fields >> s.year >> s.value;
        series.push_back(s);
    }
    return series;
}

// The instants where one source or piece gives way to the next.
const std::vector<double> &joins()
{
    static const std::vector<double> years = [] {
        std::vector<double> y;
        for (double knot = 1865.0; knot <= 1950.0; knot += 5.0)
            y.push_back(knot);
        for (double knot : {1953.0, 1955.0, 2024.0, DELTA_T_OBSERVED_UNTIL, DELTA_T_PREDICTED_UNTIL})
            y.push_back(knot);
        for (int month = 6; month <= 16; ++month)
            y.push_back(delta_t_year_of_mjd(mjd_of(2024 + (month - 1) / 12, (month - 1) % 12 + 1, 1)));
        return y;
    }();
    return years;
}

constexpr double JOIN_STEP = 1e-7; // years, about 3 s
constexpr double MAX_JUMP = 0.005; // seconds

TEST(DeltaT, FollowsTheMonthlyObservationsWithinTheFloor)
{
    const std::vector<sample> series = monthly_series();
    ASSERT_GT(series.size(), 600u);
    for (const sample &s : series) {
        EXPECT_NEAR(delta_t(s.year), s.value, DELTA_T_ERROR_FLOOR) << "at " << s.year;
        EXPECT_EQ(delta_t_error(s.year), DELTA_T_ERROR_FLOOR) << "at " << s.year;
    }
}

TEST(DeltaT, CoversTheHistoricSeriesWithinItsError)
{
    const std::vector<sample> series = historic_series();
    ASSERT_EQ(series.size(), 227u);
    for (const sample &s : series)
        EXPECT_NEAR(delta_t(s.year), s.value, delta_t_error(s.year)) << "at " << s.year;
}

// A published value, and the most error we may claim there for the check
// to mean something.
struct historic_case {
    double year;
    double usno;
    double error_cap;
};

class HistoricValue : public testing::TestWithParam<historic_case> {};

TEST_P(HistoricValue, AgreesWithinTheErrorWhichStaysSmall)
{
    const historic_case &c = GetParam();
    EXPECT_NEAR(delta_t(c.year), c.usno, delta_t_error(c.year));
    EXPECT_LE(delta_t_error(c.year), c.error_cap);
}

// USNO historic_deltat.data; the spline's own values there are -0.10,
// -1.98, 21.62 and 28.93 s.
INSTANTIATE_TEST_SUITE_P(DeltaT, HistoricValue,
                         testing::Values(historic_case{1873.0, -1.70, 2.6}, historic_case{1900.0, -2.70, 1.3},
                                         historic_case{1920.0, 21.41, 0.5}, historic_case{1950.0, 29.15, 0.4}));

TEST(DeltaT, HasNoJumpAtAnyJoin)
{
    for (double year : joins())
        EXPECT_NEAR(delta_t(year + JOIN_STEP), delta_t(year - JOIN_STEP), MAX_JUMP) << "at " << year;
}

TEST(DeltaT, ErrorIsAtLeastTheFloorEverywhere)
{
    for (double year = DELTA_T_FIRST_YEAR; year <= DELTA_T_LAST_YEAR; year += 0.01) {
        EXPECT_TRUE(std::isfinite(delta_t(year))) << "at " << year;
        EXPECT_GE(delta_t_error(year), DELTA_T_ERROR_FLOOR) << "at " << year;
    }
}

TEST(DeltaT, ErrorGrowsWithoutAJumpAfterTheLastObservation)
{
    EXPECT_NEAR(delta_t_error(DELTA_T_OBSERVED_UNTIL + JOIN_STEP), DELTA_T_ERROR_FLOOR, MAX_JUMP);
    EXPECT_NEAR(delta_t_error(DELTA_T_PREDICTED_UNTIL + JOIN_STEP), delta_t_error(DELTA_T_PREDICTED_UNTIL - JOIN_STEP),
                MAX_JUMP);
    double before = delta_t_error(DELTA_T_OBSERVED_UNTIL);
    for (double year = DELTA_T_OBSERVED_UNTIL + 0.01; year <= DELTA_T_LAST_YEAR; year += 0.01) {
        const double error = delta_t_error(year);
        EXPECT_GE(error, before) << "at " << year;
        before = error;
    }
}

// A value of IERS Bulletin A's prediction (11 April 2024), between the
// values stored.
struct bulletin_case {
    int y, m, d;
    double ut1_minus_utc;
};

class BulletinPrediction : public testing::TestWithParam<bulletin_case> {};

TEST_P(BulletinPrediction, IsFollowed)
{
    constexpr double TT_MINUS_UTC = 69.184;
    constexpr double TOLERANCE = 0.02;
    const bulletin_case &c = GetParam();
    const double year = delta_t_year_of_mjd(mjd_of(c.y, c.m, c.d));
    EXPECT_NEAR(delta_t(year), TT_MINUS_UTC - c.ut1_minus_utc, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(DeltaT, BulletinPrediction,
                         testing::Values(bulletin_case{2024, 6, 20, -0.00459}, bulletin_case{2024, 7, 28, 0.02722},
                                         bulletin_case{2024, 9, 15, 0.06266}, bulletin_case{2024, 12, 15, 0.05620},
                                         bulletin_case{2025, 3, 15, 0.02809}));

// The long-term rate is Morrison et al.'s (2021) length of day, 1.72 t -
// 3.5 sin(2 pi (t + 0.75) / 14) ms with t in centuries from 1825: 0.4578 ms
// in 2050 and 1.23 ms in 2100. One ms a day is 0.36525 s a year.
struct rate_case {
    double year;
    double lod_ms;
};

class LongTermRate : public testing::TestWithParam<rate_case> {};

TEST_P(LongTermRate, IsThePublishedLengthOfDay)
{
    constexpr double SECONDS_PER_YEAR_PER_MS = 0.36525;
    constexpr double H = 0.5;
    const rate_case &c = GetParam();
    const double rate = (delta_t(c.year + H) - delta_t(c.year - H)) / (2.0 * H);
    EXPECT_NEAR(rate, c.lod_ms * SECONDS_PER_YEAR_PER_MS, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(DeltaT, LongTermRate, testing::Values(rate_case{2050.0, 0.4578}, rate_case{2100.0, 1.23}));

// Needs a year from 2025 to 2150. Returns Espenak & Meeus's 2006
// prediction (NASA/TP-2006-214141).
double espenak_meeus_2006(double year)
{
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
}

TEST(DeltaT, ErrorCoversAnEarlierPublishedPrediction)
{
    const double start = DELTA_T_PREDICTED_UNTIL;
    for (double year = start; year <= DELTA_T_LAST_YEAR; year += 0.25) {
        const double other = delta_t(start) + espenak_meeus_2006(year) - espenak_meeus_2006(start);
        EXPECT_NEAR(delta_t(year), other, delta_t_error(year)) << "at " << year;
    }
}

TEST(DeltaT, ServesOnlyItsYears)
{
    for (double year : {DELTA_T_FIRST_YEAR - 0.01, DELTA_T_LAST_YEAR + 0.01}) {
        EXPECT_TRUE(std::isnan(delta_t(year)));
        EXPECT_TRUE(std::isnan(delta_t_error(year)));
    }
    EXPECT_FALSE(std::isnan(delta_t(DELTA_T_FIRST_YEAR)));
    EXPECT_FALSE(std::isnan(delta_t(DELTA_T_LAST_YEAR)));
}

// The check callers make first says the same as the values: served where
// they are numbers, and not for NaN.
TEST(DeltaT, ServesSaysWhereTheValuesAre)
{
    for (double year : {DELTA_T_FIRST_YEAR - 0.01, DELTA_T_FIRST_YEAR, 2000.0, DELTA_T_LAST_YEAR,
                        DELTA_T_LAST_YEAR + 0.01}) {
        EXPECT_EQ(delta_t_serves(year), !std::isnan(delta_t(year))) << "at " << year;
        EXPECT_EQ(delta_t_serves(year), !std::isnan(delta_t_error(year))) << "at " << year;
    }
    EXPECT_FALSE(delta_t_serves(std::nan("")));
}

} // namespace
