// The iCalendar events. Each event's UID names the event itself, as the
// kind table names it (marks.cpp): a holiday or a solar term by its year
// and its name, a 雑節 by its year, its name and which of its year's it is,
// a phase of the Moon by its lunation, the day's own event by its date; so
// that a calendar program that imports a newer file updates the events in
// place even where a date has moved. DTSTAMP is the release date, so that
// two runs of one version give the same bytes.
#include "ics.h"

#include <cstdio>
#include <cstring>

#include "build_config.h"
#include "output.h"
#include "day_fields.h"
#include "text.h"
#include "text_out.h"

namespace {

// RFC 5545 3.1: a line holds at most 75 octets, its CRLF aside.
constexpr std::size_t FOLD_OCTETS = 75;
constexpr unsigned char UTF8_CONTINUATION_MASK = 0xC0;
constexpr unsigned char UTF8_CONTINUATION = 0x80;
// Room for an event's lines.
constexpr std::size_t EVENT_SIZE = 2048;

constexpr char PRODID[] = "-//nanoka//nanoka " NANOKA_PROGRAM_VERSION "//JA";
constexpr char CALENDAR_NAME[] = "nanoka 暦";
constexpr int MINUTES_PER_DAY = 1440;


using event_out = text_out<EVENT_SIZE>;

// A date as YYYYMMDD.
struct basic_date {
    char text[9];
};

// Needs a date written YYYY-MM-DD. Returns it as YYYYMMDD.
constexpr basic_date basic_date_of(const char *iso)
{
    basic_date date{};
    std::size_t n = 0;
    for (const char *p = iso; *p != '\0' && n + 1 < sizeof date.text; ++p)
        if (*p != '-')
            date.text[n++] = *p;
    date.text[n] = '\0';
    return date;
}

// DTSTAMP: the release date, made when the program is compiled.
constexpr basic_date RELEASE_STAMP = basic_date_of(NANOKA_RELEASE_DATE);

// Needs a property's name and its value, written as the property's value
// type wants. Appends the content line, folded.
void add_property(event_out &event, const char *name, const char *value)
{
    char line[ICS_LINE_SIZE];
    char folded[ICS_LINE_SIZE];
    // A value too long for the line is cut, as ics_text and ics_fold cut.
    if (std::snprintf(line, sizeof line, "%s:%s", name, value) < 0)
        return;
    event.add(ics_fold(line, folded));
}

// Needs a property's name and a text. Appends the property with the text
// escaped as a TEXT value; most such lines are short enough to go unfolded.
void add_text_property(event_out &event, const char *name, const char *text)
{
    char escaped[ICS_LINE_SIZE];
    const char *value = std::strpbrk(text, "\\;,\n") == nullptr ? text : ics_text(text, escaped);
    const std::size_t name_length = std::strlen(name);
    const std::size_t value_length = std::strlen(value);
    if (name_length + 1 + value_length > FOLD_OCTETS) {
        add_property(event, name, value);
        return;
    }
    event.add(name, name_length);
    event.add(':');
    event.add(value, value_length);
    event.add("\r\n", 2);
}

// Japan Standard Time is UTC+9 (標準時ニ関スル件, 明治19年勅令第51号).
constexpr int JST_MINUTES_AHEAD = 9 * 60;
constexpr int MINUTES_PER_HOUR = 60;

// What a computed holiday's event says of its date (RFC 5545 3.8.1.11:
// STATUS:TENTATIVE with it).
constexpr char COMPUTED_DESCRIPTION[] =
    "計算による日付です。国立天文台の暦要項が官報に載るまで確定しません (公表済みは %1 年まで)";

// Needs a date, the minute of the event's instant after 00:00 JST there
// (or -1 for an all-day event), the event's UID (without "@nanoka"), its
// summary, its category, its description (null for none) and whether it
// is tentative. Prints the event: all day, or at its instant in UTC with
// no end, which RFC 5545 3.6.1 reads as an event of that instant alone.
void print_event(nanoka_date date, int minute, const char *uid, const char *summary, const char *category,
                 const char *description, bool tentative = false)
{
    event_out event;
    event.add("BEGIN:VEVENT\r\nUID:");
    event.add(uid);
    event.add("@nanoka\r\nDTSTAMP:");
    event.add(RELEASE_STAMP.text);
    if (minute >= 0) {
        int utc = minute - JST_MINUTES_AHEAD;
        nanoka_date day = date;
        if (utc < 0) {
            utc += MINUTES_PER_DAY;
            day = nanoka_previous_date(date);
        }
        event.add("T000000Z\r\nDTSTART:");
        event.add_date(day.year, day.month, day.day, "");
        event.add('T');
        event.add_digits(utc / MINUTES_PER_HOUR, 2);
        event.add_digits(utc % MINUTES_PER_HOUR, 2);
        event.add("00Z\r\n");
    } else {
        const nanoka_date end = nanoka_next_date(date);
        event.add("T000000Z\r\nDTSTART;VALUE=DATE:");
        event.add_date(date.year, date.month, date.day, "");
        event.add("\r\nDTEND;VALUE=DATE:");
        event.add_date(end.year, end.month, end.day, "");
        event.add("\r\n");
    }
    add_text_property(event, "SUMMARY", summary);
    add_text_property(event, "CATEGORIES", category);
    if (description != nullptr)
        add_text_property(event, "DESCRIPTION", description);
    if (tentative)
        event.add("STATUS:TENTATIVE\r\n");
    event.add("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
    event.write();
}

} // namespace

const char *ics_text(const char *text, char buffer[ICS_LINE_SIZE])
{
    // Room for an escape of two octets and the NUL.
    const char *const last = buffer + ICS_LINE_SIZE - 2;
    char *out = buffer;
    for (; *text != '\0' && out < last; ++text) {
        if (*text == '\\' || *text == ';' || *text == ',') {
            *out++ = '\\';
            *out++ = *text;
        } else if (*text == '\n') {
            *out++ = '\\';
            *out++ = 'n';
        } else {
            *out++ = *text;
        }
    }
    *out = '\0';
    return buffer;
}

const char *ics_fold(const char *line, char buffer[ICS_LINE_SIZE])
{
    // Room for a fold (CRLF and a space) or the closing CRLF, and the NUL.
    const char *const last = buffer + ICS_LINE_SIZE - 4;
    char *out = buffer;
    std::size_t octets = 0; // on the line being written
    const unsigned char *p = reinterpret_cast<const unsigned char *>(line);
    while (*p != '\0') {
        // The character's octets: its first and the continuations after it.
        std::size_t length = 1;
        while ((p[length] & UTF8_CONTINUATION_MASK) == UTF8_CONTINUATION)
            ++length;
        if (octets + length > FOLD_OCTETS) {
            if (out + 3 + length > last)
                break;
            *out++ = '\r';
            *out++ = '\n';
            *out++ = ' ';
            octets = 1;
        } else if (out + length > last) {
            break;
        }
        for (std::size_t k = 0; k < length; ++k)
            *out++ = static_cast<char>(p[k]);
        p += length;
        octets += length;
    }
    *out++ = '\r';
    *out++ = '\n';
    *out = '\0';
    return buffer;
}

void print_ics_start(const sky_request &request)
{
    event_out head;
    head.add("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    add_property(head, "PRODID", PRODID);
    head.add("CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n");
    // The name by RFC 7986, and as the calendar programs that predate it
    // read it; with the Sun or the Moon, the place of their times, so that
    // two files of two places are told apart.
    text_out<ICS_LINE_SIZE> name;
    name.add(CALENDAR_NAME);
    if (request.any()) {
        char where[PLACE_TEXT_SIZE];
        name.add(' ');
        name.add(format_place(request, utf8_text, where));
    }
    const char *named = name.finish();
    add_text_property(head, "NAME", named);
    add_text_property(head, "X-WR-CALNAME", named);
    head.write();
}

void print_ics_day(const nanoka_day &r, const text_labels &text, mark_kinds events, bool daily, bool timed,
                   const nanoka_filter *filter, const sky_request &request, const nanoka_sky &sky)
{
    const kind_table &table = kinds();
    // Needs a mark. True when it makes an event of this file.
    const auto makes_event = [&](const nanoka_mark &m) {
        return table.kinds[m.kind].category != nullptr && (events & NANOKA_KIND_BIT(m.kind)) != 0;
    };
    // A day a search found has the events of what it named: the file of
    // the 天赦日 holds those, not also the other marks of their days.
    bool named_only = false;
    for (int i = 0; i < r.mark_count && filter != nullptr; ++i)
        if (makes_event(r.marks[i]) && nanoka_filter_names(filter, r.marks[i]) != 0)
            named_only = true;
    // Found by no mark, the day's own event says which day it is.
    daily = daily || (filter != nullptr && !named_only);
    // The place and the day's Sun and Moon, as the text shows them.
    text_out<PLACE_TEXT_SIZE + SKY_TEXT_SIZE> told;
    const char *description = nullptr;
    if (request.any()) {
        char where[PLACE_TEXT_SIZE];
        char times[SKY_TEXT_SIZE];
        told.add(format_place(request, text, where));
        told.add('\n');
        told.add(format_sky(sky, request, text, times));
        description = told.finish();
    }
    // An event for each mark of a kind that has a category, its identity
    // the library's (nanoka_mark_id), its summary the mark as the lines
    // show it.
    for (int i = 0; i < r.mark_count; ++i) {
        const nanoka_mark &m = r.marks[i];
        if (!makes_event(m) || (named_only && nanoka_filter_names(filter, m) == 0))
            continue;
        char id[NANOKA_MARK_ID_SIZE];
        nanoka_mark_id(r.date, m, id, sizeof id);
        // With --times a term and a phase are at their minute.
        const int minute = !timed                        ? -1
                           : m.kind == NANOKA_KIND_TERM ? r.term_time
                           : m.kind == NANOKA_KIND_MOON ? r.moon_time
                                                        : -1;
        const char *told_here = daily ? nullptr : description;
        // A holiday of a year the gazette has not announced: tentative, and says why.
        const bool computed = m.kind == NANOKA_KIND_HOLIDAY && r.holiday_status == NANOKA_HOLIDAY_COMPUTED;
        text_out<ICS_LINE_SIZE> why;
        if (computed) {
            char year[16];
            std::snprintf(year, sizeof year, "%d", nanoka_last_gazetted_year());
            const char *percent = std::strstr(COMPUTED_DESCRIPTION, "%1");
            why.add(COMPUTED_DESCRIPTION, static_cast<std::size_t>(percent - COMPUTED_DESCRIPTION));
            why.add(year);
            why.add(percent + 2);
            if (told_here != nullptr) {
                why.add('\n');
                why.add(told_here);
            }
            told_here = why.finish();
        }
        print_event(r.date, minute, id, nanoka_line_name(m.kind, m.index), table.kinds[m.kind].category,
                    told_here, computed);
    }
    if (daily && r.old_month != 0) {
        // As the text lines write the old-calendar date: 旧暦閏04/01(大安).
        text_out<ICS_LINE_SIZE> summary;
        add_old_date(summary, r, text);
        summary.add('(');
        summary.add(nanoka_rokuyo_name(r.rokuyo));
        summary.add(')');
        text_out<NANOKA_MARK_ID_SIZE> uid;
        uid.add("daily-");
        uid.add_date(r.date.year, r.date.month, r.date.day, "");
        print_event(r.date, -1, uid.finish(), summary.finish(), "旧暦", description);
    }
}

void print_ics_end()
{
    check_write(std::fputs("END:VCALENDAR\r\n", stdout));
}
