// The events the tables are made of (see events.h).
#include "events.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "astronomy.h"
#include "dates.h"
#include "side_by_side.h"

const char *const TERM_NAMES[TERM_COUNT] = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄",
};

const int SOLAR_MARK_LONGITUDES[SOLAR_MARK_COUNT] = {27, 80, 100, 117, 207, 297};
const char *const SOLAR_MARK_NAMES[SOLAR_MARK_COUNT] = {"土用入り", "入梅", "半夏生", "土用入り", "土用入り", "土用入り"};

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
    const double offset = kind == NEW_MOON ? 0.0 : kind == FIRST_QUARTER ? 0.25 : kind == FULL_MOON ? 0.5 : 0.75;
    const double jd_first = JD_UNIX_EPOCH + static_cast<double>(first) - EVENT_MARGIN_DAYS;
    const double jd_last = JD_UNIX_EPOCH + static_cast<double>(last) + EVENT_MARGIN_DAYS;
    std::vector<event> found;
    moon_light light;
    for (double k = std::floor((jd_first - FIRST_MEAN_NEW_MOON) / MEAN_LUNATION) + offset;; k += 1.0) {
        if (phase_estimate(std::floor(k)) + (k - std::floor(k)) * MEAN_LUNATION > jd_last)
            break;
        const double jde = kind == NEW_MOON || kind == FULL_MOON ? phase_instant(k, light) : quarter_instant(k, light);
        found.push_back(event_at(kind, 0, jde));
    }
    return found;
}

// Needs the first and last day numbers to cover, the longitudes sought
// (ascending, degrees), and the kind of event. Returns every instant the
// Sun reaches one of them around the days, in order; an event's `term` is
// the index of its longitude.
std::vector<event> find_longitudes(long first, long last, const std::vector<int> &angles, event_kind kind)
{
    const double jd_first = JD_UNIX_EPOCH + static_cast<double>(first) - EVENT_MARGIN_DAYS;
    const double jd_last = JD_UNIX_EPOCH + static_cast<double>(last) + EVENT_MARGIN_DAYS;
    const std::size_t count = angles.size();
    std::vector<event> found;
    double jde = jd_first;
    const double start = std::fmod(sun_longitude_at(jde) + 360.0, 360.0);
    std::size_t next = 0;
    while (next < count && angles[next] < start)
        ++next;
    next %= count;
    while (jde < jd_last) {
        const double angle = angles[next];
        const double guess = jde + std::fmod(angle - sun_longitude_at(jde) + 720.0, 360.0) / MEAN_SOLAR_RATE;
        jde = solve([angle](double t) { return wrap180(sun_longitude_at(t) - angle); }, guess, MEAN_SOLAR_RATE);
        found.push_back(event_at(kind, static_cast<int>(next), jde));
        next = (next + 1) % count;
        jde += 1.0;
    }
    return found;
}

// Needs the first and last day numbers to cover. Returns the solar terms
// around them, in order.
std::vector<event> find_terms(long first, long last)
{
    std::vector<int> angles;
    for (int term = 0; term < TERM_COUNT; ++term)
        angles.push_back(term * DEGREES_PER_TERM);
    return find_longitudes(first, last, angles, SOLAR_TERM);
}

// Needs the first and last day numbers to cover. Returns the Sun's 5-degree
// points between the terms around them, in order.
std::vector<event> find_kou_points(long first, long last)
{
    std::vector<int> angles;
    for (int i = 0; i < KOU_POINT_COUNT; ++i)
        angles.push_back(kou_point_longitude(i));
    return find_longitudes(first, last, angles, KOU_POINT);
}

} // namespace

std::string event_name(const event &e)
{
    if (e.kind == NEW_MOON)
        return "new moon";
    if (e.kind == FULL_MOON)
        return "full moon";
    if (e.kind == FIRST_QUARTER)
        return "上弦";
    if (e.kind == LAST_QUARTER)
        return "下弦";
    if (e.kind == SOLAR_MARK)
        return std::string(SOLAR_MARK_NAMES[e.term]) + " " + std::to_string(SOLAR_MARK_LONGITUDES[e.term]);
    if (e.kind == KOU_POINT)
        return "候 " + std::to_string(kou_point_longitude(e.term));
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
    if (is_lunar(kind))
        dt += lunar_phase_correction(jde);
    const double ut = jde - dt / SECONDS_PER_DAY;
    return {kind, term, ut, dt, jst_day(ut)};
}

// The seven searches, each of a state of its own, are taken side by side.
event_lists find_events(long first, long last)
{
    event_lists events;
    std::vector<event> *const lists[] = {&events.new_moons,      &events.full_moons,    &events.terms,
                                         &events.first_quarters, &events.last_quarters, &events.solar_marks,
                                         &events.kou_points};
    const std::vector<std::string> found = side_by_side(std::size(lists), [first, last](std::size_t i) {
        switch (i) {
        case 0: return bytes_of(find_phases(first, last, NEW_MOON));
        case 1: return bytes_of(find_phases(first, last, FULL_MOON));
        case 2: return bytes_of(find_terms(first, last));
        case 3: return bytes_of(find_phases(first, last, FIRST_QUARTER));
        case 4: return bytes_of(find_phases(first, last, LAST_QUARTER));
        case 6: return bytes_of(find_kou_points(first, last));
        default:
            return bytes_of(find_longitudes(
                first, last, std::vector<int>(std::begin(SOLAR_MARK_LONGITUDES), std::end(SOLAR_MARK_LONGITUDES)),
                SOLAR_MARK));
        }
    });
    for (std::size_t i = 0; i < std::size(lists); ++i)
        append_values(found[i], *lists[i]);
    return events;
}
