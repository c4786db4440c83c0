// Delta T's long-term predictions, 2025-2150 (see delta_t.cpp): ours, the
// length-of-day model of Morrison, Stephenson, Hohenkerk & Zawilski (2021),
// and four other published ones whose distance from it is part of the
// uncertainty.
#include "delta_t_long_term.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "delta_t.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double YEARS_PER_CENTURY = 100.0;
constexpr double DAYS_PER_CENTURY = 36525.0;
constexpr double SECONDS_PER_MILLISECOND = 0.001;
constexpr double NOT_SERVED = std::numeric_limits<double>::quiet_NaN();

// A length-of-day model lod = rate t - amplitude sin(2 pi (t + phase) /
// period) milliseconds, t in centuries from epoch.
struct lod_model {
    double epoch;
    double rate;
    double amplitude;
    double period;
    double phase;
};

// Morrison, Stephenson, Hohenkerk & Zawilski 2021: lod = 1.72 t -
// 3.5 sin(2 pi (t + 0.75) / 14), t in centuries from 1825.
constexpr lod_model MSHZ_2021 = {1825.0, 1.72, 3.5, 14.0, 0.75};
// Stephenson, Morrison & Hohenkerk 2016: lod = 1.78 t - 4 sin(2 pi t / 15).
constexpr lod_model SMH_2016 = {1825.0, 1.78, 4.0, 15.0, 0.0};

// A parabola constant + coefficient u^2 seconds, u in centuries from epoch.
struct parabola {
    double epoch;
    double constant;
    double coefficient;
};

// Stephenson, Morrison & Hohenkerk 2016, their long-term fit.
constexpr parabola SMH_2016_PARABOLA = {1825.0, -320.0, 32.5};
// Morrison & Stephenson 2004 (J. Hist. Astron. 35, 327).
constexpr parabola MS_2004_PARABOLA = {1820.0, -20.0, 32.0};

// Espenak & Meeus 2006 (NASA/TP-2006-214141): 2005-2050 a quadratic in
// years from 2000; 2050-2150 Morrison & Stephenson's parabola tapered by
// -0.5628 (2150 - year).
constexpr double EM_SPLIT = 2050.0;
constexpr double EM_EPOCH = 2000.0;
constexpr double EM_C0 = 62.92;
constexpr double EM_C1 = 0.32217;
constexpr double EM_C2 = 0.005589;
constexpr double EM_TAPER_RATE = 0.5628;
constexpr double EM_TAPER_END = 2150.0;

// Needs a length-of-day model and a year. Returns its integral in seconds
// of TT - UT1, up to a constant.
double integrated_lod(const lod_model &m, double year)
{
    const double t = (year - m.epoch) / YEARS_PER_CENTURY;
    const double angle = 2.0 * PI * (t + m.phase) / m.period;
    const double ms_centuries =
        m.rate * t * t / 2.0 + m.amplitude * m.period / (2.0 * PI) * std::cos(angle);
    return ms_centuries * DAYS_PER_CENTURY * SECONDS_PER_MILLISECOND;
}

// Needs a parabola and a year. Returns its value in seconds.
double parabola_value(const parabola &p, double year)
{
    const double u = (year - p.epoch) / YEARS_PER_CENTURY;
    return p.constant + p.coefficient * u * u;
}

// Needs a year from 2005 to 2150. Returns Espenak & Meeus's Delta T.
double espenak_meeus(double year)
{
    if (year < EM_SPLIT) {
        const double t = year - EM_EPOCH;
        return EM_C0 + EM_C1 * t + EM_C2 * t * t;
    }
    return parabola_value(MS_2004_PARABOLA, year) - EM_TAPER_RATE * (EM_TAPER_END - year);
}

// The published long-term predictions: ours, then the others.
enum class long_term { mshz_2021, smh_2016, smh_2016_parabola, ms_2004_parabola, espenak_meeus_2006 };
constexpr long_term OTHER_PREDICTIONS[] = {long_term::smh_2016, long_term::smh_2016_parabola,
                                           long_term::ms_2004_parabola, long_term::espenak_meeus_2006};

// Needs a long-term prediction and a year from 2025 to 2150. Returns its
// Delta T in seconds (up to a constant, for the length-of-day models).
double long_term_value(long_term p, double year)
{
    switch (p) {
    case long_term::mshz_2021:
        return integrated_lod(MSHZ_2021, year);
    case long_term::smh_2016:
        return integrated_lod(SMH_2016, year);
    case long_term::smh_2016_parabola:
        return parabola_value(SMH_2016_PARABOLA, year);
    case long_term::ms_2004_parabola:
        return parabola_value(MS_2004_PARABOLA, year);
    case long_term::espenak_meeus_2006:
        return espenak_meeus(year);
    }
    return NOT_SERVED;
}

// Needs a long-term prediction and a year after the bulletin's. Returns
// how much the prediction has grown since the bulletin's last day.
double growth(long_term p, double year)
{
    return long_term_value(p, year) - long_term_value(p, DELTA_T_PREDICTED_UNTIL);
}

// Needs a year after the bulletin's prediction. Returns the largest
// distance between our prediction and the others, all started from the
// same value at the bulletin's last day.
double prediction_spread(double year)
{
    const double ours = growth(long_term::mshz_2021, year);
    double spread = 0.0;
    for (long_term p : OTHER_PREDICTIONS)
        spread = std::max(spread, std::fabs(growth(p, year) - ours));
    return spread;
}

} // namespace

double long_term_growth(double year)
{
    return growth(long_term::mshz_2021, year);
}

double long_term_spread(double year)
{
    return prediction_spread(year);
}
