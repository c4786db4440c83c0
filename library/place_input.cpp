// Reading a place: a seat by name, or LAT,LON.
#include "place_input.h"

#include <cstring>

#include "sky_places.h"

namespace {

constexpr double MOST_LATITUDE = 90.0;
constexpr double MOST_LONGITUDE = 180.0;
constexpr int DECIMAL = 10;

// Needs a text and its end. Reads a decimal number, spaces around it
// aside: an optional sign, one or more digits and optionally a point and
// more digits; true with its value in `value`, the text then wholly read.
bool read_decimal(const char *p, const char *end, double &value)
{
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    double whole = 0.0;
    int digits = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p, ++digits)
        whole = whole * DECIMAL + (*p - '0');
    if (p < end && *p == '.') {
        double scale = 1.0;
        int fraction = 0;
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p, ++fraction) {
            scale /= DECIMAL;
            whole += (*p - '0') * scale;
        }
        if (fraction == 0)
            return false;
    }
    if (digits == 0 || p != end)
        return false;
    value = negative ? -whole : whole;
    return true;
}

// Needs a text that names no seat. Returns the seats nearest it, each by
// its nearest name: the city before the prefecture where both are as near.
name_list seats_near(const char *text)
{
    bool ascii = true;
    for (const char *p = text; *p != '\0'; ++p)
        ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
    nearest_names nearest(text, std::strlen(text));
    for (int i = 0; i < PLACE_COUNT; ++i) {
        const char *city = ascii ? PLACES[i].romaji : PLACES[i].kanji;
        const char *prefecture = ascii ? PLACES[i].prefecture_romaji : PLACES[i].prefecture;
        const int to_city = nearest.edits_to(city);
        const int to_prefecture = nearest.edits_to(prefecture);
        if (to_city <= to_prefecture)
            nearest.keep(city, to_city);
        else
            nearest.keep(prefecture, to_prefecture);
    }
    return nearest.names();
}

} // namespace

place_reading read_place(const char *text)
{
    place_reading reading;
    // The cities' romaji and kanji, as the table has them.
    int seat = -1;
    if (const named_place *found = find_place(text))
        seat = static_cast<int>(found - PLACES);
    // The prefectures in romaji.
    for (int i = 0; i < PLACE_COUNT && seat < 0; ++i)
        if (same_ascii(text, PLACES[i].prefecture_romaji))
            seat = i;
    if (seat >= 0) {
        reading.fault = place_fault::none;
        reading.where = PLACES[seat].where;
        reading.seat = seat;
        return reading;
    }
    const char *comma = std::strchr(text, ',');
    double latitude = 0.0;
    double longitude = 0.0;
    if (comma == nullptr || !read_decimal(text, comma, latitude) ||
        !read_decimal(comma + 1, comma + 1 + std::strlen(comma + 1), longitude)) {
        reading.near = seats_near(text);
        return reading;
    }
    if (latitude < -MOST_LATITUDE || latitude > MOST_LATITUDE || longitude < -MOST_LONGITUDE ||
        longitude > MOST_LONGITUDE) {
        reading.fault = place_fault::out_of_range;
        return reading;
    }
    reading.fault = place_fault::none;
    reading.where = {latitude, longitude};
    return reading;
}
