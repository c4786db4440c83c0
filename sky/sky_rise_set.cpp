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
// Twilight's crossings, where they are searched, until a step moves less
// than this (s): the step taken is the secant's, which leaves the root far
// closer.
constexpr double TWILIGHT_TOLERANCE = 0.01;
// A crossing is placed without the track where the altitude's sine
// changes by more than this a day: half its least at twilight in Japan.
constexpr double STEEP = 2.0;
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
// the estimate, then secant steps, kept inside the shrinking bracket. With
// `settle`, a step shorter than the tolerance is the root, though it lands
// on the bracket's end (as a converged step does, the end being the last
// point): without it such a step halves the bracket and goes on.
template <class F> double root(F f, double a, double fa, double b, double t, double seconds, bool settle = false)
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
        if (settle && std::fabs(next - t) < TOLERANCE)
            return min_of(max_of(next, a), b);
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

// A day's pieces: the window's ends and the culminations between, their
// instants and above() there.
struct pieces {
    const double *breaks;
    const double *above;
    int count;
};

// The Sun's declination over the window: its sine at the start, at the
// upper transit and at the end, and the transit's instant (NaN for none).
struct declination_arc {
    double transit;
    double at_start, at_transit, at_end;
};

// Needs the Sun's track, its day's pieces, its declination, the hour
// angle's mean rate, the twilight to fill and the day's seconds of an
// instant. Fills the twilight: each crossing found where a piece's ends lie
// either side of a depression, placed by the hour angle at which the
// declination reaches it (Meeus 15.1), the declination's sine taken on the
// parabola through the window's ends and the transit: at the transit's
// declination, then at that of the instant so found. Where the Sun's altitude
// changes slowly (beyond about 60 degrees of latitude, where a crossing's
// instant hangs on a tenth of an arc second), or the placing fails (no
// transit, or an instant outside its piece), the track's own crossing is
// searched from there.
template <class Seconds>
void find_twilight(const track &k, const pieces &day, const declination_arc &arc, double rate, sun_twilight &tw,
                   Seconds to_seconds)
{
    const observer &o = k.where;
    const double t0 = k.start.jd, t1 = k.end.jd, tt = arc.transit;
    // The parabola of the declination's sine over the window, in the time
    // from the transit u: at_transit + u (slope + curve u).
    const double u0 = t0 - tt, u1 = t1 - tt;
    const double g0 = (arc.at_start - arc.at_transit) / u0, g1 = (arc.at_end - arc.at_transit) / u1;
    const double curve = (g1 - g0) / (u1 - u0), slope = g0 - curve * u0;
    auto sin_dec = [&](double u) { return arc.at_transit + u * (slope + curve * u); };
    const double parallax = SUN_PARALLAX_RADIANS / k.start.motion.place.distance;
    for (int d = 0; d < TWILIGHT_COUNT; ++d) {
        const double sin_h0 = -TWILIGHT_SINES[d], shift = k.sin_h0 - sin_h0;
        // The geocentric altitude's sine at which the topocentric one is sin_h0.
        const double target = sin_h0 + parallax * (1.0 - sin_h0 * sin_h0);
        tw.dawn[d] = tw.dusk[d] = std::numeric_limits<double>::quiet_NaN();
        for (int i = 1; i < day.count; ++i) {
            const double a = day.breaks[i - 1], b = day.breaks[i];
            const double fa = day.above[i - 1] + shift, fb = day.above[i] + shift;
            if ((fa < 0.0) == (fb < 0.0) || !(b > a))
                continue;
            const bool dawn = fa < 0.0;
            double &slot = dawn ? tw.dawn[d] : tw.dusk[d];
            if (has_instant(slot))
                continue;
            // The hour angle with the transit's declination, then moved by
            // the declination at that instant, to first order (cos H by
            // -sin H dH): the second order is below 0.05 s.
            const double side = dawn ? -1.0 : 1.0;
            double at = tt, speed = 0.0;
            bool placed = has_instant(tt) && tt > t0 && tt < t1;
            if (placed) {
                const double sd = arc.at_transit, cd = std::sqrt(1.0 - sd * sd);
                const double cos_h = (target - o.sin_lat * sd) / (o.cos_lat * cd);
                placed = cos_h > -1.0 && cos_h < 1.0;
                if (placed) {
                    const double sin_h = std::sqrt(1.0 - cos_h * cos_h);
                    const double h = atan2_of(sin_h, cos_h);
                    const double sd2 = sin_dec(side * h / rate), cd2 = std::sqrt(1.0 - sd2 * sd2);
                    const double cos_h2 = (target - o.sin_lat * sd2) / (o.cos_lat * cd2);
                    at = tt + side * (h - (cos_h2 - cos_h) / sin_h) / rate;
                    // The altitude's sine's rate, a day.
                    speed = o.cos_lat * cd2 * sin_h * rate;
                }
            }
            if (placed && speed > STEEP && at > a && at < b) {
                slot = to_seconds(at);
                continue;
            }
            auto g = [&](double jd) {
                const sky_point q = point_at(k, jd);
                return value_rate{above(k, q) + shift, -o.cos_lat * q.w * rate};
            };
            const double guess = placed && at > a && at < b ? at : a + (b - a) * fa / (fa - fb);
            slot = to_seconds(root(g, a, fa, b, guess, TWILIGHT_TOLERANCE, true));
        }
    }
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
    double transit_at = NONE, transit_sin_dec = 0.0;
    int count = 0;
    breaks[count] = t0;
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
            transit_at = at;
            transit_sin_dec = last_point.z;
            if (more != nullptr && more->directions)
                more->directions_out->transit_altitude = altitude_of(point_at(k, at), k.where);
        }
        // The last place computed is the break's, within the tolerance.
        breaks[count] = last;
        break_above[count++] = above(k, last_point);
    }
    breaks[count] = t1;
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
    // most once at each depression, whose ends tell whether it is.
    if (more->twilight)
        find_twilight(k, {breaks, break_above, count}, {transit_at, p0.z, transit_sin_dec, p1.z}, rate,
                      *more->twilight_out, to_seconds);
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
