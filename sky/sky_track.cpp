// The body over a day's window (see sky_track.h).
#include "sky_track.h"

#include <cmath>

#include "sky_math.h"

namespace sky {

namespace {

// 国立天文台: the horizon's refraction, 35′08″, and a sea-level horizon.
constexpr double REFRACTION = (35.0 * 60.0 + 8.0) * RADIANS_PER_ARCSECOND;
// The Sun's semi-diameter at 1 AU, 959.63″ (the Astronomical Almanac's,
// Meeus ch. 55); its parallax is sky_track.h's.
constexpr double SUN_SEMIDIAMETER = 959.63 * RADIANS_PER_ARCSECOND;
// The Earth's figure: GRS 80, the ellipsoid of Japan's geodetic datum.
constexpr double EARTH_RADIUS_KM = 6378.137;
constexpr double FLATTENING = 1.0 / 298.257222101;


// Needs two values, their rates and accelerations (per unit of s) and s
// in [0, 1]. Returns the quintic through them (exact at both ends).
double quintic(double y0, double v0, double a0, double y1, double v1, double a1, double s)
{
    const double s2 = s * s, s3 = s2 * s;
    const double h0 = 1.0 - s3 * (10.0 - s * (15.0 - 6.0 * s));
    const double h1 = s * (1.0 - s2 * (6.0 - s * (8.0 - 3.0 * s)));
    const double h2 = 0.5 * s2 * (1.0 - s * (3.0 - s * (3.0 - s)));
    const double g2 = 0.5 * s3 * (1.0 - s * (2.0 - s));
    const double g1 = -s3 * (4.0 - s * (7.0 - 3.0 * s));
    return h0 * y0 + h1 * v0 + h2 * a0 + (1.0 - h0) * y1 + g1 * v1 + g2 * a1;
}

// The cosine and sine of an angle of at most 0.3 rad, by their series
// (to 1e-16): a day moves the Moon's longitude by less, and its latitude
// never reaches it.
void small_turn(double u, double &c, double &s)
{
    const double u2 = u * u;
    s = u * (1.0 - u2 / 6.0 * (1.0 - u2 / 20.0 * (1.0 - u2 / 42.0 * (1.0 - u2 / 72.0 * (1.0 - u2 / 110.0)))));
    c = 1.0 - u2 / 2.0 * (1.0 - u2 / 12.0 * (1.0 - u2 / 30.0 * (1.0 - u2 / 56.0 * (1.0 - u2 / 90.0 * (1.0 - u2 / 132.0)))));
}

} // namespace

observer observer_of(const place &p)
{
    const double lat = p.latitude * RADIANS_PER_DEGREE;
    const double u = atan_of((1.0 - FLATTENING) * tan_of(lat));
    const sine_cosine of_lat = sin_cos(lat), of_u = sin_cos(u);
    return {of_lat.sin, of_lat.cos, (1.0 - FLATTENING) * of_u.sin, of_u.cos, p.longitude * RADIANS_PER_DEGREE};
}

end_state end_at(double jd, body which)
{
    const double jde = terrestrial_time(jd);
    const frame_of_date f = frame_at(jde);
    const sine_cosine of_e = sin_cos(f.obliquity);
    // The apparent sidereal time: the mean one and the equation of the
    // equinoxes (Meeus ch. 12).
    end_state e = {jd, {}, f.obliquity, mean_sidereal_time(jd) + f.nutation * of_e.cos, of_e.sin, of_e.cos, 0.0, 0.0};
    if (which == MOON)
        e.motion = moon_motion(jde, f);
    else
        e.motion.place = sun_apparent(jde, f);
    const sine_cosine of_l = sin_cos(e.motion.place.longitude);
    e.sin_l = of_l.sin;
    e.cos_l = of_l.cos;
    return e;
}

track track_of(body which, const end_state &start, const end_state &end, const observer &where)
{
    track k;
    k.which = which;
    k.start = start;
    k.end = end;
    k.where = where;
    const double sd = which == SUN ? SUN_SEMIDIAMETER / k.start.motion.place.distance : 0.0;
    k.sin_h0 = sin_of(-REFRACTION - sd);
    // The sidereal time gains a turn and 0.98565 degrees a day.
    k.sidereal_turn = 2.0 * PI + wrap_pi(k.end.sidereal - k.start.sidereal);
    k.sin_e = k.start.sin_e;
    k.cos_e = k.start.cos_e;
    const double lon0 = k.start.motion.place.longitude;
    k.end_longitude = lon0 + wrap_pi(k.end.motion.place.longitude - lon0 + PI) + PI;
    k.sin_l0 = k.start.sin_l;
    k.cos_l0 = k.start.cos_l;
    return k;
}

sky_point point_at(const track &k, double jd)
{
    const double span = k.end.jd - k.start.jd;
    const double s = (jd - k.start.jd) / span;
    const ecliptic_motion &a = k.start.motion, &b = k.end.motion;
    double lat = b.place.latitude, dist = b.place.distance, sl, cl;
    double theta = k.end.sidereal, se = k.end.sin_e, ce = k.end.cos_e;
    if (s != 1.0) {
        double lon;
        if (k.which == MOON) {
            const double d2 = span * span;
            lon = quintic(a.place.longitude, a.rate.longitude * span, a.acceleration.longitude * d2, k.end_longitude,
                          b.rate.longitude * span, b.acceleration.longitude * d2, s);
            lat = quintic(a.place.latitude, a.rate.latitude * span, a.acceleration.latitude * d2, b.place.latitude,
                          b.rate.latitude * span, b.acceleration.latitude * d2, s);
            dist = quintic(a.place.distance, a.rate.distance * span, a.acceleration.distance * d2, b.place.distance,
                           b.rate.distance * span, b.acceleration.distance * d2, s);
        } else {
            lon = (1.0 - s) * a.place.longitude + s * k.end_longitude;
            lat = (1.0 - s) * a.place.latitude + s * b.place.latitude;
            dist = (1.0 - s) * a.place.distance + s * b.place.distance;
        }
        double cu, su;
        small_turn(lon - a.place.longitude, cu, su);
        sl = k.sin_l0 * cu + k.cos_l0 * su;
        cl = k.cos_l0 * cu - k.sin_l0 * su;
        theta = k.start.sidereal + s * k.sidereal_turn;
        se = k.sin_e;
        ce = k.cos_e;
    } else {
        sl = k.end.sin_l;
        cl = k.end.cos_l;
    }
    double cb, sb;
    small_turn(lat, cb, sb);
    theta += k.where.longitude;
    const double x = cl * cb, y = sl * ce * cb - sb * se, z = sb * ce + cb * sl * se;
    const sine_cosine t = sin_cos(theta);
    const double parallax = k.which == MOON ? EARTH_RADIUS_KM / dist : SUN_PARALLAX_RADIANS / dist;
    return {x * t.cos + y * t.sin, x * t.sin - y * t.cos, z, parallax};
}

double hour_angle(const sky_point &p)
{
    return wrap_pi(atan2_of(p.w, p.c));
}

double above(const track &k, const sky_point &p)
{
    const observer &o = k.where;
    const double x = p.c - o.rho_cos * p.parallax, z = p.z - o.rho_sin * p.parallax;
    const double sin_h = (o.cos_lat * x + o.sin_lat * z) / std::sqrt(x * x + p.w * p.w + z * z);
    return sin_h - k.sin_h0;
}

} // namespace sky
