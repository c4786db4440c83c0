// The CSV rows. The old-calendar fields are empty outside its years, and so
// are the marks; several 雑節 share their field, one space between two.
#include "csv.h"

#include <cstdio>
#include <cstring>

#include "output.h"
#include "record_fields.h"

namespace {

constexpr char CSV_HEADER[] =
    "date,weekday,old_month,old_day,leap,rokuyo,kanshi,moon,term,zassetsu,holiday\r\n";

// Needs a text or nullptr. Returns it, or "" for nullptr.
const char *or_empty(const char *text)
{
    return text == nullptr ? "" : text;
}

// Needs a record and a buffer of CSV_FIELD_SIZE. Returns its 雑節 as one
// field, one space between two.
const char *zassetsu_field(const day_record &r, char buffer[CSV_FIELD_SIZE])
{
    const char *names[MAX_ZASSETSU];
    const int count = zassetsu_names(r, names);
    if (count == 0)
        return "";
    char joined[CSV_FIELD_SIZE];
    std::size_t used = 0;
    for (int i = 0; i < count; ++i) {
        const int written = std::snprintf(joined + used, sizeof joined - used, i == 0 ? "%s" : " %s", names[i]);
        if (written < 0 || static_cast<std::size_t>(written) >= sizeof joined - used)
            break;
        used += static_cast<std::size_t>(written);
    }
    joined[used] = '\0';
    // csv_field() hands back its text itself where no quoting is needed,
    // and `joined` ends with this call: the field goes into `buffer` then.
    const char *field = csv_field(joined, buffer);
    if (field == joined) {
        std::snprintf(buffer, CSV_FIELD_SIZE, "%s", joined);
        field = buffer;
    }
    return field;
}

} // namespace

const char *csv_field(const char *text, char buffer[CSV_FIELD_SIZE])
{
    if (std::strpbrk(text, ",\"\r\n") == nullptr)
        return text;
    // Room for the closing quote and the NUL, and for a doubled quote.
    const char *const last = buffer + CSV_FIELD_SIZE - 2;
    char *out = buffer;
    *out++ = '"';
    for (; *text != '\0' && out < last; ++text) {
        if (*text == '"') {
            if (out + 1 >= last)
                break;
            *out++ = '"';
        }
        *out++ = *text;
    }
    *out++ = '"';
    *out = '\0';
    return buffer;
}

void print_csv_header()
{
    check_write(std::printf("%s", CSV_HEADER));
}

void print_csv_row(const day_record &r)
{
    char zassetsu[CSV_FIELD_SIZE];
    char term[CSV_FIELD_SIZE];
    char holiday[CSV_FIELD_SIZE];
    const form_moon moon = moon_of(r);
    const char *const moon_field = moon == form_moon::none ? "" : moon_name(moon);
    const char *const term_field = csv_field(or_empty(term_name(r)), term);
    const char *const holiday_field = csv_field(or_empty(holiday_name(r)), holiday);
    const char *const zassetsu_text = zassetsu_field(r, zassetsu);
    if (has_old_date(r)) {
        check_write(std::printf("%04d-%02d-%02d,%s,%d,%d,%d,%s,%s,%s,%s,%s,%s\r\n", r.date.year, r.date.month,
                                r.date.day, weekday_name(r), r.old.month, r.old.day, r.old.leap ? 1 : 0,
                                rokuyo_name(r), kanshi_name(r.date), moon_field, term_field, zassetsu_text,
                                holiday_field));
        return;
    }
    check_write(std::printf("%04d-%02d-%02d,%s,,,,,%s,%s,%s,%s,%s\r\n", r.date.year, r.date.month, r.date.day,
                            weekday_name(r), kanshi_name(r.date), moon_field, term_field, zassetsu_text,
                            holiday_field));
}
