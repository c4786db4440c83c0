// The Sun and the Moon of a day for the place asked for (--sun, --moon,
// --place), as the lines, the month's marked days and the forms write them,
// each from one list of their fields: times of day in JST, "--:--" (or
// none) for a day without the event.
#ifndef NANOKA_SKY_FIELDS_H
#define NANOKA_SKY_FIELDS_H

#include <cstddef>

#include "nanoka.hpp"
#include "text.h"

// Which place a request names, besides a seat by its number.
constexpr int PLACE_GIVEN = -1;   // LAT,LON as given (a place reading's seat)
constexpr int PLACE_DEFAULT = -2; // none named: the observatory's point for Tokyo

// What of the sky is asked for, and where.
struct sky_request {
    bool sun = false;      // 日の出, 南中, 日の入
    bool moon = false;     // 月の出, 月の南中, 月の入, 正午月齢
    bool twilight = false; // the three twilights' dawn and dusk, 夜明 and 日暮
    bool azimuth = false;  // the directions of sunrise and sunset, 南中高度
    nanoka_place where = {};
    int seat = PLACE_DEFAULT; // a seat's number (nanoka_seat_of), PLACE_GIVEN or PLACE_DEFAULT

    // Returns whether any of the sky is asked for.
    bool any() const { return sun || moon || twilight || azimuth; }
};

// What a field's value is.
enum class sky_value {
    time,   // minutes after 00:00 JST, NANOKA_NO_TIME for none
    age,    // tenths of a day, -1 for none
    degrees // tenths of a degree, NO_DEGREES for none
};
constexpr int NO_DEGREES = -100000;

// One field of the sky: its name, as the CSV's column and the JSON's key,
// its label on a line (text_labels::sky), what its value is, and whether a
// line shows it (the forms write every field asked for).
struct sky_field {
    const char *name;
    int label;
    sky_value value;
    bool on_line;
};

// The fields, the Sun's, the Moon's, the twilight's and the directions, in
// the order every output writes them. A line has room for the twilight of
// the observatory's own almanac, 夜明 and 日暮, alone.
constexpr sky_field SUN_FIELDS[] = {{"sunrise", SKY_SUNRISE, sky_value::time, true},
                                    {"sun_transit", SKY_SUN_TRANSIT, sky_value::time, true},
                                    {"sunset", SKY_SUNSET, sky_value::time, true}};
constexpr sky_field MOON_FIELDS[] = {{"moonrise", SKY_MOONRISE, sky_value::time, true},
                                     {"moon_transit", SKY_MOON_TRANSIT, sky_value::time, true},
                                     {"moonset", SKY_MOONSET, sky_value::time, true},
                                     {"moon_age", SKY_MOON_AGE, sky_value::age, true}};
constexpr sky_field TWILIGHT_FIELDS[] = {{"civil_dawn", SKY_YOAKE, sky_value::time, false},
                                         {"civil_dusk", SKY_HIGURE, sky_value::time, false},
                                         {"nautical_dawn", SKY_YOAKE, sky_value::time, false},
                                         {"nautical_dusk", SKY_HIGURE, sky_value::time, false},
                                         {"astronomical_dawn", SKY_YOAKE, sky_value::time, false},
                                         {"astronomical_dusk", SKY_HIGURE, sky_value::time, false},
                                         {"yoake", SKY_YOAKE, sky_value::time, true},
                                         {"higure", SKY_HIGURE, sky_value::time, true}};
constexpr sky_field DIRECTION_FIELDS[] = {{"sunrise_azimuth", SKY_SUNRISE_AZIMUTH, sky_value::degrees, true},
                                          {"sunset_azimuth", SKY_SUNSET_AZIMUTH, sky_value::degrees, true},
                                          {"sun_altitude", SKY_SUN_ALTITUDE, sky_value::degrees, true}};

// Needs degrees, or NaN. Returns them in tenths, rounded half away from
// zero, 360.0 as 0.0; NO_DEGREES for NaN.
int degree_tenths(double degrees);

// Needs a request, a day's sky and `each(field, value)`. Calls it for each
// field asked for, in order, with its value (sky_value).
template <typename Each>
void each_sky_field(const sky_request &request, const nanoka_sky &sky, Each &&each)
{
    if (request.sun) {
        each(SUN_FIELDS[0], sky.sunrise);
        each(SUN_FIELDS[1], sky.sun_transit);
        each(SUN_FIELDS[2], sky.sunset);
    }
    if (request.moon) {
        each(MOON_FIELDS[0], sky.moonrise);
        each(MOON_FIELDS[1], sky.moon_transit);
        each(MOON_FIELDS[2], sky.moonset);
        each(MOON_FIELDS[3], sky.moon_age_tenths);
    }
    if (request.twilight) {
        const int times[] = {sky.civil_dawn,        sky.civil_dusk,        sky.nautical_dawn, sky.nautical_dusk,
                             sky.astronomical_dawn, sky.astronomical_dusk, sky.yoake,         sky.higure};
        static_assert(sizeof times / sizeof times[0] == sizeof TWILIGHT_FIELDS / sizeof TWILIGHT_FIELDS[0],
                      "a time a field");
        for (std::size_t i = 0; i < sizeof times / sizeof times[0]; ++i)
            each(TWILIGHT_FIELDS[i], times[i]);
    }
    if (request.azimuth) {
        each(DIRECTION_FIELDS[0], degree_tenths(sky.sunrise_azimuth));
        each(DIRECTION_FIELDS[1], degree_tenths(sky.sunset_azimuth));
        each(DIRECTION_FIELDS[2], degree_tenths(sky.sun_altitude));
    }
}

// Needs a field and its value. Returns whether the day has none.
constexpr bool sky_none(const sky_field &field, int value)
{
    return field.value == sky_value::degrees ? value == NO_DEGREES : value < 0;
}

// Needs a request. Returns what the library is to compute of it.
constexpr unsigned sky_asked(const sky_request &request)
{
    return (request.sun ? NANOKA_SKY_SUN : 0u) | (request.moon ? NANOKA_SKY_MOON : 0u) |
           (request.twilight ? NANOKA_SKY_TWILIGHT : 0u) | (request.azimuth ? NANOKA_SKY_DIRECTIONS : 0u);
}

// Needs a request. Returns a walk started at its place, for a run of days.
nanoka_sky_walk sky_walk_at(const sky_request &request);

// Needs a real date, the request and a walk at its place (sky_walk_at),
// which a run of days keeps from one day to the next. Returns the day's
// times asked for.
nanoka_sky sky_of(nanoka_date date, const sky_request &request, nanoka_sky_walk &walk);

// Room for the times of a day as a line writes them.
constexpr std::size_t SKY_TEXT_SIZE = 384;

// Needs a day's times, the request and a buffer of SKY_TEXT_SIZE. Writes
// them as a line shows them, each time in five columns so that they line up
// down the days ("日の出 6:47 南中11:38 日の入16:32 月の出--:-- ..."), and
// returns the buffer; "" when nothing is asked for.
const char *format_sky(const nanoka_sky &day, const sky_request &request, const text_labels &text, char *buffer);

// Room for the place as the text, a CSV row or a JSON object names it.
constexpr std::size_t PLACE_TEXT_SIZE = 128;

// Needs the request and a buffer of PLACE_TEXT_SIZE. Writes the place its
// times are for as the text names it once, before the lines: "地点 札幌
// 43.0667,141.3500", the seat's name (東京(暦要項) for the default, none for
// LAT,LON) and its latitude and longitude in degrees to four places, as
// --place takes them; returns the buffer.
const char *format_place(const sky_request &request, const text_labels &text, char *buffer);

// Needs the request and a buffer of SKY_TEXT_SIZE. Writes the CSV columns
// it adds, each after a comma: the fields' names asked for, then
// ",place,latitude,longitude"; "" for none asked for. Returns the buffer.
const char *sky_csv_header(const sky_request &request, char *buffer);

// Needs the request, the labels and a buffer of PLACE_TEXT_SIZE. Writes
// the place's CSV fields, each after a comma: the seat's name (empty for
// LAT,LON), the latitude and the longitude to six places
// (",札幌,43.066667,141.350000"); returns the buffer.
const char *sky_csv_place(const sky_request &request, const text_labels &text, char *buffer);

// Needs the request, the labels and a buffer of PLACE_TEXT_SIZE. Writes
// the place's JSON members, each after a comma: "place" (null for
// LAT,LON), "latitude" and "longitude" numbers to six places; returns the
// buffer.
const char *sky_json_place(const sky_request &request, const text_labels &text, char *buffer);

// Needs a day's times, the request and a buffer of SKY_TEXT_SIZE. Writes
// its CSV fields, each after a comma: HH:MM or empty, the age 12.3;
// returns the buffer.
const char *sky_csv_fields(const nanoka_sky &day, const sky_request &request, char *buffer);

// Needs a day's times, the request and a buffer of SKY_TEXT_SIZE. Writes
// its JSON members, each after a comma: "HH:MM" or null, the age a number;
// returns the buffer.
const char *sky_json_fields(const nanoka_sky &day, const sky_request &request, char *buffer);

#endif
