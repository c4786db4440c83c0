// End-to-end tests of the wall month (--wall): each day's cell read back by
// its columns, in UTF-8 by the C library's wcwidth and in Shift_JIS by its
// bytes, against the fields the CSV form gives of the same day; a month
// written by hand; the cut mark, the listed days, colour and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "almanac_expect.h"

namespace {

constexpr int CELL = 11;      // ten columns of text and a space
constexpr int CELL_TEXT = 10; // the most a cell's line may take
constexpr int WALL = 76;      // seven cells, the last one's space aside

// One character of a line as a terminal draws it: where it starts, how
// many columns it takes, and the character in UTF-8.
struct drawn {
    int column;
    int width;
    std::string text;
};

// Needs a line in UTF-8, or in Shift_JIS where `sjis`. Returns its
// characters with their columns: by wcwidth in UTF-8 (an Ambiguous one a
// column), by their bytes in Shift_JIS (a double-byte character two).
std::vector<drawn> draw(const std::string &line, bool sjis)
{
    std::vector<drawn> chars;
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        std::size_t length = 1;
        if (sjis)
            length = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
        else
            length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string raw = line.substr(i, length);
        const std::string text = sjis ? convert_text(raw, "CP932", "UTF-8") : raw;
        const int width = sjis ? static_cast<int>(length) : static_cast<int>(utf8_columns(text));
        chars.push_back({column, width, text});
        column += width;
        i += length;
    }
    return chars;
}

// Needs a drawn line and a cell's first column. Returns the cell's text,
// its trailing spaces aside; a failure where a character crosses the
// cell's end or the space after it holds anything.
std::string cell_at(const std::vector<drawn> &line, int column, const std::string &what)
{
    std::string text;
    for (const drawn &c : line) {
        if (c.column >= column && c.column < column + CELL_TEXT) {
            EXPECT_LE(c.column + c.width, column + CELL_TEXT) << what << ": " << c.text << " crosses the cell";
            text += c.text;
        }
        if (c.column == column + CELL_TEXT) {
            EXPECT_EQ(c.text, " ") << what << ": no space after the cell";
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Needs a line. Returns its columns, drawn as `draw` does.
int width_of_line(const std::string &line, bool sjis)
{
    const std::vector<drawn> chars = draw(line, sjis);
    return chars.empty() ? 0 : chars.back().column + chars.back().width;
}

// One day as the CSV form gives it.
struct csv_day {
    int year, month, day;
    int old_month = 0, old_day = 0, leap = 0;
    std::string rokuyo, moon, term, zassetsu, holiday, sekku;
};

// Needs a month, YYYY-MM. Returns its days from --format=csv.
std::vector<csv_day> csv_of(const std::string &month)
{
    const run_result run = run_view({2026, 12, 20}, {"--format=csv", "-m", month});
    EXPECT_EQ(run.status, 0);
    std::vector<csv_day> days;
    const std::vector<std::string> lines = split_lines(run.out);
    auto fields_of = [](std::string line) {
        line.erase(line.find_last_not_of('\r') + 1); // the CSV's line ends are CRLF
        std::vector<std::string> f;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');)
            f.push_back(field);
        if (!line.empty() && line.back() == ',')
            f.push_back("");
        return f;
    };
    const std::vector<std::string> header = fields_of(lines.at(0));
    const std::size_t sekku = static_cast<std::size_t>(std::find(header.begin(), header.end(), "sekku") - header.begin());
    EXPECT_LT(sekku, header.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> f = fields_of(lines[i]);
        f.resize(header.size());
        csv_day d;
        std::sscanf(f[0].c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
        if (!f[2].empty()) {
            d.old_month = std::stoi(f[2]);
            d.old_day = std::stoi(f[3]);
            d.leap = std::stoi(f[4]);
        }
        d.rokuyo = f[5];
        d.moon = f[7];
        d.term = f[8];
        d.zassetsu = f[9];
        d.holiday = f[10];
        d.sekku = f[sekku];
        days.push_back(d);
    }
    return days;
}

// Needs a day. Returns its marks in the cell's order (the holiday, each
// named day, the term, the phase as a line marks it, each 雑節), as the manual page
// orders them.
std::vector<std::string> marks_in_order(const csv_day &d)
{
    std::vector<std::string> marks;
    if (!d.holiday.empty())
        marks.push_back(d.holiday);
    std::stringstream named(d.sekku);
    for (std::string n; named >> n;)
        marks.push_back(n);
    if (!d.term.empty())
        marks.push_back(d.term);
    if (d.moon == "新月" || d.moon == "満月")
        marks.push_back((d.moon == "新月" ? "●" : "○") + d.moon);
    else if (!d.moon.empty())
        marks.push_back(d.moon);
    std::stringstream in(d.zassetsu);
    for (std::string z; in >> z;)
        marks.push_back(z);
    return marks;
}

// Needs a mark in UTF-8. Returns it as a cell of ten columns holds it,
// whole or cut with … after it, by the columns of `draw`.
std::string cut_to_cell(const std::string &mark, bool sjis)
{
    const auto columns = [&](const std::string &utf8) {
        return width_of_line(sjis ? convert_text(utf8, "UTF-8", "CP932") : utf8, sjis);
    };
    if (columns(mark) <= CELL_TEXT)
        return mark;
    const int room = CELL_TEXT - columns("…");
    std::string kept;
    for (const drawn &c : draw(mark, false)) {
        if (columns(kept + c.text) > room)
            break;
        kept += c.text;
    }
    return kept + "…";
}

const char *const WEEKDAYS[] = {"日", "月", "火", "水", "木", "金", "土"};

// Needs a date. Returns its weekday, 0 = Sunday.
int weekday_of(int y, int m, int d)
{
    return static_cast<int>((days_from_civil({y, m, d}) % 7 + 11) % 7); // 1970-01-01 was a Thursday
}

// Every cell of a month, in UTF-8 and in Shift_JIS: at its weekday's
// column, its number, rokuyō, old day and first mark as the CSV gives the
// day, nothing crossing into the next cell, every line within 76 columns;
// one blank line between two weeks; and under them the lines of the days
// with a mark the cell does not hold whole, those alone.
class WallCellsTest : public testing::TestWithParam<const char *> {};

TEST_P(WallCellsTest, EachCellHoldsItsDay)
{
    const std::string month = GetParam();
    const std::vector<csv_day> days = csv_of(month);
    ASSERT_FALSE(days.empty());
    for (const bool sjis : {false, true}) {
        const std::string what = month + (sjis ? " in Shift_JIS" : " in UTF-8");
        const run_result run =
            run_view({2026, 12, 20}, {sjis ? "--encoding=shift_jis" : "--encoding=utf-8", "--wall", "-m", month});
        ASSERT_EQ(run.status, 0) << what;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = split_lines(run.out);
        for (const std::string &line : lines)
            EXPECT_LE(width_of_line(line, sjis), WALL) << what << ": " << line;
        const csv_day &first = days.front();
        const int first_wday = weekday_of(first.year, first.month, 1);
        const int rows = (first_wday + static_cast<int>(days.size()) + 6) / 7;
        std::size_t at = 2; // past the title and the header
        std::vector<std::string> listed;
        for (int row = 0; row < rows; ++row) {
            ASSERT_LT(at + 2, lines.size()) << what;
            const std::vector<drawn> number = draw(lines[at], sjis);
            const std::vector<drawn> old = draw(lines[at + 1], sjis);
            const std::vector<drawn> mark = draw(lines[at + 2], sjis);
            for (int wday = 0; wday < 7; ++wday) {
                const int d = row * 7 + wday - first_wday + 1;
                if (d < 1 || d > static_cast<int>(days.size()))
                    continue;
                const csv_day &day = days[static_cast<std::size_t>(d - 1)];
                const std::string where = what + " day " + std::to_string(d);
                char two[16];
                std::snprintf(two, sizeof two, "%2d", d);
                const bool old_calendar = day.old_month != 0;
                EXPECT_EQ(cell_at(number, wday * CELL, where), std::string(two) + (old_calendar ? " " + day.rokuyo : ""));
                char old_day[40] = "";
                if (old_calendar)
                    std::snprintf(old_day, sizeof old_day, "%s%02d/%02d", day.leap != 0 ? "閏" : "", day.old_month,
                                  day.old_day);
                EXPECT_EQ(cell_at(old, wday * CELL, where), old_day);
                const std::vector<std::string> marks = old_calendar ? marks_in_order(day) : std::vector<std::string>{};
                const std::string shown = marks.empty() ? "" : cut_to_cell(marks[0], sjis);
                EXPECT_EQ(cell_at(mark, wday * CELL, where), shown);
                if (marks.size() > 1 || (!marks.empty() && shown != marks[0])) {
                    std::string line = std::string(two) + "(" + WEEKDAYS[wday] + ") 旧暦" + old_day;
                    for (const std::string &m : marks)
                        line += " " + m;
                    listed.push_back(line);
                }
            }
            const bool mark_line_blank = lines[at + 2].find_first_not_of(' ') == std::string::npos;
            at += 3;
            // One blank line after a week: its marks' line, or one of its own.
            if (!mark_line_blank && at < lines.size()) {
                EXPECT_EQ(lines[at], "") << what << " after week " << row;
                ++at;
            }
            if (at < lines.size()) {
                EXPECT_NE(lines[at], "") << what << ": two blank lines after week " << row;
            }
        }
        // The listed days' lines: the day, its old date, its marks (in the
        // lines' own order, compared here as a set).
        std::vector<std::string> rest(lines.begin() + static_cast<long>(at), lines.end());
        ASSERT_EQ(rest.size(), listed.size()) << what;
        const auto words = [](const std::string &line) {
            std::vector<std::string> w;
            std::stringstream in(line);
            for (std::string word; in >> word;)
                w.push_back(word);
            if (w.size() > 2)
                std::sort(w.begin() + 2, w.end());
            return w;
        };
        for (std::size_t i = 0; i < rest.size(); ++i)
            EXPECT_EQ(words(sjis ? convert_text(rest[i], "CP932", "UTF-8") : rest[i]), words(listed[i])) << what;
    }
}

// The era-change months, a month of six weeks (2027-10), a leap month
// (閏11月 of 2033), a month before the old calendar's table (1872-12: the
// numbers alone).
INSTANTIATE_TEST_SUITE_P(Months, WallCellsTest,
                         testing::Values("2019-05", "1989-01", "1926-12", "1912-07", "2027-10", "2033-12", "1872-12",
                                         "2027-01"),
                         [](const testing::TestParamInfo<const char *> &p) { return test_name(p.param); });

// January 2027 as a wall calendar prints it, written by hand: the
// rokuyō of each old day ((month + day) mod 6 from 大安), 元日 and 成人の日
// (the second Monday) by the holiday law, 人日 (01-07, a 節句), 小寒 and 大寒
// and the phases of 暦要項 2027; 22 has ○満月 and 土用の丑, the phase first,
// the day listed.
TEST(WallMonthTest, January2027AsPrinted)
{
    const char *const expected = "                             2027年1月 令和9年\n"
                                 "日         月         火         水         木         金         土\n"
                                 "                                                        1 仏滅     2 大安\n"
                                 "                                                       11/24      11/25\n"
                                 "                                                       元日\n"
                                 "\n"
                                 " 3 赤口     4 先勝     5 友引     6 先負     7 仏滅     8 赤口     9 先勝\n"
                                 "11/26      11/27      11/28      11/29      11/30      12/01      12/02\n"
                                 "                      小寒                  人日       ●新月\n"
                                 "\n"
                                 "10 友引    11 先負    12 仏滅    13 大安    14 赤口    15 先勝    16 友引\n"
                                 "12/03      12/04      12/05      12/06      12/07      12/08      12/09\n"
                                 "           成人の日                                               上弦\n"
                                 "\n"
                                 "17 先負    18 仏滅    19 大安    20 赤口    21 先勝    22 友引    23 先負\n"
                                 "12/10      12/11      12/12      12/13      12/14      12/15      12/16\n"
                                 "土用入り                         大寒                  ○満月\n"
                                 "\n"
                                 "24 仏滅    25 大安    26 赤口    27 先勝    28 友引    29 先負    30 仏滅\n"
                                 "12/17      12/18      12/19      12/20      12/21      12/22      12/23\n"
                                 "                                                       下弦\n"
                                 "\n"
                                 "31 大安\n"
                                 "12/24\n"
                                 "\n"
                                 "22(金) 旧暦12/15 ○満月 土用の丑\n";
    const run_result run = run_view({2026, 12, 20}, {"--wall", "-m", "2027-01"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(to_utf8(run.out), expected);
    // Without a view, the month of the date; a month alone is its month.
    EXPECT_EQ(run_view({2026, 12, 20}, {"--wall", "2027-01-22"}).out, run.out);
    EXPECT_EQ(run_view({2026, 12, 20}, {"--wall", "2027-01"}).out, run.out);
    EXPECT_EQ(run_view({2027, 1, 22}, {"--wall"}).out, run.out);
}

// A name wider than its cell cut with …, which takes one column in UTF-8
// and two where the terminal draws Ambiguous characters wide or in
// Shift_JIS: 天皇の即位の日 (14 columns) keeps four characters either way;
// the day is listed with the name whole. A name of ten columns stays
// whole, its day unlisted.
TEST(WallMonthTest, ACutMarkAndItsDayListed)
{
    for (const std::vector<std::string> &env : {std::vector<std::string>{"--encoding=utf-8"},
                                                {"--encoding=utf-8", "NANOKA_AMBIWIDTH=double"},
                                                {"--encoding=shift_jis"}}) {
        const run_result run =
            run_view({2026, 12, 20}, {env[0], "--wall", "-m", "2019-05"}, {env.begin() + 1, env.end()});
        EXPECT_EQ(run.status, 0) << env.back();
        const bool sjis = env[0] == "--encoding=shift_jis";
        const std::string out = sjis ? convert_text(run.out, "CP932", "UTF-8") : run.out;
        const std::vector<std::string> lines = split_lines(out);
        ASSERT_GT(lines.size(), 4u);
        // 1 May 2019, a Wednesday: the cells from column 33; the cut name
        // takes nine columns where … takes one.
        const bool narrow = !sjis && env.size() == 1;
        EXPECT_EQ(lines[4], std::string(33, ' ') + (narrow ? "天皇の即…  " : "天皇の即… ") +
                                "国民の休日 憲法記念日 みどりの日")
            << env.back();
        EXPECT_NE(out.find("\n 1(水) 旧暦03/27 天皇の即位の日\n"), std::string::npos) << env.back();
        EXPECT_EQ(out.find("憲法記念日\n 3(金)"), std::string::npos);
        EXPECT_EQ(out.find(" 3(金) 旧暦"), std::string::npos) << env.back();
    }
}

// The kinds an option asks for come after the almanac's: a day without
// other marks shows its 選日, else its 直; every day has a 直 and a 宿,
// which list no day by themselves.
TEST(WallMonthTest, TheOptionsKindsLast)
{
    const run_result run = run_view({2026, 12, 20}, {"--wall", "--senjitsu", "--choku", "--shuku", "-m", "2027-01"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = split_lines(to_utf8(run.out));
    ASSERT_GT(lines.size(), 8u);
    // The 直 of 3 January, as the CSV gives it.
    const std::vector<std::string> csv =
        split_lines(run_view({2026, 12, 20}, {"--format=csv", "-n", "1", "2027-01-03"}).out);
    ASSERT_EQ(csv.size(), 2u);
    std::vector<std::string> fields;
    std::stringstream in(csv[1]);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    ASSERT_GT(fields.size(), 13u);
    fields[13].erase(fields[13].find_last_not_of('\r') + 1); // the CSV's line ends are CRLF
    EXPECT_EQ(fields[13], ""); // no 選日 that day
    // 1: 元日 over its 直; 2: 巳の日 (選日) over its 直; 3: its 直 alone;
    // 5: 小寒 over 十方暮, the day listed with its 直 and 宿 as the lines show them.
    EXPECT_EQ(lines[4], std::string(55, ' ') + "元日       巳の日");
    EXPECT_EQ(lines[8].substr(0, fields[11].size() + 1), fields[11] + " ");
    const std::string out = to_utf8(run.out);
    EXPECT_NE(lines[8].find(" 小寒 "), std::string::npos) << lines[8];
    EXPECT_NE(out.find("\n 5(火) 旧暦11/28 "), std::string::npos);
    EXPECT_NE(out.find(" 小寒 十方暮\n"), std::string::npos);
    // The 直 and 宿 alone list no day: not 1, 2 or 3 January.
    for (const char *day : {"\n 1(金) 旧暦", "\n 2(土) 旧暦", "\n 3(日) 旧暦"})
        EXPECT_EQ(out.find(day), std::string::npos) << day;
}

// Colour as the grids: the header's Sunday red and Saturday blue, each
// day's number red on a Sunday or holiday, blue on a Saturday, today
// reversed; the rest of the cell plain.
TEST(WallMonthTest, ColourAsTheGrids)
{
    const run_result run = run_view({2019, 5, 7}, {"--color=always", "--wall", "-m", "2019-05"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = split_lines(to_utf8(run.out));
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[1].rfind("\x1B[31m日\x1B[0m         月", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("金         \x1B[34m土\x1B[0m"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\x1B[31m 1\x1B[0m 大安"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("\x1B[31m 4\x1B[0m 友引"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[6].rfind("\x1B[31m 5\x1B[0m 仏滅"), 0u) << lines[6];
    EXPECT_NE(lines[6].find("\x1B[7m 7\x1B[0m 赤口"), std::string::npos) << lines[6];
    EXPECT_NE(lines[6].find("    8 先勝"), std::string::npos) << lines[6];
    EXPECT_NE(lines[6].find("\x1B[34m11\x1B[0m 仏滅"), std::string::npos) << lines[6];
    // The same text without the codes.
    std::string plain;
    for (std::size_t i = 0; i < run.out.size(); ++i) {
        if (run.out[i] == '\x1B') {
            i = run.out.find('m', i);
            continue;
        }
        plain += run.out[i];
    }
    EXPECT_EQ(plain, run_view({2019, 5, 7}, {"--wall", "-m", "2019-05"}).out);
}

// -3 and -y: as many walls side by side as the width holds, 76 columns
// each and four between two, three at most; one a row otherwise.
TEST(WallMonthTest, MonthsSideBySideAsTheWidthHolds)
{
    const std::string one = run_view({2026, 12, 20}, {"--wall", "-m", "2026-11"}).out + "\n" +
                            run_view({2026, 12, 20}, {"--wall", "-m", "2026-12"}).out + "\n" +
                            run_view({2026, 12, 20}, {"--wall", "-m", "2027-01"}).out;
    EXPECT_EQ(run_view({2026, 12, 20}, {"--wall", "-3", "2026-12"}, {"COLUMNS=155"}).out, one);
    EXPECT_EQ(run_view({2026, 12, 20}, {"--wall", "-3", "2026-12"}, {"COLUMNS=80"}).out, one);
    const std::vector<std::string> two =
        split_lines(to_utf8(run_view({2026, 12, 20}, {"--wall", "-3", "2026-12"}, {"COLUMNS=156"}).out));
    ASSERT_GT(two.size(), 2u);
    // Each title of 18 columns centred over its 76, the second from column 80.
    EXPECT_EQ(two[0], std::string(29, ' ') + "2026年11月 令和8年" + std::string(80 + 29 - 29 - 18, ' ') +
                          "2026年12月 令和8年");
    // The header's 土 over the last cell's number, at column 66 of its wall.
    EXPECT_EQ(utf8_columns(two[1]), 76u + 4u + 68u);
    const std::vector<std::string> three =
        split_lines(to_utf8(run_view({2026, 12, 20}, {"--wall", "-y", "2027"}, {"COLUMNS=236"}).out));
    ASSERT_GT(three.size(), 2u);
    EXPECT_EQ(utf8_columns(three[1]), 2u * (76u + 4u) + 68u);
    // Days listed beside months side by side carry their month.
    EXPECT_NE(to_utf8(run_view({2026, 12, 20}, {"--wall", "-3", "2026-12"}, {"COLUMNS=156"}).out)
                  .find("\n11/23(月) 旧暦10/15 勤労感謝の日\n"),
              std::string::npos);
}

// Refused, one line and status 2, nothing on standard output: --wall with
// the lines of -n or a search, and with a form, which have no cells.
TEST(WallMonthTest, Refusals)
{
    const struct {
        std::vector<std::string> args;
        const char *with;
    } cases[] = {
        {{"--wall", "-n", "3"}, "-n"},
        {{"--wall", "--format=csv"}, "--format"},
        {{"--format=ics", "--wall", "-m"}, "--format"},
        {{"--wall", "--find=大安"}, "--find"},
    };
    for (const auto &c : cases) {
        const run_result run = run_view({2026, 12, 20}, c.args, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_EQ(run.out, "") << c.args[1];
        EXPECT_EQ(run.err, std::string("nanoka: --wall draws the months (-m, -3, -y) as text or as a page (--format=html), not with ") + c.with +
                               " (see nanoka --help)\n")
            << c.args[1];
    }
}

// The page's grids are a wall calendar's already: --wall --format=html is
// the page of the same view, the date's month without one.
TEST(WallMonthTest, PageIsTheViewsPage)
{
    const struct {
        std::vector<std::string> wall, page;
    } cases[] = {
        {{"--wall", "--format=html", "2027-01-03"}, {"-m", "--format=html", "2027-01"}},
        {{"--format=html", "--wall", "-3", "2019-05"}, {"-3", "--format=html", "2019-05"}},
    };
    for (const auto &c : cases) {
        const run_result wall = run_view({2026, 12, 20}, c.wall, {"LC_ALL=C.UTF-8"});
        const run_result page = run_view({2026, 12, 20}, c.page, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(wall.status, 0) << wall.err;
        EXPECT_NE(wall.out.find("<!DOCTYPE html>"), std::string::npos);
        EXPECT_EQ(wall.out, page.out);
    }
}

} // namespace
