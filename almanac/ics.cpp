// The iCalendar events. Each event's UID is its date, its kind and its
// place among the marks of that kind on the day, so that the same mark has
// the same UID from run to run and a calendar program updates it in place;
// DTSTAMP is the release date, so that two runs of one version give the same
// bytes.
#include "ics.h"

#include <cstdio>

#include "build_config.h"
#include "output.h"
#include "record_fields.h"

namespace {

// RFC 5545 3.1: a line holds at most 75 octets, its CRLF aside.
constexpr std::size_t FOLD_OCTETS = 75;
constexpr unsigned char UTF8_CONTINUATION_MASK = 0xC0;
constexpr unsigned char UTF8_CONTINUATION = 0x80;
// "YYYYMMDD" and its NUL.
constexpr std::size_t BASIC_DATE_SIZE = 9;

constexpr char PRODID[] = "-//nanoka//nanoka " NANOKA_VERSION "//JA";
constexpr char CALENDAR_NAME[] = "nanoka 暦";

// The kinds of events, as their UIDs and CATEGORIES name them.
struct event_kind {
    const char *uid_name;
    const char *category;
};
constexpr event_kind HOLIDAY_EVENT = {"holiday", "祝日"};
constexpr event_kind TERM_EVENT = {"term", "二十四節気"};
constexpr event_kind ZASSETSU_EVENT = {"zassetsu", "雑節"};
constexpr event_kind MOON_EVENT = {"moon", "月相"};
constexpr event_kind DAILY_EVENT = {"daily", "旧暦"};

// Needs a buffer of BASIC_DATE_SIZE. Writes the release date, given as
// YYYY-MM-DD, as YYYYMMDD.
void release_date(char buffer[BASIC_DATE_SIZE])
{
    std::size_t n = 0;
    for (const char *p = NANOKA_RELEASE_DATE; *p != '\0' && n + 1 < BASIC_DATE_SIZE; ++p)
        if (*p != '-')
            buffer[n++] = *p;
    buffer[n] = '\0';
}

// Needs a property's name and its value, written as the property's value
// type wants. Prints the content line, folded.
void print_property(const char *name, const char *value)
{
    char line[ICS_LINE_SIZE];
    char folded[ICS_LINE_SIZE];
    // A value too long for the line is cut, as ics_text and ics_fold cut.
    if (std::snprintf(line, sizeof line, "%s:%s", name, value) < 0)
        return;
    check_write(std::printf("%s", ics_fold(line, folded)));
}

// Needs a property's name and a text. Prints the property with the text
// escaped as a TEXT value.
void print_text_property(const char *name, const char *text)
{
    char escaped[ICS_LINE_SIZE];
    print_property(name, ics_text(text, escaped));
}

// Needs a date, an event's kind, its place among the day's events of that
// kind and its summary. Prints the all-day event.
void print_event(civil date, const event_kind &kind, int index, const char *summary)
{
    char stamp[BASIC_DATE_SIZE];
    release_date(stamp);
    const civil end = next_date(date);
    check_write(std::printf("BEGIN:VEVENT\r\nUID:%04d%02d%02d-%s-%d@nanoka\r\nDTSTAMP:%sT000000Z\r\n"
                            "DTSTART;VALUE=DATE:%04d%02d%02d\r\nDTEND;VALUE=DATE:%04d%02d%02d\r\n",
                            date.year, date.month, date.day, kind.uid_name, index, stamp, date.year, date.month,
                            date.day, end.year, end.month, end.day));
    print_text_property("SUMMARY", summary);
    print_text_property("CATEGORIES", kind.category);
    check_write(std::printf("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"));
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

void print_ics_start()
{
    check_write(std::printf("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    print_property("PRODID", PRODID);
    check_write(std::printf("CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n"));
    // The name by RFC 7986, and as the calendar programs that predate it read it.
    print_text_property("NAME", CALENDAR_NAME);
    print_text_property("X-WR-CALNAME", CALENDAR_NAME);
}

void print_ics_day(const day_record &r, bool daily)
{
    if (const char *holiday = holiday_name(r))
        print_event(r.date, HOLIDAY_EVENT, 0, holiday);
    if (const char *term = term_name(r))
        print_event(r.date, TERM_EVENT, 0, term);
    const char *zassetsu[MAX_ZASSETSU];
    const int zassetsu_count = zassetsu_names(r, zassetsu);
    for (int i = 0; i < zassetsu_count; ++i)
        print_event(r.date, ZASSETSU_EVENT, i, zassetsu[i]);
    const form_moon moon = moon_of(r);
    if (moon != form_moon::none)
        print_event(r.date, MOON_EVENT, 0, moon_mark(moon));
    if (daily && has_old_date(r)) {
        // As the text lines write the old-calendar date: 旧暦閏04/01(大安).
        char summary[ICS_LINE_SIZE];
        std::snprintf(summary, sizeof summary, "%s%s%02d/%02d(%s)", kyureki_label(), leap_mark(r), r.old.month,
                      r.old.day, rokuyo_name(r));
        print_event(r.date, DAILY_EVENT, 0, summary);
    }
}

void print_ics_end()
{
    check_write(std::printf("END:VCALENDAR\r\n"));
}
