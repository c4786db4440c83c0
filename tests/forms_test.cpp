// The forms' own pieces byte for byte: CSV quoting, JSON strings, iCalendar
// TEXT escaping and line folding, the days of each view, and one small
// iCalendar file as the program writes it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "csv.h"
#include "encoder.h"
#include "forms.h"
#include "holidays.h"
#include "html.h"
#include "views.h"
#include "ics.h"
#include "json.h"
#include "marks.h"
#include "text.h"
#include "text_out.h"

namespace {

// Seven, 22 and 25 kanji of three octets each.
const std::string KANJI = "一二三四五六七";
const std::string KANJI_22 = KANJI + KANJI + KANJI + "八";
const std::string KANJI_25 = KANJI_22 + "九十百";

struct text_case {
    std::string in;
    std::string out;
};

TEST(CsvTest, QuotesOnlyTheFieldsThatNeedIt)
{
    const text_case cases[] = {
        {"立夏", "立夏"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"\"", "\"\"\"\""},
    };
    for (const text_case &c : cases) {
        char buffer[CSV_FIELD_SIZE];
        EXPECT_EQ(csv_field(c.in.c_str(), buffer), c.out) << c.in;
    }
}

TEST(CsvTest, CutsAnOverlongFieldInsideItsQuotes)
{
    const std::string comma_and_long = "," + std::string(2 * CSV_FIELD_SIZE, 'x');
    char buffer[CSV_FIELD_SIZE];
    const std::string field = csv_field(comma_and_long.c_str(), buffer);
    EXPECT_EQ(field.size(), CSV_FIELD_SIZE - 1);
    EXPECT_EQ(field.front(), '"');
    EXPECT_EQ(field.back(), '"');
}

TEST(JsonTest, EscapesQuotesBackslashesAndControls)
{
    const text_case cases[] = {
        {"満月", "\"満月\""},
        {"", "\"\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nnext", "\"line\\nnext\""},
        {"tab\there\x01", "\"tab\\u0009here\\u0001\""},
    };
    for (const text_case &c : cases) {
        char buffer[JSON_STRING_SIZE];
        EXPECT_EQ(json_string(c.in.c_str(), buffer), c.out) << c.in;
    }
    char buffer[JSON_STRING_SIZE];
    EXPECT_STREQ(json_string(nullptr, buffer), "null");
}

TEST(IcsTest, EscapesTextValues)
{
    const text_case cases[] = {
        {"春分の日", "春分の日"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\ntwo", "one\\ntwo"},
        {"::\"", "::\""}, // colons and quotes stand as they are in TEXT
    };
    for (const text_case &c : cases) {
        char buffer[ICS_LINE_SIZE];
        EXPECT_EQ(ics_text(c.in.c_str(), buffer), c.out) << c.in;
    }
}

TEST(HtmlTest, EscapesTheFiveCharactersOfMarkup)
{
    const text_case cases[] = {
        {"天赦日", "天赦日"},
        {"", ""},
        {"a<b>&c", "a&lt;b&gt;&amp;c"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
        {"&amp;", "&amp;amp;"}, // a reference in the text is text
    };
    for (const text_case &c : cases) {
        char buffer[64];
        EXPECT_EQ(html_escape(c.in.c_str(), buffer, sizeof buffer), c.out) << c.in;
    }
}

TEST(HtmlTest, CutsAtAWholeReference)
{
    // "ab&amp;" does not fit six bytes and a NUL: the reference goes whole.
    char buffer[7];
    EXPECT_STREQ(html_escape("ab&c", buffer, sizeof buffer), "ab");
    EXPECT_STREQ(html_escape("abcdefgh", buffer, sizeof buffer), "abcdef");
    char one[1];
    EXPECT_STREQ(html_escape("<", one, sizeof one), "");
}

// Lines of 75 octets at most, CRLF aside; a continuation line begins with
// one space, which counts.
TEST(IcsTest, FoldsAt75OctetsBetweenCharacters)
{
    const std::string a75(75, 'a');
    const std::string b74(74, 'b');
    const text_case cases[] = {
        {"VERSION:2.0", "VERSION:2.0\r\n"},
        {a75, a75 + "\r\n"},
        {a75 + "b", a75 + "\r\n b\r\n"},
        {a75 + b74 + "c", a75 + "\r\n " + b74 + "\r\n c\r\n"},
        // "SUMMARY:" is 8 octets: 22 kanji make 74 and the 23rd would make
        // 77, so it goes on the next line, which 24 kanji more fill to 73.
        {"SUMMARY:" + KANJI_22 + "九", "SUMMARY:" + KANJI_22 + "\r\n 九\r\n"},
        {"SUMMARY:" + KANJI_22 + KANJI_25, "SUMMARY:" + KANJI_22 + "\r\n " + KANJI_22 + "九十" + "\r\n 百\r\n"},
        // With one ASCII octet more, 22 kanji make 75 exactly.
        {"SUMMARY:x" + KANJI_22 + "九", "SUMMARY:x" + KANJI_22 + "\r\n 九\r\n"},
        // Two octets more: the 22nd kanji would make 76 and moves.
        {"SUMMARY:xy" + KANJI_22, "SUMMARY:xy" + KANJI_22.substr(0, 63) + "\r\n 八\r\n"},
    };
    for (const text_case &c : cases) {
        char buffer[ICS_LINE_SIZE];
        EXPECT_EQ(ics_fold(c.in.c_str(), buffer), c.out) << c.in;
    }
}

struct span_case {
    view_kind view;
    nanoka_date date;
    nanoka_date first;
    int count;
};

TEST(ViewSpanTest, GivesTheFirstDayAndTheCountOfEachView)
{
    const span_case cases[] = {
        {view_kind::week, {2026, 12, 30}, {2026, 12, 30}, WEEK_DAYS},
        {view_kind::month, {2026, 2, 1}, {2026, 2, 1}, 28},
        {view_kind::month, {2024, 2, 29}, {2024, 2, 1}, 29},
        {view_kind::month, {1900, 2, 1}, {1900, 2, 1}, 28},
        {view_kind::month, {2000, 2, 1}, {2000, 2, 1}, 29},
        {view_kind::three_months, {2026, 1, 15}, {2025, 12, 1}, 31 + 31 + 28},
        {view_kind::three_months, {2026, 12, 1}, {2026, 11, 1}, 30 + 31 + 31},
        {view_kind::three_months, {1, 1, 1}, {1, 1, 1}, 31 + 28},
        {view_kind::three_months, {9999, 12, 31}, {9999, 11, 1}, 30 + 31},
        {view_kind::year, {2026, 7, 1}, {2026, 1, 1}, 365},
        {view_kind::year, {2100, 1, 1}, {2100, 1, 1}, 365},
        {view_kind::year, {2000, 1, 1}, {2000, 1, 1}, 366},
    };
    for (const span_case &c : cases) {
        const day_span span = days_of_view(c.view, c.date, WEEK_DAYS);
        EXPECT_EQ(span.first, c.first) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(span.count, c.count) << c.date.year << "-" << c.date.month;
    }
    EXPECT_EQ(days_of_view(view_kind::days, {1873, 1, 1}, 83275).count, 83275);
}

// The rows, events and lines write their numbers by hand (text_out.h): each
// as the C library's printf writes it, "%lld", "%*lld" and "%0*lld", and a
// year as ISO 8601 writes it, four digits at least and '-' before a year
// before 0.
TEST(TextOutTest, WritesNumbersAsPrintfDoes)
{
    const long long values[] = {0,    1,     9,      10,        99,        100,       101,       999, 1000,
                                1873, 9999,  10000,  123456789, LLONG_MAX, -1,        -9,        -10, -100,
                                -999, -2100, -10000, -123456789, LLONG_MIN + 1, LLONG_MIN};
    for (const long long value : values) {
        for (const int width : {0, 1, 2, 4, 6, 25}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*lld", width, value);
            text_out<64> out;
            out.add_number(value, width);
            EXPECT_STREQ(out.finish(), expected) << value << " in " << width;
            if (value < 0)
                continue;
            std::snprintf(expected, sizeof expected, "%0*lld", width, value);
            out.clear();
            out.add_digits(value, width);
            EXPECT_STREQ(out.finish(), expected) << value << " with " << width << " digits";
        }
        char expected[64];
        std::snprintf(expected, sizeof expected, "%lld", value);
        text_out<64> out;
        out.add_number(value);
        EXPECT_STREQ(out.finish(), expected) << value;
    }
    struct year_case {
        int year;
        const char *text;
    };
    const year_case years[] = {{2026, "2026"}, {987, "0987"}, {5, "0005"}, {0, "0000"},
                               {10000, "10000"}, {-1, "-0001"}, {-12345, "-12345"}};
    for (const year_case &c : years) {
        text_out<16> out;
        out.add_year(c.year);
        EXPECT_STREQ(out.finish(), c.text) << c.year;
    }
    // A number that does not fit whole is left out: no digits cut off.
    text_out<5> four;
    four.add_digits(12345, 1);
    EXPECT_STREQ(four.finish(), "");
    four.add_digits(42, 4);
    EXPECT_STREQ(four.finish(), "0042");
}

// The day's 干支 by name, from published calendars (those kanshi_test holds
// to the index): 2000-01-01 戊午, 2026-12-21 己巳, 0873-01-07 丁酉; and the
// cycle's ends six days after 2000-01-01 (甲子) and the day before (癸亥).
TEST(KanshiLabelTest, NamesTheKanshiOfADay)
{
    struct kanshi_case {
        civil date;
        const char *name;
    };
    const kanshi_case cases[] = {
        {{2000, 1, 1}, "戊午"}, {{2026, 12, 21}, "己巳"}, {{873, 1, 7}, "丁酉"},
        {{2000, 1, 7}, "甲子"}, {{2000, 1, 6}, "癸亥"},
    };
    for (const kanshi_case &c : cases)
        EXPECT_STREQ(KANSHI_NAMES[kanshi_index(c.date.year, c.date.month, c.date.day)], c.name)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

// The forms write the labels as they are: none may hold what CSV quotes
// (a comma, a quote, a line end) or what JSON or iCalendar's TEXT escapes
// (a quote, a backslash, a control character; a semicolon, a comma).
TEST(LabelsTest, NeedNoQuotingInAnyForm)
{
    std::vector<std::string> labels;
    for (int i = 0; i < DAYS_PER_WEEK; ++i)
        labels.push_back(WEEKDAY_NAMES[i]);
    for (int i = 0; i < ROKUYO_COUNT; ++i)
        labels.push_back(ROKUYO_NAMES[i]);
    for (const mark_kind_row &row : MARK_KINDS) {
        for (int i = 0; i < row.name_count; ++i) {
            labels.push_back(row.line_names[i]);
            labels.push_back(row.names[i]);
        }
    }
    for (const bool shift_jis : {false, true}) {
        // Shift_JIS serves the CSV alone, whose quoting bytes no trail byte
        // (0x40 on) can be; UTF-8 every form.
        for (const std::string &utf8 : labels) {
            std::string label(utf8.size() * 2 + 8, '\0');
            label.resize(shift_jis ? to_cp932(utf8.data(), utf8.size(), &label[0], label.size()) : 0);
            if (!shift_jis)
                label = utf8;
            for (const char *p = label.c_str(); *p != '\0'; ++p) {
                const unsigned char c = static_cast<unsigned char>(*p);
                const bool quoted = c < 0x20 || c == ',' || c == '"' || (!shift_jis && (c == '\\' || c == ';'));
                EXPECT_FALSE(quoted) << "a label holds " << static_cast<unsigned>(c) << ": " << utf8;
            }
        }
    }
}

// Needs a command. Returns what it printed on standard output.
std::string output_of(const std::string &command)
{
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string event(const char *date, const char *next, const char *uid, const char *summary, const char *category)
{
    std::string stamp = NANOKA_RELEASE_DATE;
    stamp.erase(7, 1).erase(4, 1);
    return std::string("BEGIN:VEVENT\r\nUID:") + uid + "@nanoka\r\nDTSTAMP:" + stamp +
           "T000000Z\r\nDTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:" + next + "\r\nSUMMARY:" + summary +
           "\r\nCATEGORIES:" + category + "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

// 2026-01-01 元日, 2026-01-03 the full moon (NAOJ: 19:03 JST), and the old
// calendar of 2026-01-01, 旧暦11月13日 大安, with --ics-daily. The full
// moon is that of lunation 1892, counted from the new moon of 1873-01-29 as
// the first: the new moon before it, 2025-12-20, came 55,842 days (1,890.99
// mean lunations) after that one.
TEST(IcsFileTest, IsTheCalendarOfTheDaysByteForByte)
{
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//nanoka//nanoka " NANOKA_PROGRAM_VERSION
                             "//JA\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\nNAME:nanoka 暦\r\n"
                             "X-WR-CALNAME:nanoka 暦\r\n";
    const std::string tail = "END:VCALENDAR\r\n";
    const std::string program = NANOKA_PATH;
    EXPECT_EQ(output_of(program + " --format=ics -n 3 2026-01-01"),
              head + event("20260101", "20260102", "holiday-2026-1", "元日", "祝日") +
                  event("20260103", "20260104", "moon-1892-2", "○満月", "月相") + tail);
    EXPECT_EQ(output_of(program + " --format=ics --ics-daily -n 1 2026-01-01"),
              head + event("20260101", "20260102", "holiday-2026-1", "元日", "祝日") +
                  event("20260101", "20260102", "daily-20260101", "旧暦11/13(大安)", "旧暦") + tail);
    // Days with no mark: the calendar alone.
    EXPECT_EQ(output_of(program + " --format=ics -n 1 2026-01-02"), head + tail);
}

// Needs an iCalendar file. Returns its holiday events, each as
// "DTSTART UID SUMMARY" (the UID without "@nanoka"), in order.
std::vector<std::string> holiday_events_of(const std::string &ics)
{
    std::vector<std::string> events;
    std::istringstream in(ics);
    std::string line, uid, start;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("UID:holiday-", 0) == 0)
            uid = line.substr(4, line.find('@') - 4);
        else if (line.rfind("DTSTART;VALUE=DATE:", 0) == 0)
            start = line.substr(19);
        else if (line.rfind("SUMMARY:", 0) == 0 && !uid.empty())
            events.push_back(start + " " + uid + " " + line.substr(8));
        else if (line == "END:VEVENT")
            uid.clear();
    }
    return events;
}

// A holiday's UID names it by its number in calendar/holidays.h (and a
// 振替休日 or 国民の休日 by the holiday the day before), so that an updated
// file replaces a calendar's events instead of doubling them: those of
// 1.4.0, written from its output for years that hold every number, stay.
TEST(IcsFileTest, KeepsTheHolidayUidsOf140)
{
    std::ifstream fixture(HOLIDAY_UIDS);
    ASSERT_TRUE(fixture) << HOLIDAY_UIDS;
    std::map<std::string, std::vector<std::string>> by_year;
    std::set<int> numbers;
    std::string line;
    while (std::getline(fixture, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string uid = line.substr(9, line.find(' ', 9) - 9); // holiday-YYYY-N[-M]
        by_year[uid.substr(8, 4)].push_back(line);
        numbers.insert(std::atoi(uid.c_str() + 13));
    }
    // A holiday appended to the enum gains its year here.
    std::set<int> every;
    for (int h = NO_HOLIDAY + 1; h < HOLIDAY_COUNT; ++h)
        every.insert(h);
    EXPECT_EQ(numbers, every) << "the fixture does not hold every holiday's number";
    for (const auto &year : by_year)
        EXPECT_EQ(holiday_events_of(output_of(std::string(NANOKA_PATH) + " --format=ics -y " + year.first)),
                  year.second)
            << year.first;
}

} // namespace
