// The day's Sun and Moon as text: the lines' fixed columns, the forms'
// fields.
#include "sky_fields.h"

#include <cstdio>

#include "text_out.h"

namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr int TENTHS = 10;

using sky_out = text_out<SKY_TEXT_SIZE>;

// Needs a time of day in minutes, or NANOKA_NO_TIME. Appends it in five
// columns, " 6:47", "16:32" or "--:--".
void add_line_time(sky_out &out, int minutes)
{
    if (minutes == NANOKA_NO_TIME) {
        out.put("--:--");
        return;
    }
    out.add_two_columns(minutes / MINUTES_PER_HOUR);
    out.add(':');
    out.add_digits(minutes % MINUTES_PER_HOUR, 2);
}

// Needs a time of day in minutes, or NANOKA_NO_TIME. Appends it as HH:MM,
// or nothing for none.
void add_form_time(sky_out &out, int minutes)
{
    if (minutes == NANOKA_NO_TIME)
        return;
    out.add_digits(minutes / MINUTES_PER_HOUR, 2);
    out.add(':');
    out.add_digits(minutes % MINUTES_PER_HOUR, 2);
}

// Needs an age in tenths of a day. Appends it as 12.3.
void add_age(sky_out &out, int tenths)
{
    out.add_number(tenths / TENTHS);
    out.add('.');
    out.add_digits(tenths % TENTHS, 1);
}

// Needs tenths of a degree. Appends them as 117.8 or -3.4, in five columns
// on a line (right-aligned).
void add_degrees_tenths(sky_out &out, int tenths, bool line)
{
    const bool negative = tenths < 0;
    const int whole = (negative ? -tenths : tenths) / TENTHS, tenth = (negative ? -tenths : tenths) % TENTHS;
    if (line) {
        const int width = (whole >= 100 ? 3 : whole >= 10 ? 2 : 1) + (negative ? 1 : 0) + 2;
        for (int c = width; c < 5; ++c)
            out.add(' ');
    }
    if (negative)
        out.add('-');
    out.add_number(whole);
    out.add('.');
    out.add_digits(tenth, 1);
}

// Needs the request and the labels. Returns the name of its place: the
// seat's, the default's, or "" for LAT,LON.
const char *place_name(const sky_request &request, const text_labels &text)
{
    auto seat = nanoka::sized<nanoka_seat>();
    if (request.seat >= 0 && nanoka_seat_of(request.seat, &seat) == NANOKA_OK)
        return seat.city;
    return request.seat == PLACE_DEFAULT ? text.default_place : "";
}

// Needs degrees and a count of decimal places. Appends them, "-33.8700" or
// "139.7414", a value that rounds to zero without its sign.
template <std::size_t SIZE>
void add_degrees(text_out<SIZE> &out, double degrees, int places)
{
    char number[32];
    if (std::snprintf(number, sizeof number, "%.*f", places, degrees) < 0)
        return;
    const char *shown = number;
    if (number[0] == '-') {
        bool zero = true;
        for (const char *p = number + 1; *p != '\0'; ++p)
            zero = zero && (*p == '0' || *p == '.');
        shown = zero ? number + 1 : number;
    }
    out.add(shown);
}

// The decimal places of the text, a place of about 10 m, and of the forms.
constexpr int TEXT_PLACES = 4;
constexpr int FORM_PLACES = 6;

// Needs the text. Copies it into the caller's buffer; returns that.
template <std::size_t SIZE>
const char *copied(text_out<SIZE> &out, char *buffer)
{
    const char *text = out.finish();
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i)
        buffer[i] = text[i];
    buffer[i] = '\0';
    return buffer;
}

} // namespace

nanoka_sky_walk sky_walk_at(const sky_request &request)
{
    // Its state is the library's to set: none of it zeroed first.
    nanoka_sky_walk walk;
    walk.size = sizeof walk;
    nanoka_sky_walk_start(&walk, request.where);
    return walk;
}

nanoka_sky sky_of(nanoka_date date, const sky_request &request, nanoka_sky_walk &walk)
{
    auto sky = nanoka::sized<nanoka_sky>();
    nanoka_sky_walk_day(&walk, date, sky_asked(request), &sky);
    return sky;
}

int degree_tenths(double degrees)
{
    if (degrees != degrees)
        return NO_DEGREES;
    const double tenths = degrees * TENTHS;
    const int rounded = static_cast<int>(tenths < 0.0 ? tenths - 0.5 : tenths + 0.5);
    constexpr int TURN_TENTHS = 3600;
    return rounded == TURN_TENTHS ? 0 : rounded;
}

const char *format_sky(const nanoka_sky &day, const sky_request &request, const text_labels &text, char *buffer)
{
    sky_out out;
    bool first = true;
    each_sky_field(request, day, [&](const sky_field &field, int value) {
        if (!field.on_line)
            return;
        if (!first)
            out.add(' ');
        first = false;
        out.add(text.sky[field.label]);
        if (field.value == sky_value::time)
            add_line_time(out, value);
        else if (field.value == sky_value::degrees && value == NO_DEGREES)
            out.put("  -.-");
        else if (field.value == sky_value::degrees)
            add_degrees_tenths(out, value, true);
        else if (value < 0)
            out.put("--.-");
        else {
            if (value < 10 * TENTHS)
                out.add(' ');
            add_age(out, value);
        }
    });
    return copied(out, buffer);
}

const char *format_place(const sky_request &request, const text_labels &text, char *buffer)
{
    text_out<PLACE_TEXT_SIZE> out;
    out.add(text.place);
    out.add(' ');
    const char *name = place_name(request, text);
    if (*name != '\0') {
        out.add(name);
        out.add(' ');
    }
    add_degrees(out, request.where.latitude, TEXT_PLACES);
    out.add(',');
    add_degrees(out, request.where.longitude, TEXT_PLACES);
    return copied(out, buffer);
}

const char *sky_csv_header(const sky_request &request, char *buffer)
{
    sky_out out;
    each_sky_field(request, nanoka::sized<nanoka_sky>(), [&](const sky_field &field, int) {
        out.add(',');
        out.add(field.name);
    });
    if (request.any())
        out.put(",place,latitude,longitude");
    return copied(out, buffer);
}

const char *sky_csv_place(const sky_request &request, const text_labels &text, char *buffer)
{
    // No seat's name holds a comma, a quote or a line end: it goes unquoted.
    text_out<PLACE_TEXT_SIZE> out;
    out.add(',');
    out.add(place_name(request, text));
    out.add(',');
    add_degrees(out, request.where.latitude, FORM_PLACES);
    out.add(',');
    add_degrees(out, request.where.longitude, FORM_PLACES);
    return copied(out, buffer);
}

const char *sky_json_place(const sky_request &request, const text_labels &text, char *buffer)
{
    // Nor a byte JSON escapes.
    text_out<PLACE_TEXT_SIZE> out;
    out.add(",\"place\":");
    const char *name = place_name(request, text);
    if (*name == '\0') {
        out.put("null");
    } else {
        out.add('"');
        out.add(name);
        out.add('"');
    }
    out.add(",\"latitude\":");
    add_degrees(out, request.where.latitude, FORM_PLACES);
    out.add(",\"longitude\":");
    add_degrees(out, request.where.longitude, FORM_PLACES);
    return copied(out, buffer);
}

const char *sky_csv_fields(const nanoka_sky &day, const sky_request &request, char *buffer)
{
    sky_out out;
    each_sky_field(request, day, [&](const sky_field &field, int value) {
        out.add(',');
        if (sky_none(field, value))
            return;
        if (field.value == sky_value::time)
            add_form_time(out, value);
        else if (field.value == sky_value::age)
            add_age(out, value);
        else
            add_degrees_tenths(out, value, false);
    });
    return copied(out, buffer);
}

const char *sky_json_fields(const nanoka_sky &day, const sky_request &request, char *buffer)
{
    sky_out out;
    each_sky_field(request, day, [&](const sky_field &field, int value) {
        out.add(',');
        out.add('"');
        out.add(field.name);
        out.put("\":");
        if (sky_none(field, value)) {
            out.put("null");
        } else if (field.value == sky_value::age) {
            add_age(out, value);
        } else if (field.value == sky_value::degrees) {
            add_degrees_tenths(out, value, false);
        } else {
            out.add('"');
            add_form_time(out, value);
            out.add('"');
        }
    });
    return copied(out, buffer);
}
