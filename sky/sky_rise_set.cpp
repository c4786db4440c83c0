// Rising, setting and transit of the Sun and the Moon over a JST day (see
// sky.h).
//
// The day's window runs from 30 s before 00:00 JST to 30 s before the
// next: the instants whose rounded minute falls on the day. The body is
// computed exactly at the two ends and interpolated between (the Sun
// linearly, the Moon by a quintic through its places, rates and
// accelerations), so that two consecutive days see the same body at the
// instant they share and an event falls on exactly one of them. Between
// the ends and the body's culminations its altitude only rises or only
// falls, so each such piece holds at most one crossing of the horizon.
#include <cmath>
#include <limits>

#include "sky.h"
#include "sky_ephemeris.h"
#include "sky_math.h"
#include "sky_track.h"
#include "sky_walk.h"

namespace {

using namespace sky;

constexpr double EARLY_SECONDS = 30.0; // the window starts this long before 00:00 JST
constexpr double SECONDS_TOLERANCE = 0.005;
constexpr double LOWER_TOLERANCE = 10.0;
constexpr int MAX_STEPS = 40;
// The culminations are looked for this far either side of their estimate
// from the hour angle's mean rate, which is out by less than half an hour.
constexpr double BRACKET_DAYS = 0.1;
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// A function's value and its approximate rate (a day).
struct value_rate {
    double value;
    double rate;
};

// Needs a function of a JD giving its value and rate, a bracket [a, b]
// over which it changes sign (fa its value at a, or any number of that
// sign), a first estimate in it and the tolerance in seconds. Returns the
// root: a Newton step from
// the estimate, then secant steps, kept inside the shrinking bracket.
template <class F> double root(F f, double a, double fa, double b, double t, double seconds)
{
    const double TOLERANCE = seconds / SECONDS_PER_DAY;
    double last_t = 0.0, last_value = 0.0;
    for (int i = 0; i < MAX_STEPS && b - a > TOLERANCE; ++i) {
        const value_rate v = f(t);
        if ((v.value < 0.0) == (fa < 0.0)) {
            a = t;
            fa = v.value;
        } else {
            b = t;
        }
        double slope = v.rate;
        if (i > 0 && t != last_t && v.value != last_value)
            slope = (v.value - last_value) / (t - last_t);
        double next = slope != 0.0 ? t - v.value / slope : 0.5 * (a + b);
        if (!(next > a && next < b))
            next = 0.5 * (a + b);
        const bool done = std::fabs(next - t) < TOLERANCE;
        last_t = t;
        last_value = v.value;
        t = next;
        if (done)
            break;
    }
    return t;
}

// Needs a day number (days since 1970-01-01). Returns the JD (UT) of its
// window's start: computed from the day alone, so that the end of one
// day's window is the start of the next's to the last bit.
double window_start(int day)
{
    return (JD_UNIX_EPOCH - JST_DAYS - EARLY_SECONDS / SECONDS_PER_DAY) + day;
}

// 国立天文台 こよみ用語解説: 常用, 航海 and 天文薄明 end where the Sun's
// centre is 6°, 12° and 18° below the horizon, and 夜明 begins and 日暮
// ends at a depression of the centre of 7°21′40″ (寛政暦's, Kyoto's at the
// equinoxes 二刻半 from sunrise: 暦Wiki「薄明/夜明と日暮」); the true
// altitude, without refraction, topocentric as the sunrise is.
constexpr double TWILIGHT_DEPRESSIONS[TWILIGHT_COUNT] = {
    6.0 * RADIANS_PER_DEGREE, 12.0 * RADIANS_PER_DEGREE, 18.0 * RADIANS_PER_DEGREE,
    (7.0 * 3600.0 + 21.0 * 60.0 + 40.0) * RADIANS_PER_ARCSECOND};
static_assert(sizeof TWILIGHT_DEPRESSIONS / sizeof TWILIGHT_DEPRESSIONS[0] == TWILIGHT_COUNT, "a depression a kind");
constexpr double DEGREES_PER_RADIAN = 180.0 / PI;

// What a day of the Sun computes besides its rising, transit and setting.
struct sun_more {
    bool twilight;
    bool directions;
    sun_twilight *twilight_out;
    sun_directions *directions_out;
};

// Needs the body at an instant, the observer and the body's parallax.
// Returns the body's topocentric place on the horizon: x towards the
// north, y towards the east, z to the zenith (not of unit length).
struct horizontal {
    double north, east, up;
};
horizontal horizontal_of(const sky_point &p, const observer &o)
{
    const double x = p.c - o.rho_cos * p.parallax, z = p.z - o.rho_sin * p.parallax;
    return {o.cos_lat * z - o.sin_lat * x, -p.w, o.cos_lat * x + o.sin_lat * z};
}

// Needs the body at an instant and the observer. Returns its azimuth from
// the north through the east (the observatory's 方位), degrees in [0, 360).
double azimuth_of(const sky_point &p, const observer &o)
{
    const horizontal h = horizontal_of(p, o);
    const double a = atan2_of(h.east, h.north) * DEGREES_PER_RADIAN;
    return a < 0.0 ? a + 360.0 : a;
}

// Needs the body at an instant and the observer. Returns its true
// topocentric altitude, degrees.
double altitude_of(const sky_point &p, const observer &o)
{
    const horizontal h = horizontal_of(p, o);
    return asin_of(h.up / std::sqrt(h.north * h.north + h.east * h.east + h.up * h.up)) * DEGREES_PER_RADIAN;
}

// Needs the body, a date, a walk and what more of the Sun to compute
// (null for none). Returns the day's events at the walk's place; the
// window's start is the walk's end where it holds the day before,
// computed afresh otherwise, and its end is kept there.
sky_instants instants_on(body which, civil date, sky_walk &walk, const sun_more *more = nullptr)
{
    sky_instants out = {NONE, NONE, NONE};
    if (!sky_serves(date, walk.where))
        return out;
    // The days served (1873-2100) are well within an int.
    const int day = static_cast<int>(days_from_civil(date.year, date.month, date.day));
    if (!walk.observed) {
        walk.observer = observer_of(walk.where);
        walk.observed = true;
    }
    window_end &kept = walk.ends[which];
    // The day before's end is this day's start to the last bit: the same
    // instant, and the body there from the end's own values (point_at).
    const bool follows = walk.held[which] && kept.day == day;
    const end_state start = follows ? kept.state : end_at(window_start(day), which);
    const track k = track_of(which, start, end_at(window_start(day + 1), which), walk.observer);
    const double t0 = k.start.jd, t1 = k.end.jd;
    const sky_point p0 = follows ? kept.point : point_at(k, t0), p1 = point_at(k, t1);
    const double h0 = follows ? kept.hour_angle : hour_angle(p0), h1 = hour_angle(p1);
    kept = {day + 1, k.end, p1, h1};
    walk.held[which] = true;
    // The hour angle's climb over the window: a little less than a turn
    // for the Moon, within a minute of arc of one for the Sun; and its
    // mean rate.
    const double climb = 2.0 * PI + wrap_pi(h1 - h0);
    const double rate = climb / (t1 - t0);
    auto to_seconds = [&](double jd) {
        const double seconds = (min_of(jd, t1) - t0) * SECONDS_PER_DAY - EARLY_SECONDS;
        return min_of(seconds, SECONDS_PER_DAY - EARLY_SECONDS - SECONDS_TOLERANCE);
    };
    // The culminations in the window: upper (H = 0) and lower (H = pi),
    // counted from the hour angle at its start taken in [0, 2 pi).
    const double from = h0 < 0.0 ? h0 + 2.0 * PI : h0;
    double breaks[8], break_above[8];
    sky_point break_points[8];
    int count = 0;
    breaks[count] = t0;
    break_points[count] = p0;
    break_above[count++] = above(k, p0);
    for (int n = 0; n <= 4; ++n) {
        const double target = n * PI;
        if (target < from || !(from + climb > target))
            continue;
        double last = t0;
        sky_point last_point = p0;
        auto offset = [&](double jd) {
            last = jd;
            last_point = point_at(k, jd);
            return value_rate{wrap_pi(hour_angle(last_point) - target), rate};
        };
        const double guess = t0 + (target - from) / rate;
        const double lo = max_of(t0, guess - BRACKET_DAYS), hi = min_of(t1, guess + BRACKET_DAYS);
        // Before the culmination the offset is negative. A lower one only
        // parts the day, and is found to a few seconds.
        const double tolerance = n % 2 == 0 ? SECONDS_TOLERANCE : LOWER_TOLERANCE;
        const double at =
            min_of(max_of(root(offset, lo, -1.0, hi, min_of(max_of(guess, lo), hi), tolerance), t0), t1);
        if (n % 2 == 0 && !has_instant(out.transit)) {
            out.transit = to_seconds(at);
            if (more != nullptr && more->directions)
                more->directions_out->transit_altitude = altitude_of(point_at(k, at), k.where);
        }
        // The last place computed is the break's, within the tolerance.
        breaks[count] = last;
        break_points[count] = last_point;
        break_above[count++] = above(k, last_point);
    }
    breaks[count] = t1;
    break_points[count] = p1;
    break_above[count++] = above(k, p1);
    // The crossings of the horizon, one at most between two breaks.
    auto f = [&](double jd) {
        const sky_point q = point_at(k, jd);
        return value_rate{above(k, q), -k.where.cos_lat * q.w * rate};
    };
    double rise_at = NONE, set_at = NONE;
    for (int i = 1; i < count; ++i) {
        const double a = breaks[i - 1], b = breaks[i];
        const double fa = break_above[i - 1], fb = break_above[i];
        if ((fa < 0.0) != (fb < 0.0) && b > a) {
            double &slot = fa < 0.0 ? out.rise : out.set;
            if (!has_instant(slot)) {
                const double at = root(f, a, fa, b, a + (b - a) * fa / (fa - fb), SECONDS_TOLERANCE);
                slot = to_seconds(at);
                (fa < 0.0 ? rise_at : set_at) = at;
            }
        }
    }
    if (more == nullptr)
        return out;
    // The directions at the observatory's sunrise and sunset: the centre's
    // azimuth at the instant the upper limb rises (refraction turns no
    // azimuth).
    if (more->directions) {
        sun_directions &d = *more->directions_out;
        d.rise_azimuth = has_instant(rise_at) ? azimuth_of(point_at(k, rise_at), k.where) : NONE;
        d.set_azimuth = has_instant(set_at) ? azimuth_of(point_at(k, set_at), k.where) : NONE;
    }
    // Twilight: the same pieces between the culminations, each crossed at
    // most once at each depression.
    if (more->twilight) {
        sun_twilight &tw = *more->twilight_out;
        for (int d = 0; d < TWILIGHT_COUNT; ++d) {
            track kd = k;
            kd.sin_h0 = -sin_of(TWILIGHT_DEPRESSIONS[d]);
            tw.dawn[d] = tw.dusk[d] = NONE;
            double last_above = above(kd, break_points[0]);
            for (int i = 1; i < count; ++i) {
                const double a = breaks[i - 1], b = breaks[i];
                const double fa = last_above, fb = above(kd, break_points[i]);
                last_above = fb;
                if ((fa < 0.0) == (fb < 0.0) || !(b > a))
                    continue;
                double &slot = fa < 0.0 ? tw.dawn[d] : tw.dusk[d];
                if (has_instant(slot))
                    continue;
                auto g = [&](double jd) {
                    const sky_point q = point_at(kd, jd);
                    return value_rate{above(kd, q), -kd.where.cos_lat * q.w * rate};
                };
                slot = to_seconds(root(g, a, fa, b, a + (b - a) * fa / (fa - fb), SECONDS_TOLERANCE));
            }
        }
    }
    return out;
}

// Needs an instant of sky_instants. Returns its minute after 00:00 JST.
int minute_of(double seconds)
{
    if (!has_instant(seconds))
        return NO_TIME;
    const int minute = static_cast<int>(floor_of((seconds + EARLY_SECONDS) / 60.0));
    return minute < MINUTES_PER_DAY ? minute : MINUTES_PER_DAY - 1;
}

} // namespace

bool has_instant(double seconds)
{
    return !std::isnan(seconds);
}

bool sky_serves(civil date, const place &p)
{
    return date.year >= SKY_YEARS.first && date.year <= SKY_YEARS.last && is_real_date(date.year, date.month, date.day) &&
           p.latitude >= -90.0 && p.latitude <= 90.0 && p.longitude >= -180.0 && p.longitude <= 180.0;
}

sky_walk sky_walk_at(const place &p)
{
    sky_walk walk{};
    walk.where = p;
    return walk;
}

sky_instants sun_instants_on(civil date, sky_walk &walk)
{
    return instants_on(SUN, date, walk);
}

sky_instants moon_instants_on(civil date, sky_walk &walk)
{
    return instants_on(MOON, date, walk);
}

sun_times sun_times_on(civil date, sky_walk &walk)
{
    const sky_instants i = sun_instants_on(date, walk);
    return {minute_of(i.rise), minute_of(i.transit), minute_of(i.set)};
}

moon_times moon_times_on(civil date, sky_walk &walk)
{
    const sky_instants i = moon_instants_on(date, walk);
    return {minute_of(i.rise), minute_of(i.transit), minute_of(i.set)};
}

sun_day sun_day_on(civil date, sky_walk &walk, bool twilight, bool directions)
{
    sun_day day;
    for (int d = 0; d < TWILIGHT_COUNT; ++d)
        day.twilight.dawn[d] = day.twilight.dusk[d] = NONE;
    day.directions = {NONE, NONE, NONE};
    const sun_more more = {twilight, directions, &day.twilight, &day.directions};
    day.times = instants_on(SUN, date, walk, &more);
    return day;
}

int minute_of_instant(double seconds)
{
    return minute_of(seconds);
}

sky_instants sun_instants_on(civil date, const place &p)
{
    sky_walk walk = sky_walk_at(p);
    return sun_instants_on(date, walk);
}

sky_instants moon_instants_on(civil date, const place &p)
{
    sky_walk walk = sky_walk_at(p);
    return moon_instants_on(date, walk);
}

sun_times sun_times_on(civil date, const place &p)
{
    sky_walk walk = sky_walk_at(p);
    return sun_times_on(date, walk);
}

moon_times moon_times_on(civil date, const place &p)
{
    sky_walk walk = sky_walk_at(p);
    return moon_times_on(date, walk);
}
