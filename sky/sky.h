// The Sun and the Moon of a day for a place: the times of sunrise, the Sun's
// transit and sunset, of moonrise, the Moon's transit and moonset, and the
// Moon's age at noon, as the national observatory (国立天文台 暦計算室)
// defines them, for the days of Japan Standard Time from 1873 to 2100.
//
// - Sunrise and sunset: the Sun's upper limb on a sea-level horizon,
//   lifted by the horizontal refraction of 35′08″ (the Sun's centre at a
//   true topocentric altitude of -35′08″ minus its semi-diameter).
// - Moonrise and moonset: the Moon's centre so, topocentric (parallax
//   included) with the same refraction.
// - Transit (南中): the centre on the meridian, upper culmination.
// - Times of day in JST (UT + 9 h) for every place, rounded to the minute
//   (30 s and more up); an event belongs to the day its rounded minute
//   falls on, so one at 23:59:30 or later is 00:00 of the next day.
// - Twilight: the instants the Sun's centre is 6° (常用薄明, civil), 12°
//   (航海薄明, nautical) and 18° (天文薄明, astronomical) below the horizon
//   in the morning (dawn) and the evening (dusk), and 7°21′40″ (夜明 and
//   日暮): the true topocentric altitude, no refraction; each rounded and
//   placed on a day as the rising is.
// - The directions: the azimuth of the Sun's centre at sunrise and at
//   sunset (the upper limb's instant above), from the north through the
//   east, and its true topocentric altitude at transit (南中高度), degrees.
// - The Moon's age at noon (正午月齢): days from the last new moon (the
//   apparent geocentric longitudes of the Sun and the Moon equal) to 12:00
//   JST, to the nearest tenth.
// Pure functions of the date and the place; doc/almanac.md gives the
// sources and the accuracy measured.
#ifndef NANOKA_SKY_H
#define NANOKA_SKY_H

#include "gregorian.h"
#include "lunar.h"

// The JST dates served, 1873-01-01 to 2100-12-31: outside them every time
// is NO_TIME and the age NO_AGE.
constexpr year_span SKY_YEARS = {1873, 2100};

// A place on the Earth: geodetic degrees, north and east positive.
struct place {
    double latitude;  // -90 to 90
    double longitude; // -180 to 180
};

// Minutes after 00:00 JST of the day (0-1439), or NO_TIME on a day
// without that event.
constexpr int NO_TIME = -1;
constexpr int MINUTES_PER_DAY = 1440;

struct sun_times {
    int rise;
    int transit;
    int set;
};

struct moon_times {
    int rise;
    int transit;
    int set;
};

// The same events unrounded: seconds after 00:00 JST of the day, from -30
// (the first to round to 00:00) to below 86370; NaN for none (test it
// with has_instant()).
struct sky_instants {
    double rise;
    double transit;
    double set;
};

// Returns whether an instant of sky_instants is an event (not NaN).
bool has_instant(double seconds);

// Needs a real date and a place. Returns whether the date is one of
// SKY_YEARS and the place's latitude and longitude are in range.
bool sky_serves(civil date, const place &p);

// Needs a real date and a place. Returns the day's sunrise, transit and
// sunset; all NO_TIME outside sky_serves(). Where the Sun rises (or
// sets, or culminates) twice in a day, the first.
sun_times sun_times_on(civil date, const place &p);
sky_instants sun_instants_on(civil date, const place &p);

// The twilight's depressions, in the order of their fields.
enum twilight_kind { CIVIL_TWILIGHT, NAUTICAL_TWILIGHT, ASTRONOMICAL_TWILIGHT, YOAKE_HIGURE, TWILIGHT_COUNT };

// A day's twilight, by twilight_kind: seconds as sky_instants, NaN for a
// day without the crossing (a polar day or night, or a dusk after the
// day's end). Where one comes twice in a day, the first.
struct sun_twilight {
    double dawn[TWILIGHT_COUNT]; // the centre rising through the depression
    double dusk[TWILIGHT_COUNT]; // setting through it
};

// A day's directions of the Sun in degrees, NaN for a day without the
// sunrise, the sunset or the transit.
struct sun_directions {
    double rise_azimuth;     // from the north through the east, [0, 360)
    double set_azimuth;
    double transit_altitude; // true topocentric, -90 to 90
};

// The Sun's day: its rising, transit and setting, and what more was asked.
struct sun_day {
    sky_instants times;
    sun_twilight twilight;       // all NaN where not asked for
    sun_directions directions;   // likewise
};

// Needs an instant of sky_instants (NaN for none). Returns its minute after
// 00:00 JST, as sun_times_on() gives it, or NO_TIME.
int minute_of_instant(double seconds);

// Needs a real date and a place. Returns the day's moonrise, the Moon's
// transit and moonset; NO_TIME for an event the day has not (about one
// day a month for each). Where one comes twice in a day (only beyond
// about 60 degrees of latitude), the first.
moon_times moon_times_on(civil date, const place &p);
sky_instants moon_instants_on(civil date, const place &p);

// The Moon's age at 12:00 JST in tenths of a day (0 to about 298), or
// NO_AGE outside SKY_YEARS; moon_age_at_noon() gives it unrounded, in days
// (NaN outside).
constexpr int NO_AGE = -1;
int moon_age_tenths(civil date);
double moon_age_at_noon(civil date);
// Needs an age of moon_age_at_noon() (NaN for none). Returns it as
// moon_age_tenths() does.
int moon_age_tenths_of(double age);

#endif
