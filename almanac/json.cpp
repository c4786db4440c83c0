// The JSON objects, keyed as the CSV columns are named.
#include "json.h"

#include <cstdio>

#include "output.h"
#include "record_fields.h"

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
// The longest escape, \u00XX.
constexpr std::size_t LONGEST_ESCAPE = 6;

// Needs a record and a buffer of JSON_STRING_SIZE. Returns its 雑節 as a
// JSON array of strings.
const char *zassetsu_array(const day_record &r, char buffer[JSON_STRING_SIZE])
{
    const char *names[MAX_ZASSETSU];
    const int count = zassetsu_names(r, names);
    std::size_t used = 0;
    buffer[used++] = '[';
    for (int i = 0; i < count; ++i) {
        char quoted[JSON_STRING_SIZE];
        const int written = std::snprintf(buffer + used, JSON_STRING_SIZE - used - 1, i == 0 ? "%s" : ",%s",
                                          json_string(names[i], quoted));
        if (written < 0 || static_cast<std::size_t>(written) >= JSON_STRING_SIZE - used - 1)
            break;
        used += static_cast<std::size_t>(written);
    }
    buffer[used++] = ']';
    buffer[used] = '\0';
    return buffer;
}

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
    check_write(std::printf("[\n"));
}

void print_json_row(const day_record &r, bool first)
{
    char weekday[JSON_STRING_SIZE];
    char kanshi[JSON_STRING_SIZE];
    char moon[JSON_STRING_SIZE];
    char term[JSON_STRING_SIZE];
    char zassetsu[JSON_STRING_SIZE];
    char holiday[JSON_STRING_SIZE];
    const form_moon phase = moon_of(r);
    check_write(std::printf("%s{\"date\":\"%04d-%02d-%02d\",\"weekday\":%s,", first ? "" : ",\n", r.date.year,
                            r.date.month, r.date.day, json_string(weekday_name(r), weekday)));
    if (has_old_date(r)) {
        char rokuyo[JSON_STRING_SIZE];
        check_write(std::printf("\"old_month\":%d,\"old_day\":%d,\"leap\":%d,\"rokuyo\":%s,", r.old.month,
                                r.old.day, r.old.leap ? 1 : 0, json_string(rokuyo_name(r), rokuyo)));
    } else {
        check_write(std::printf("\"old_month\":null,\"old_day\":null,\"leap\":null,\"rokuyo\":null,"));
    }
    check_write(std::printf("\"kanshi\":%s,\"moon\":%s,\"term\":%s,\"zassetsu\":%s,\"holiday\":%s}",
                            json_string(kanshi_name(r.date), kanshi),
                            json_string(phase == form_moon::none ? nullptr : moon_name(phase), moon),
                            json_string(term_name(r), term), zassetsu_array(r, zassetsu),
                            json_string(holiday_name(r), holiday)));
}

void print_json_end(bool any)
{
    check_write(std::printf(any ? "\n]\n" : "]\n"));
}
