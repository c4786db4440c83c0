// The CSV rows. The old-calendar fields are empty outside its years, and so
// are the marks; several 雑節 share their field, one space between two.
#include "csv.h"

#include <cstdio>
#include <cstring>

#include "day_fields.h"
#include "kinds.h"
#include "output.h"
#include "text_out.h"

namespace {

// Room for a row: the fields' labels with their quotes, and the numbers.
constexpr std::size_t ROW_SIZE = 1024;

using row_out = text_out<ROW_SIZE>;

// Writes the day's fields' names as the header's columns, a comma between two.
struct header_writer {
    row_out &out;
    bool first = true;

    template <std::size_t N>
    void column(const char (&name)[N])
    {
        if (!first)
            out.add(',');
        first = false;
        out.put(name);
    }
    template <std::size_t N>
    void date(const char (&name)[N], nanoka_date)
    {
        column(name);
    }
    template <std::size_t N>
    void name(const char (&field)[N], const char *)
    {
        column(field);
    }
    template <std::size_t N>
    void number(const char (&name)[N], int)
    {
        column(name);
    }
    template <std::size_t N>
    void none(const char (&name)[N])
    {
        column(name);
    }
    template <std::size_t N>
    void flag(const char (&name)[N], bool)
    {
        column(name);
    }
};

// Writes the day's fields as a row's, a comma between two.
struct field_writer {
    row_out &out;
    bool first = true;

    void next()
    {
        if (!first)
            out.add(',');
        first = false;
    }
    template <std::size_t N>
    void date(const char (&)[N], nanoka_date d)
    {
        next();
        out.add_date(d.year, d.month, d.day, "-");
    }
    template <std::size_t N>
    void name(const char (&)[N], const char *text)
    {
        next();
        out.add(text);
    }
    template <std::size_t N>
    void number(const char (&)[N], int value)
    {
        next();
        out.add_number(value);
    }
    template <std::size_t N>
    void none(const char (&)[N])
    {
        next();
    }
    // A truth as the old calendar's leap is written: 1 or 0.
    template <std::size_t N>
    void flag(const char (&)[N], bool yes)
    {
        next();
        out.add(yes ? '1' : '0');
    }
};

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

void print_csv_header(const sky_request &sky)
{
    row_out header;
    // The day's own fields, then a column for each kind in the forms' order.
    header_writer names{header};
    write_day_fields(nanoka::day{}, names);
    const kind_table &table = kinds();
    // 1.6.0's fields that are no kind's after 1.5.0's kinds, then the
    // later kinds, then the holiday's status.
    header_writer after{header, false};
    for (int c = 0; c < table.count; ++c) {
        if (c == NANOKA_KIND_COLUMNS_1_5) {
            write_workday_fields(nanoka::day{}, after);
            write_time_fields(nanoka::day{}, after);
        }
        header.add(',');
        header.add(table.kinds[table.by_column[c]].field);
    }
    write_status_fields(nanoka::day{}, after);
    char fields[SKY_TEXT_SIZE];
    header.add(sky_csv_header(sky, fields));
    header.add("\r\n");
    header.write();
}

void print_csv_row(const nanoka_day &r, const sky_request &request, const nanoka_sky &sky, const char *place)
{
    row_out row;
    field_writer day_fields{row};
    write_day_fields(r, day_fields);
    // A field a kind: its mark's name, or several in one field, one space
    // between two; empty for none. No name holds a comma, a quote or a line
    // end (a test holds them to it): they go unquoted.
    const kind_table &table = kinds();
    field_writer after{row, false};
    for (int c = 0; c < table.count; ++c) {
        if (c == NANOKA_KIND_COLUMNS_1_5) {
            write_workday_fields(r, after);
            write_time_fields(r, after);
        }
        const int kind = table.by_column[c];
        row.add(',');
        const nanoka::marks_view marks = nanoka::marks_of(r, kind);
        for (const nanoka_mark &m : marks) {
            if (&m != marks.begin())
                row.add(' ');
            row.add(m.name);
        }
    }
    write_status_fields(r, after);
    if (request.any()) {
        char fields[SKY_TEXT_SIZE];
        row.add(sky_csv_fields(sky, request, fields));
        row.add(place);
    }
    row.add("\r\n");
    row.write();
}
