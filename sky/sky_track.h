// The body over a day's window for the rising and setting search (see
// sky_rise_set.cpp): exact at the window's two ends, interpolated between.
// Internal to the Sun and Moon computation; a walk (sky_walk.h) keeps a
// window's end for the next day.
#ifndef NANOKA_SKY_TRACK_H
#define NANOKA_SKY_TRACK_H

#include "sky.h"
#include "sky_ephemeris.h"

namespace sky {

enum body { SUN, MOON };

// The place of the observer: its latitude's sine and cosine, the
// geocentric position on the ellipsoid (Meeus ch. 11), its longitude.
struct observer {
    double sin_lat, cos_lat;
    double rho_sin, rho_cos;
    double longitude;
};

// One end of the window: the body's place (and for the Moon its motion)
// and the frame there, with the sines and cosines both windows it ends
// and begins take of it.
struct end_state {
    double jd;
    ecliptic_motion motion;
    double obliquity;
    double sidereal;       // Greenwich apparent sidereal time, radians
    double sin_e, cos_e;   // of the obliquity
    double sin_l, cos_l;   // of the longitude
};

// The body over the window.
struct track {
    body which;
    end_state start, end;
    observer where;
    double sin_h0;         // the sine of the altitude of rising and setting
    double sidereal_turn;  // the sidereal time's advance over the window, radians
    double sin_e, cos_e;   // of the obliquity at the start: a day moves it by 1e-9
    double end_longitude;  // the end's, within a turn ahead of the start's
    double sin_l0, cos_l0; // of the start's longitude
};

// The Sun's horizontal parallax at 1 AU, 8.794148″ (IAU 1976).
constexpr double SUN_PARALLAX_RADIANS = 8.794148 * RADIANS_PER_ARCSECOND;

// 国立天文台 こよみ用語解説: 常用, 航海 and 天文薄明 end where the Sun's
// centre is 6°, 12° and 18° below the horizon, and 夜明 begins and 日暮
// ends at a depression of the centre of 7°21′40″ (寛政暦's: Kyoto's Sun at
// the equinoxes 二刻半 from its rising, 暦Wiki「薄明/夜明と日暮」); the true
// altitude, without refraction, topocentric as the sunrise is. Their
// sines, by twilight_kind (sky.h), to a double's last place.
constexpr double TWILIGHT_SINES[TWILIGHT_COUNT] = {0.10452846326765347, 0.20791169081775934, 0.3090169943749474,
                                                   0.12812248091666695};
constexpr double TWILIGHT_DEGREES[TWILIGHT_COUNT] = {6.0, 12.0, 18.0, 7.0 + 21.0 / 60.0 + 40.0 / 3600.0};

// The body at one instant, geocentric: cos(dec) cos(H), cos(dec) sin(H),
// sin(dec); and its horizontal parallax's sine.
struct sky_point {
    double c, w, z;
    double parallax;
};

// A window's end as a day's search leaves it for the next day's, whose
// window starts there: the day it ends, the body's state, the body there
// (from the end's own values) and its hour angle.
struct window_end {
    day_number day; // the day whose window starts at it (days since 1970-01-01)
    end_state state;
    sky_point point;
    double hour_angle;
};

// Needs a place in range. Returns it as an observer.
observer observer_of(const place &p);

// Needs an instant (JD, UT) and the body. Returns the body and the frame
// there: a window's end, which is the next window's start.
end_state end_at(double jd, body which);

// Needs the body, the window's start and end, as end_at gives them, and the
// observer. Returns the track.
track track_of(body which, const end_state &start, const end_state &end, const observer &where);

// Needs a track and an instant of its window. Returns the body there; at
// the end, from the end's own values, so that the next day's window starts
// from the very same numbers.
sky_point point_at(const track &k, double jd);

// Needs the body at an instant. Returns its hour angle, radians in [-pi, pi).
double hour_angle(const sky_point &p);

// Needs the track and the body at an instant. Returns the sine of its
// topocentric altitude less that of rising.
double above(const track &k, const sky_point &p);

} // namespace sky

#endif
