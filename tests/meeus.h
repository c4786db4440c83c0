// A low-precision astronomy of the Sun and the Moon for the tests, written
// from Jean Meeus, "Astronomical Algorithms" (2nd ed., 1998), so that the
// computed tables are held against something that shares none of their
// code: the generator uses VSOP87, ELP 2000-82B and its own Delta T.
// Instants are Julian Days: JDE in Terrestrial Time, JD in Universal Time.
#ifndef NANOKA_TESTS_MEEUS_H
#define NANOKA_TESTS_MEEUS_H

#include <cmath>

namespace meeus {

constexpr double PI = 3.14159265358979323846;
constexpr double DEGREES_PER_TURN = 360.0;
constexpr double JD_J2000 = 2451545.0; // 2000-01-01 12:00 TT
constexpr double DAYS_PER_JULIAN_CENTURY = 36525.0;
constexpr double DAYS_PER_JULIAN_YEAR = 365.25;
constexpr double DAYS_PER_TROPICAL_YEAR = 365.2422;
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double HOURS_PER_DAY = 24.0;
constexpr double JST_HOURS = 9.0; // Japan Standard Time is UT + 9 h

// A date of the Gregorian calendar.
struct date {
    int year;
    int month;
    int day;
};

inline double radians(double degrees)
{
    return degrees * PI / 180.0;
}

// Needs an angle in degrees. Returns it in [0, 360).
inline double in_turn(double degrees)
{
    const double r = std::fmod(degrees, DEGREES_PER_TURN);
    return r < 0.0 ? r + DEGREES_PER_TURN : r;
}

// Needs an angle in degrees. Returns it in [-180, 180).
inline double in_half_turns(double degrees)
{
    return in_turn(degrees + DEGREES_PER_TURN / 2.0) - DEGREES_PER_TURN / 2.0;
}

// ---- Dates (Meeus ch. 7) ----

// Needs a Gregorian date of a year after 0. Returns the Julian Day of its
// 0 h; `day` may carry a fraction (Meeus 7.1, with the Gregorian B term).
inline double julian_day(int year, int month, double day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int century = year / 100;
    const int gregorian = 2 - century + century / 4;
    return std::floor(DAYS_PER_JULIAN_YEAR * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day +
           gregorian - 1524.5;
}

// Needs a Julian Day Number (a whole day, counted from noon) after the
// Gregorian reform. Returns its Gregorian date (Meeus ch. 7, "Calculation
// of the calendar date from the JD", with F = 0).
inline date date_of_day_number(long day_number)
{
    const double z = static_cast<double>(day_number);
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1.0 + alpha - std::floor(alpha / 4.0);
    const double b = a + 1524.0;
    const double c = std::floor((b - 122.1) / DAYS_PER_JULIAN_YEAR);
    const double d = std::floor(DAYS_PER_JULIAN_YEAR * c);
    const double e = std::floor((b - d) / 30.6001);
    const int day = static_cast<int>(b - d - std::floor(30.6001 * e));
    const int month = static_cast<int>(e < 14.0 ? e - 1.0 : e - 13.0);
    const int year = static_cast<int>(month > 2 ? c - 4716.0 : c - 4715.0);
    return {year, month, day};
}

// Needs a Gregorian date. Returns its Julian Day Number.
inline long day_number(int year, int month, int day)
{
    return static_cast<long>(julian_day(year, month, day) + 0.5);
}

// Needs an instant (JD, UT). Returns the Julian Day Number of its date in
// Japan Standard Time.
inline long jst_day_number(double jd_ut)
{
    return static_cast<long>(std::floor(jd_ut + 0.5 + JST_HOURS / HOURS_PER_DAY));
}

// Needs an instant (JD, UT). Returns how far it lies from the nearest
// midnight in Japan Standard Time, in seconds.
inline double seconds_from_jst_midnight(double jd_ut)
{
    const double t = jd_ut + 0.5 + JST_HOURS / HOURS_PER_DAY;
    const double into_day = t - std::floor(t);
    return std::fmin(into_day, 1.0 - into_day) * SECONDS_PER_DAY;
}

// ---- Delta T = TT - UT ----

// Needs an instant (JDE). Returns its decimal year.
inline double decimal_year(double jde)
{
    return 2000.0 + (jde - JD_J2000) / DAYS_PER_JULIAN_YEAR;
}

// Needs a decimal year from 1860 on. Returns Delta T in seconds: Espenak &
// Meeus's polynomials (NASA/TP-2006-214141, "Polynomial expressions for
// Delta T") up to 2005; then the observed values (USNO, IERS: 64.69 s in
// 2005.0, 69.2 s from 2019 to 2025) joined by a line and held at 69.2 s,
// since the polynomial after 2005 is a 2006 forecast that runs high.
inline double delta_t(double y)
{
    constexpr double OBSERVED_2005 = 64.69;
    constexpr double OBSERVED_SINCE_2019 = 69.2;
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * t * t * t * t + t * t * t * t * t / 233174.0;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2019.0)
        return OBSERVED_2005 + (OBSERVED_SINCE_2019 - OBSERVED_2005) * (y - 2005.0) / (2019.0 - 2005.0);
    return OBSERVED_SINCE_2019;
}

// Needs a decimal year from 1860 to 2100. Returns how far delta_t() may lie
// from the Delta T a careful ephemeris uses, in seconds: the polynomials
// against the historical series before 1950 (telescopic timings of the
// Moon), a second or two while atomic time is measured, and after 2025 the
// spread of the published forecasts (Morrison et al. 2021; Espenak & Meeus
// 2006), which part by about two seconds a year.
inline double delta_t_uncertainty(double y)
{
    constexpr double HISTORICAL = 20.0;
    constexpr double MEASURED = 2.0;
    constexpr double FORECAST_DRIFT_PER_YEAR = 2.0;
    constexpr double LAST_MEASURED_YEAR = 2025.0;
    if (y < 1950.0)
        return HISTORICAL;
    if (y < LAST_MEASURED_YEAR)
        return MEASURED;
    return MEASURED + FORECAST_DRIFT_PER_YEAR * (y - LAST_MEASURED_YEAR);
}

// Needs an instant (JDE). Returns it in Universal Time (JD).
inline double universal_time(double jde)
{
    return jde - delta_t(decimal_year(jde)) / SECONDS_PER_DAY;
}

// ---- The Sun (Meeus ch. 25, the low-accuracy method) ----

// The Sun's apparent longitude is good to 0.01 degree (Meeus ch. 25), which
// the Sun crosses in this many seconds at its slowest (0.953 degree a day).
// Against DE431 the terms of 1873-2100 come within 844 s.
constexpr double SUN_LONGITUDE_ACCURACY = 0.01;
constexpr double SUN_INSTANT_ACCURACY = SUN_LONGITUDE_ACCURACY / 0.953 * SECONDS_PER_DAY; // 907 s

// Needs an instant (JDE). Returns the Sun's apparent longitude in degrees,
// referred to the true equinox of date: the geometric longitude from the
// mean anomaly and the equation of the centre (25.2-25.4), then nutation and
// aberration as Meeus's short correction -0.00569 - 0.00478 sin(omega).
inline double sun_apparent_longitude(double jde)
{
    const double t = (jde - JD_J2000) / DAYS_PER_JULIAN_CENTURY;
    const double mean_longitude = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double m = radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                          (0.019993 - 0.000101 * t) * std::sin(2.0 * m) + 0.000289 * std::sin(3.0 * m);
    const double omega = radians(125.04 - 1934.136 * t);
    return in_turn(mean_longitude + centre - 0.00569 - 0.00478 * std::sin(omega));
}

// Needs an apparent longitude in degrees and a guess (JDE) within a few
// weeks of when the Sun reaches it. Returns that instant (JDE), found by
// stepping by the longitude still to go over the mean solar motion.
inline double sun_reaches(double longitude, double jde)
{
    constexpr int MAX_STEPS = 20;
    constexpr double CLOSE_ENOUGH = 1e-7; // degrees, about a millisecond
    for (int i = 0; i < MAX_STEPS; ++i) {
        const double to_go = in_half_turns(longitude - sun_apparent_longitude(jde));
        jde += to_go / DEGREES_PER_TURN * DAYS_PER_TROPICAL_YEAR;
        if (std::fabs(to_go) < CLOSE_ENOUGH)
            break;
    }
    return jde;
}

// The solar terms in a Gregorian year's order: term 0 is 小寒 at 285
// degrees, each next one 15 degrees on, so that month m holds terms 2(m-1)
// and 2(m-1)+1, the second its principal one; term 23 is 冬至 at 270.
constexpr int TERM_COUNT = 24;
constexpr double FIRST_TERM_LONGITUDE = 285.0;
constexpr double TERM_STEP = 15.0;

// Needs a year and a term 0-23. Returns the instant (JD, UT) of that term
// in that year: to the Sun's accuracy above, plus Delta T's.
inline double solar_term(int year, int term)
{
    // Near the 6th for a month's first term, near the 21st for its second.
    constexpr double FIRST_GUESS_DAY = 6.0;
    constexpr double SECOND_GUESS_DAY = 21.0;
    const int month = term / 2 + 1;
    const double guess = julian_day(year, month, term % 2 == 0 ? FIRST_GUESS_DAY : SECOND_GUESS_DAY);
    const double longitude = in_turn(FIRST_TERM_LONGITUDE + TERM_STEP * term);
    return universal_time(sun_reaches(longitude, guess));
}

// ---- The phases of the Moon (Meeus ch. 49) ----

enum phase { NEW_MOON, FIRST_QUARTER, FULL_MOON, LAST_QUARTER };

// Meeus gives his series a mean error of a few seconds against the ELP
// 2000-82 Moon around 2000; against the DE431 phases (Swiss Ephemeris files)
// it stays within 19 s over 1873-2100. The bound allows thrice that.
constexpr double MOON_INSTANT_ACCURACY = 60.0; // seconds

// The mean synodic month and its epoch, the new moon of 2000-01-06 (49.1).
constexpr double MEAN_LUNATION = 29.530588861;
constexpr double LUNATION_EPOCH = 2451550.09766;

// Needs an instant (JD). Returns the number of the lunation (k of 49.1:
// 0 for the new moon of 2000-01-06) whose mean new moon lies nearest.
inline int lunation_near(double jd)
{
    return static_cast<int>(std::lround((jd - LUNATION_EPOCH) / MEAN_LUNATION));
}

// Needs a lunation number (see lunation_near) and a phase. Returns the
// instant (JDE) of that phase of that lunation: the mean phase (49.1), its
// periodic terms in the Sun's and Moon's anomalies, the Moon's argument of
// latitude and node (tables of 49, with E of 47.6 for the Sun's eccentricity),
// the quarters' W correction and the fourteen planetary arguments A1-A14.
inline double moon_phase(int lunation, phase which)
{
    constexpr double QUARTER = 0.25; // of a lunation, from one phase to the next
    const double k = lunation + QUARTER * static_cast<int>(which);
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    double jde = LUNATION_EPOCH + MEAN_LUNATION * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mp =
        radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f = radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double omega = radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    using std::sin;

    double periodic = 0.0;
    if (which == NEW_MOON || which == FULL_MOON) {
        // The two columns of the table differ only in the first seven terms.
        const bool is_new = which == NEW_MOON;
        periodic = (is_new ? -0.40720 : -0.40614) * sin(mp) + (is_new ? 0.17241 : 0.17302) * e * sin(m) +
                   (is_new ? 0.01608 : 0.01614) * sin(2 * mp) + (is_new ? 0.01039 : 0.01043) * sin(2 * f) +
                   (is_new ? 0.00739 : 0.00734) * e * sin(mp - m) - (is_new ? 0.00514 : 0.00515) * e * sin(mp + m) +
                   (is_new ? 0.00208 : 0.00209) * e * e * sin(2 * m) - 0.00111 * sin(mp - 2 * f) -
                   0.00057 * sin(mp + 2 * f) + 0.00056 * e * sin(2 * mp + m) - 0.00042 * sin(3 * mp) +
                   0.00042 * e * sin(m + 2 * f) + 0.00038 * e * sin(m - 2 * f) - 0.00024 * e * sin(2 * mp - m) -
                   0.00017 * sin(omega) - 0.00007 * sin(mp + 2 * m) + 0.00004 * sin(2 * mp - 2 * f) +
                   0.00004 * sin(3 * m) + 0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(2 * mp + 2 * f) -
                   0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f) - 0.00002 * sin(mp - m - 2 * f) -
                   0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
    } else {
        periodic = -0.62801 * sin(mp) + 0.17172 * e * sin(m) - 0.01183 * e * sin(mp + m) + 0.00862 * sin(2 * mp) +
                   0.00804 * sin(2 * f) + 0.00454 * e * sin(mp - m) + 0.00204 * e * e * sin(2 * m) -
                   0.00180 * sin(mp - 2 * f) - 0.00070 * sin(mp + 2 * f) - 0.00040 * sin(3 * mp) -
                   0.00034 * e * sin(2 * mp - m) + 0.00032 * e * sin(m + 2 * f) + 0.00032 * e * sin(m - 2 * f) -
                   0.00028 * e * e * sin(mp + 2 * m) + 0.00027 * e * sin(2 * mp + m) - 0.00017 * sin(omega) -
                   0.00005 * sin(mp - m - 2 * f) + 0.00004 * sin(2 * mp + 2 * f) - 0.00004 * sin(mp + m + 2 * f) +
                   0.00004 * sin(mp - 2 * m) + 0.00003 * sin(mp + m - 2 * f) + 0.00003 * sin(3 * m) +
                   0.00002 * sin(2 * mp - 2 * f) + 0.00002 * sin(mp - m + 2 * f) - 0.00002 * sin(3 * mp + m);
        using std::cos;
        const double w = 0.00306 - 0.00038 * e * cos(m) + 0.00026 * cos(mp) - 0.00002 * cos(mp - m) +
                         0.00002 * cos(mp + m) + 0.00002 * cos(2 * f);
        periodic += which == FIRST_QUARTER ? w : -w;
    }
    jde += periodic;

    // The planetary arguments A1-A14 in degrees (only A1 has a T^2 term),
    // and their terms in days.
    struct argument {
        double at_zero;
        double per_lunation;
        double per_t2;
        double coefficient;
    };
    constexpr argument PLANETARY[] = {
        {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165}, {251.83, 26.651886, 0, 0.000164},
        {349.42, 36.412478, 0, 0.000126},        {84.66, 18.206239, 0, 0.000110}, {141.74, 53.303771, 0, 0.000062},
        {207.14, 2.453732, 0, 0.000060},         {154.84, 7.306860, 0, 0.000056}, {34.52, 27.261239, 0, 0.000047},
        {207.19, 0.121824, 0, 0.000042},         {291.34, 1.844379, 0, 0.000040}, {161.72, 24.198154, 0, 0.000037},
        {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
    };
    static_assert(sizeof PLANETARY / sizeof PLANETARY[0] == 14, "A1 to A14");
    for (const argument &a : PLANETARY)
        jde += a.coefficient * sin(radians(a.at_zero + a.per_lunation * k + a.per_t2 * t2));
    return jde;
}

// Needs a lunation number and a phase. Returns the instant (JD, UT).
inline double moon_phase_ut(int lunation, phase which)
{
    return universal_time(moon_phase(lunation, which));
}

} // namespace meeus

#endif
