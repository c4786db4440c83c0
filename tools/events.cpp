// The events the tables are made of (see events.h).
#include "events.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "astronomy.h"
#include "dates.h"

const char *const TERM_NAMES[TERM_COUNT] = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄",
};

namespace {

// ELP 2000-82B's lunar phases (with our Sun and frames, light time
// included) minus DE431's, in TT: c0 + c1 T + c2 T^2 seconds, T in Julian
// centuries from J2000, fitted by tools/fit_tidal.cpp to every new and full
// moon of 1873-2100 against the Swiss Ephemeris 2.10's DE431 files; the
// residual: sd 0.020 s, at most 0.069 s. The T^2 term is the difference of
// the Moon's tidal acceleration, ELP's -23.89"/cy^2 against DE431's
// -25.8"/cy^2: half of 1.9"/cy^2 over the Moon's 0.508"/s gain on the Sun
// is 1.88 s/cy^2. Delta T's observations were reduced with DE430/431's
// value, so that a DE431 instant takes Delta T as it is.
constexpr double PHASE_FIT[] = {-0.2253, -0.7806, -1.8922};
static_assert(std::size(PHASE_FIT) == 3, "a quadratic in T");

// Needs the first and last day numbers to cover. Returns the lunar phases
// of one kind around them, in order.
std::vector<event> find_phases(long first, long last, event_kind kind)
{
    const double offset = kind == NEW_MOON ? 0.0 : 0.5;
    const double jd_first = JD_UNIX_EPOCH + static_cast<double>(first) - EVENT_MARGIN_DAYS;
    const double jd_last = JD_UNIX_EPOCH + static_cast<double>(last) + EVENT_MARGIN_DAYS;
    std::vector<event> found;
    moon_light light;
    for (double k = std::floor((jd_first - FIRST_MEAN_NEW_MOON) / MEAN_LUNATION) + offset;; k += 1.0) {
        if (phase_estimate(k) > jd_last)
            break;
        found.push_back(event_at(kind, 0, phase_instant(k, light)));
    }
    return found;
}

// Needs the first and last day numbers to cover. Returns the solar terms
// around them, in order.
std::vector<event> find_terms(long first, long last)
{
    const double jd_first = JD_UNIX_EPOCH + static_cast<double>(first) - EVENT_MARGIN_DAYS;
    const double jd_last = JD_UNIX_EPOCH + static_cast<double>(last) + EVENT_MARGIN_DAYS;
    std::vector<event> found;
    double jde = jd_first;
    int term =
        static_cast<int>(std::ceil(std::fmod(sun_longitude_at(jde) + 360.0, 360.0) / DEGREES_PER_TERM)) % TERM_COUNT;
    while (jde < jd_last) {
        const double angle = term * DEGREES_PER_TERM;
        const double guess = jde + std::fmod(angle - sun_longitude_at(jde) + 720.0, 360.0) / MEAN_SOLAR_RATE;
        jde = solve([angle](double t) { return wrap180(sun_longitude_at(t) - angle); }, guess, MEAN_SOLAR_RATE);
        found.push_back(event_at(SOLAR_TERM, term, jde));
        term = (term + 1) % TERM_COUNT;
        jde += 1.0;
    }
    return found;
}

} // namespace

std::string event_name(const event &e)
{
    if (e.kind == NEW_MOON)
        return "new moon";
    if (e.kind == FULL_MOON)
        return "full moon";
    return std::string(TERM_NAMES[e.term]) + " " + std::to_string(e.term * DEGREES_PER_TERM);
}

double lunar_phase_correction(double jde)
{
    const double t = (jde - J2000) / DAYS_PER_CENTURY;
    return PHASE_FIT[0] + t * (PHASE_FIT[1] + t * PHASE_FIT[2]);
}

event event_at(event_kind kind, int term, double jde)
{
    const double year = decimal_year(jde);
    if (!delta_t_serves(year)) {
        std::fprintf(stderr, "make_lunar_table: an event in %.2f lies outside the years Delta T serves (%.0f to %.0f)\n",
                     year, DELTA_T_FIRST_YEAR, DELTA_T_LAST_YEAR);
        std::exit(2);
    }
    double dt = delta_t(year);
    if (kind != SOLAR_TERM)
        dt += lunar_phase_correction(jde);
    const double ut = jde - dt / SECONDS_PER_DAY;
    return {kind, term, ut, dt, jst_day(ut)};
}

event_lists find_events(long first, long last)
{
    event_lists events;
    events.new_moons = find_phases(first, last, NEW_MOON);
    events.full_moons = find_phases(first, last, FULL_MOON);
    events.terms = find_terms(first, last);
    return events;
}
