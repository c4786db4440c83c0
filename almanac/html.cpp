// The HTML page. Built in one buffer, a row at a time, and written when
// the buffer nears full; every text goes through one escape, numbers are
// written by hand (text_out.h), and the style is one literal.
#include "html.h"

#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "month.h"
#include "output.h"
#include "text_out.h"

namespace {

// The buffer of the page, and the room a row needs at most: a cell of
// every kind's marks (NANOKA_MAX_MARKS, each in its element) and the Sun
// and the Moon, seven of them.
constexpr std::size_t PAGE_SIZE = 65536;
constexpr std::size_t ROW_ROOM = 24576;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int TENTHS = 10;
constexpr int SATURDAY = 6;

using page_out = text_out<PAGE_SIZE>;

// The page's start, to the opening of <title>. The style: a month is a
// grid of seven equal columns; on paper (A4 portrait) each month takes a
// page, its six rows of cells at most within it, no row split; the week
// and -n are a table whose rows go on over pages, its heading repeated.
// Sundays and days off red, Saturdays blue, today outlined (and named so
// by aria-current for a screen reader); colours printed as shown.
constexpr char PAGE_START[] = R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="nanoka">
<style>
@page { size: A4 portrait; margin: 10mm; }
html { font-family: sans-serif; color: #000; background: #fff; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 1em auto; max-width: 72em; padding: 0 1em; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; margin: 0 0 1.5em; }
caption { font-size: 1.5em; font-weight: bold; text-align: left; padding: 0 0 .3em; }
th, td { border: 1px solid #999; padding: .2em .3em; vertical-align: top; text-align: left; overflow-wrap: anywhere; }
thead th { background: #eee; text-align: center; font-weight: bold; }
.month td { height: 7.5em; }
.month td > time { display: block; font-size: 1.6em; font-weight: bold; line-height: 1.1; }
td span, td mark { display: inline-block; max-width: 100%; margin-right: .35em; line-height: 1.3; }
.month .rokuyo, .month .old { font-size: .9em; }
.sunday > time, .off > time, .sunday > th, .off > th, .sunday > .weekday, .off > .weekday, th.sunday, .holiday { color: #c00; }
.saturday > time, .saturday > th, .saturday > .weekday, th.saturday { color: #0645ad; }
.today { outline: 3px solid #e69500; outline-offset: -3px; background: #fff6dd; }
mark { background: #ffe84d; color: inherit; }
.place { margin: 0 0 .5em; }
.days { table-layout: auto; }
.days th[scope="row"] { white-space: nowrap; font-weight: normal; }
.days td { white-space: nowrap; }
.days td.marks { white-space: normal; width: 40%; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 8pt; }
  caption { font-size: 14pt; }
  section.month { break-after: page; }
  section.month:last-child { break-after: auto; }
  .month table { margin: 0; }
  .month td { height: 38mm; }
  .month.dense { font-size: 6.8pt; }
  tr { break-inside: avoid; }
}
</style>
<title>)";

constexpr char HEAD_END[] = "</title>\n</head>\n<body>\n";
constexpr char PAGE_END[] = "</body>\n</html>\n";

// Needs a buffer and a NUL-terminated text. Appends the text escaped: & <
// > " and ' as character references, or none of a byte that would not fit.
template <std::size_t SIZE>
void add_text(text_out<SIZE> &out, const char *text)
{
    for (const char *p = text; *p != '\0'; ++p) {
        switch (*p) {
        case '&':
            out.put("&amp;");
            break;
        case '<':
            out.put("&lt;");
            break;
        case '>':
            out.put("&gt;");
            break;
        case '"':
            out.put("&quot;");
            break;
        case '\'':
            out.put("&#39;");
            break;
        default:
            out.add(*p);
            break;
        }
    }
}

// Needs a date. Appends <time datetime="YYYY-MM-DD">, opened.
void open_time(page_out &out, nanoka_date d)
{
    out.put("<time datetime=\"");
    out.add_date(d.year, d.month, d.day, "-");
    out.put("\">");
}

// Needs a record and the style. Appends the day's class and, for today,
// aria-current, as attributes of its cell or row (" class=\"sunday off\"").
void add_day_attributes(page_out &out, const nanoka_day &r, const html_style &style)
{
    const bool today = style.has_today && r.date == style.today;
    if (r.weekday != 0 && r.weekday != SATURDAY && r.day_off == 0 && !today)
        return;
    out.put(" class=\"");
    const char *space = "";
    if (r.weekday == 0) {
        out.put("sunday");
        space = " ";
    } else if (r.weekday == SATURDAY) {
        out.put("saturday");
        space = " ";
    }
    if (r.day_off != 0) {
        out.add(space);
        out.put("off");
        space = " ";
    }
    if (today) {
        out.add(space);
        out.put("today");
    }
    out.add('"');
    if (today)
        out.put(" aria-current=\"date\"");
}

// Needs a record of a day the old calendar covers. Appends its old date,
// 閏 before a leap month's: 11/12, 閏04/01.
void add_old_day(page_out &out, const nanoka_day &r, const text_labels &text)
{
    if (r.old_leap != 0)
        add_text(out, text.leap);
    out.add_digits(r.old_month, 2);
    out.add('/');
    out.add_digits(r.old_day, 2);
}

// Needs a record and the style. Appends each of its marks of the kinds
// shown, and those the search's words name, in the record's order (the
// lines'), each an element whose class is its kind's field (the CSV's
// column): a <mark> for one the words name, else a <span>; one space
// between two. The Moon's phases as a line shows them (●新月).
void add_marks(page_out &out, const nanoka_day &r, const html_style &style)
{
    const kind_table &table = kinds();
    bool first = true;
    for (int i = 0; i < r.mark_count; ++i) {
        const nanoka_mark &m = r.marks[i];
        if (m.kind < 0 || m.kind >= table.count)
            continue;
        const bool named = style.filter != nullptr && nanoka_filter_names(style.filter, m) != 0;
        if ((style.shown & NANOKA_KIND_BIT(m.kind)) == 0 && !named)
            continue;
        if (!first)
            out.add(' ');
        first = false;
        out.add(named ? "<mark class=\"" : "<span class=\"");
        add_text(out, table.kinds[m.kind].field);
        out.put("\">");
        add_text(out, m.kind == NANOKA_KIND_MOON ? nanoka_line_name(m.kind, m.index) : m.name);
        out.add(named ? "</mark>" : "</span>");
    }
}

// Needs a field of the sky and its value. Appends it as HH:MM (--:-- for
// none), or the age or degrees as 12.3 (--.- for none).
void add_sky_value(page_out &out, const sky_field &field, int value)
{
    if (field.value != sky_value::time) {
        if (sky_none(field, value)) {
            out.put("--.-");
            return;
        }
        if (value < 0) { // the Sun's altitude at transit, below the horizon at the pole's night
            out.add('-');
            value = -value;
        }
        out.add_number(value / TENTHS);
        out.add('.');
        out.add_digits(value % TENTHS, 1);
        return;
    }
    if (value == NANOKA_NO_TIME) {
        out.put("--:--");
        return;
    }
    out.add_digits(value / MINUTES_PER_HOUR, 2);
    out.add(':');
    out.add_digits(value % MINUTES_PER_HOUR, 2);
}

// Needs a month. Appends its title, "2026年12月 令和8年".
void add_month_title(page_out &out, int y, int m, const text_labels &text)
{
    const month_title title = title_of(y, m, text);
    add_text(out, title.month);
    if (title.era_width > 0) {
        out.add(' ');
        add_text(out, title.era);
    }
}

// Needs a date. Appends it as a caption writes it, 2026年12月20日.
void add_caption_date(page_out &out, nanoka_date d, const text_labels &text)
{
    out.add_number(d.year);
    add_text(out, text.grid[GRID_YEAR]);
    out.add_number(d.month);
    add_text(out, text.grid[GRID_MONTH]);
    out.add_number(d.day);
    add_text(out, text.html[HTML_DAY]);
}

// Needs the view's date and days. Appends the page's title: the month's
// (2026年12月 令和8年), the months' first and last (2026年11月～2027年1月),
// or the days' (2026年12月20日～2026年12月26日).
void add_title(page_out &out, const html_style &style, nanoka_date date, const day_span &span)
{
    const text_labels &text = *style.text;
    if (!is_line_view(style.view)) {
        const month_span months = months_of_view(style.view, date);
        if (months.count == 1) {
            add_month_title(out, months.year, months.month, text);
            return;
        }
        const month_title first = title_of(months.year, months.month, text);
        const nanoka_date last = nanoka_date_of_day_number(nanoka_day_number(span.first) + span.count - 1);
        const month_title final_month = title_of(last.year, last.month, text);
        add_text(out, first.month);
        add_text(out, text.html[HTML_THROUGH]);
        add_text(out, final_month.month);
        return;
    }
    add_caption_date(out, span.first, text);
    if (span.count > 1) {
        add_text(out, text.html[HTML_THROUGH]);
        add_caption_date(out, nanoka_date_of_day_number(nanoka_day_number(span.first) + span.count - 1), text);
    }
}

// Needs the style. Appends the heading row of the table of days: the date,
// the weekday, the old calendar, the rokuyō, the marks, and a column for
// each of the Sun's and the Moon's fields asked for.
void add_days_heading(page_out &out, const html_style &style)
{
    const text_labels &text = *style.text;
    out.put("<thead><tr><th scope=\"col\">");
    add_text(out, text.html[HTML_DATE]);
    out.put("</th><th scope=\"col\">");
    add_text(out, text.html[HTML_WEEKDAY]);
    out.put("</th><th scope=\"col\">");
    add_text(out, text.kyureki);
    out.put("</th><th scope=\"col\">");
    add_text(out, text.html[HTML_ROKUYO]);
    out.put("</th><th scope=\"col\" class=\"marks\">");
    add_text(out, text.html[HTML_MARKS]);
    out.put("</th>");
    each_sky_field(style.sky, nanoka::sized<nanoka_sky>(), [&](const sky_field &field, int) {
        if (!field.on_line)
            return;
        out.put("<th scope=\"col\">");
        add_text(out, text.sky[field.label]);
        out.put("</th>");
    });
    out.put("</tr></thead>\n<tbody>\n");
}

// Needs a record, the style and its Sun and Moon. Appends its row of the
// table of days.
void add_day_row(page_out &out, const nanoka_day &r, const html_style &style, const nanoka_sky &sky)
{
    out.put("<tr");
    add_day_attributes(out, r, style);
    out.put("><th scope=\"row\">");
    open_time(out, r.date);
    out.add_year(r.date.year);
    out.add('/');
    out.add_digits(r.date.month, 2);
    out.add('/');
    out.add_digits(r.date.day, 2);
    out.put("</time></th><td class=\"weekday\">");
    add_text(out, nanoka_weekday_name(r.weekday));
    out.put("</td><td class=\"old\">");
    if (r.old_month != 0)
        add_old_day(out, r, *style.text);
    out.put("</td><td class=\"rokuyo\">");
    if (r.old_month != 0)
        add_text(out, nanoka_rokuyo_name(r.rokuyo));
    out.put("</td><td class=\"marks\">");
    add_marks(out, r, style);
    out.put("</td>");
    each_sky_field(style.sky, sky, [&](const sky_field &field, int value) {
        if (!field.on_line)
            return;
        out.put("<td class=\"");
        out.add(field.name);
        out.put("\">");
        add_sky_value(out, field, value);
        out.put("</td>");
    });
    out.put("</tr>\n");
}

// Needs a record, the style and its Sun and Moon. Appends its cell of a
// month's grid: the day's number, its rokuyō and old date, its marks,
// then the Sun and the Moon, each labelled.
void add_day_cell(page_out &out, const nanoka_day &r, const html_style &style, const nanoka_sky &sky)
{
    out.put("<td");
    add_day_attributes(out, r, style);
    out.add('>');
    open_time(out, r.date);
    out.add_number(r.date.day);
    out.put("</time>");
    if (r.old_month != 0) {
        out.put(" <span class=\"rokuyo\">");
        add_text(out, nanoka_rokuyo_name(r.rokuyo));
        out.put("</span> <span class=\"old\">");
        add_text(out, style.text->kyureki);
        add_old_day(out, r, *style.text);
        out.put("</span>");
    }
    if (r.mark_count > 0) {
        out.add(' ');
        add_marks(out, r, style);
    }
    each_sky_field(style.sky, sky, [&](const sky_field &field, int value) {
        if (!field.on_line)
            return;
        out.put(" <span class=\"");
        out.add(field.name);
        out.put("\">");
        add_text(out, style.text->sky[field.label]);
        out.add(' ');
        add_sky_value(out, field, value);
        out.put("</span>");
    });
    out.put("</td>");
}

// Needs the page. Writes it out where a row might not fit.
void make_room(page_out &out)
{
    if (out.room() < ROW_ROOM)
        out.write();
}

// Needs a month, the style and the walk of the Sun and the Moon. Appends
// its grid, a section of its own: the title as the caption, the weekdays
// as column headings, a row a week.
void add_month(page_out &out, int y, int m, const html_style &style, nanoka_sky_walk &sky_days)
{
    const text_labels &text = *style.text;
    // With the Sun and the Moon a cell holds up to seven lines more: the
    // grid's type is smaller, for six weeks to fit a page.
    out.put("<section class=\"month\">\n<table class=\"month");
    if (style.sky.any())
        out.put(" dense");
    out.put("\">\n<caption>");
    add_month_title(out, y, m, text);
    out.put("</caption>\n<thead><tr>");
    for (int wday = 0; wday < DAYS_A_WEEK; ++wday) {
        out.add(wday == 0 ? "<th scope=\"col\" class=\"sunday\">"
                : wday == SATURDAY ? "<th scope=\"col\" class=\"saturday\">"
                                   : "<th scope=\"col\">");
        add_text(out, nanoka_weekday_name(wday));
        out.put("</th>");
    }
    out.put("</tr></thead>\n<tbody>\n");
    const month_layout layout = layout_of(y, m);
    const bool sky_asked = style.sky.any();
    nanoka_day record;
    record.size = sizeof record;
    nanoka_sky sky = nanoka::sized<nanoka_sky>();
    for (int row = 0; row < layout.rows; ++row) {
        make_room(out);
        out.put("<tr>");
        for (int column = 0; column < DAYS_A_WEEK; ++column) {
            const int day = day_in_cell(layout, row, column);
            if (day == 0) {
                out.put("<td></td>");
                continue;
            }
            const nanoka_date date = {y, m, day};
            nanoka_day_of_kinds(date, style.shown, &record);
            if (sky_asked)
                sky = sky_of(date, style.sky, sky_days);
            add_day_cell(out, record, style, sky);
        }
        out.put("</tr>\n");
    }
    out.put("</tbody>\n</table>\n</section>\n");
}

} // namespace

const char *html_escape(const char *text, char *buffer, std::size_t size)
{
    // Built in a buffer of its own, as large as any label, and cut to the
    // caller's at a whole reference.
    text_out<1024> out;
    add_text(out, text);
    std::size_t length = out.length() < size ? out.length() : size - 1;
    if (length < out.length())
        for (std::size_t i = length; i > 0 && out.text[i - 1] != ';'; --i)
            if (out.text[i - 1] == '&') {
                length = i - 1;
                break;
            }
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = out.text[i];
    buffer[length] = '\0';
    return buffer;
}

int print_html(const html_style &style, nanoka_date date, const day_span &span, bool local, local_day &walk,
               bool calendar_fallback)
{
#ifdef _WIN32
    // The page's line ends are LF, as on every system: standard output
    // must not add a CR of its own.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    page_out out;
    out.put(PAGE_START);
    add_title(out, style, date, span);
    out.put(HEAD_END);
    const text_labels &text = *style.text;
    const bool sky_asked = style.sky.any();
    if (sky_asked) {
        char place[PLACE_TEXT_SIZE];
        out.put("<p class=\"place\">");
        add_text(out, format_place(style.sky, text, place));
        out.put("</p>\n");
    }
    nanoka_sky_walk sky_days = sky_walk_at(style.sky);
    int status = EXIT_SUCCESS;
    if (is_line_view(style.view) || style.filter != nullptr) {
        // A table of the days, or of those a search keeps: each row what a
        // line shows, in columns.
        out.put("<table class=\"days\">\n<caption>");
        add_title(out, style, date, span);
        out.put("</caption>\n");
        add_days_heading(out, style);
        nanoka_sky sky = nanoka::sized<nanoka_sky>();
        status = walk_records(span, local, walk, calendar_fallback, style.shown, style.filter,
                              [&](const nanoka_day &r) {
            make_room(out);
            if (sky_asked)
                sky = sky_of(r.date, style.sky, sky_days);
            add_day_row(out, r, style, sky);
        });
        out.put("</tbody>\n</table>\n");
    } else {
        const month_span months = months_of_view(style.view, date);
        int y = months.year;
        int m = months.month;
        for (int i = 0; i < months.count; ++i) {
            make_room(out);
            add_month(out, y, m, style, sky_days);
            // The month after the span's last is never formed: it may lie
            // past the last year an int holds.
            if (i + 1 < months.count) {
                y += m == LAST_MONTH ? 1 : 0;
                m = m == LAST_MONTH ? FIRST_MONTH : m + 1;
            }
        }
    }
    out.put(PAGE_END);
    out.write();
    return status;
}
