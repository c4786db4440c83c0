// The JSON objects, keyed as the CSV columns are named.
#include "json.h"

#include <cstdio>
#include <cstring>

#include "output.h"
#include "day_fields.h"
#include "kinds.h"
#include "text_out.h"

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
// The longest escape, \u00XX.
constexpr std::size_t LONGEST_ESCAPE = 6;
// Room for an object: its keys, its strings escaped, and the numbers.
constexpr std::size_t OBJECT_SIZE = 2048;

using object_out = text_out<OBJECT_SIZE>;

// Needs a key with its quotes and colon, and a label. Appends them as a
// member: no label holds a byte JSON escapes (a test holds them to it),
// and so it goes as it is.
void add_string(object_out &object, const char *key, const char *label)
{
    object.add(key);
    object.add('"');
    object.add(label);
    object.add('"');
}

// Writes the day's fields as an object's members, the first opening it.
struct member_writer {
    object_out &out;
    bool first = true;

    template <std::size_t N>
    void key(const char (&name)[N])
    {
        out.add(first ? '{' : ',');
        first = false;
        out.add('"');
        out.put(name);
        out.put("\":");
    }
    template <std::size_t N>
    void date(const char (&name)[N], nanoka_date d)
    {
        key(name);
        out.add('"');
        out.add_date(d.year, d.month, d.day, "-");
        out.add('"');
    }
    template <std::size_t N>
    void name(const char (&field)[N], const char *text)
    {
        key(field);
        out.add('"');
        out.add(text);
        out.add('"');
    }
    template <std::size_t N>
    void number(const char (&name)[N], int value)
    {
        key(name);
        out.add_number(value);
    }
    template <std::size_t N>
    void none(const char (&name)[N])
    {
        key(name);
        out.put("null");
    }
    template <std::size_t N>
    void flag(const char (&name)[N], bool yes)
    {
        key(name);
        if (yes)
            out.put("true");
        else
            out.put("false");
    }
};

} // namespace

const char *json_string(const char *text, char buffer[JSON_STRING_SIZE])
{
    if (text == nullptr)
        return "null";
    // Room for an escape, the closing quote and the NUL.
    const char *const last = buffer + JSON_STRING_SIZE - LONGEST_ESCAPE - 2;
    char *out = buffer;
    *out++ = '"';
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p != '\0' && out < last; ++p) {
        if (*p == '"' || *p == '\\') {
            *out++ = '\\';
            *out++ = static_cast<char>(*p);
        } else if (*p == '\n') {
            *out++ = '\\';
            *out++ = 'n';
        } else if (*p < FIRST_PRINTABLE) {
            std::snprintf(out, LONGEST_ESCAPE + 1, "\\u%04x", static_cast<unsigned>(*p));
            out += LONGEST_ESCAPE;
        } else {
            *out++ = static_cast<char>(*p);
        }
    }
    *out++ = '"';
    *out = '\0';
    return buffer;
}

void print_json_start()
{
    check_write(std::fputs("[\n", stdout));
}

void print_json_row(const nanoka_day &r, json_layout layout, const sky_request &request, const nanoka_sky &sky,
                    const char *place)
{
    object_out object;
    if (layout == json_layout::next)
        object.put(",\n");
    // The day's own fields, keyed by their names; absent ones null.
    member_writer members{object};
    write_day_fields(r, members);
    // A key a kind: its mark's name or null, or an array of several.
    // 1.6.0's fields that are no kind's after 1.5.0's kinds, then the
    // later kinds, then the holiday's status.
    const kind_table &table = kinds();
    member_writer after{object, false};
    for (int c = 0; c < table.count; ++c) {
        if (c == NANOKA_KIND_COLUMNS_1_5) {
            write_workday_fields(r, after);
            write_time_fields(r, after);
        }
        const int kind = table.by_column[c];
        const command_kind &k = table.kinds[kind];
        object.add(k.json_key, k.json_key_length);
        if (k.several)
            object.add('[');
        const nanoka::marks_view marks = nanoka::marks_of(r, kind);
        for (const nanoka_mark &m : marks)
            add_string(object, &m != marks.begin() ? "," : "", m.name);
        if (k.several)
            object.add(']');
        else if (marks.empty())
            object.put("null");
    }
    write_status_fields(r, after);
    if (request.any()) {
        char fields[SKY_TEXT_SIZE];
        object.add(sky_json_fields(sky, request, fields));
        object.add(place);
    }
    object.add(layout == json_layout::line ? "}\n" : "}");
    object.write();
}

void print_json_end(bool any)
{
    check_write(std::fputs(any ? "\n]\n" : "]\n", stdout));
}
