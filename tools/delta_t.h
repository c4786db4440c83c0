// Delta T (TT - UT1) for the table generator, 1860 to 2150, and the
// uncertainty of each value. Years are decimal years of TT:
//
//   year = 2000.0 + (JD_TT - 2451545.0) / 365.25
//
// so that 2000.0 is J2000.0 (2000-01-01 12:00 TT). A development tool's
// code: the program never links it.
#ifndef NANOKA_TOOLS_DELTA_T_H
#define NANOKA_TOOLS_DELTA_T_H

// The years delta_t() and delta_t_error() serve: check a year with
// delta_t_serves() before asking for its value.
constexpr double DELTA_T_FIRST_YEAR = 1860.0;
constexpr double DELTA_T_LAST_YEAR = 2150.0;

// Returns whether a decimal year lies from DELTA_T_FIRST_YEAR to
// DELTA_T_LAST_YEAR (false for NaN).
constexpr bool delta_t_serves(double when)
{
    return when >= DELTA_T_FIRST_YEAR && when <= DELTA_T_LAST_YEAR;
}

// Needs a Modified Julian Date (JD - 2400000.5). Returns its decimal year
// in the convention above.
constexpr double delta_t_year_of_mjd(double mjd)
{
    constexpr double JD_OF_MJD_ZERO = 2400000.5;
    constexpr double JD_J2000 = 2451545.0;
    constexpr double DAYS_PER_JULIAN_YEAR = 365.25;
    return 2000.0 + (mjd + JD_OF_MJD_ZERO - JD_J2000) / DAYS_PER_JULIAN_YEAR;
}

// The last observed value is IERS Bulletin A's for 2024-04-11 (MJD 60411);
// the bulletin's own prediction follows to 2025-04-11 (MJD 60776), then a
// long-term model. Before DELTA_T_OBSERVED_UNTIL the values are measured.
constexpr double DELTA_T_OBSERVED_UNTIL = delta_t_year_of_mjd(60411.0);
constexpr double DELTA_T_PREDICTED_UNTIL = delta_t_year_of_mjd(60776.0);

// The smallest uncertainty delta_t_error() gives: it bounds the stored
// yearly table's deviation from the monthly observations.
constexpr double DELTA_T_ERROR_FLOOR = 0.1;

// Needs a decimal year from DELTA_T_FIRST_YEAR to DELTA_T_LAST_YEAR.
// Returns TT - UT1 in seconds; NaN outside those years.
double delta_t(double year);

// Needs a decimal year from DELTA_T_FIRST_YEAR to DELTA_T_LAST_YEAR.
// Returns the uncertainty of delta_t(year) in seconds (at least
// DELTA_T_ERROR_FLOOR); NaN outside those years.
double delta_t_error(double year);

#endif
