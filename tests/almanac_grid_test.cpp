// End-to-end tests of the almanac edition's month views and colour: the
// grids of published calendars, written by hand, the marked days under them,
// the rows of months side by side, and the colour codes of a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac_expect.h"

namespace {

// The month views, end to end. The grids are those of the published
// calendars of each month, written by hand; the marked days are NAOJ's
// solar terms and lunar phases (暦要項) and the holidays the Cabinet Office
// lists, with the old-calendar date counted from the new moons.

struct month_case {
    const char *month; // the YYYY-MM argument
    const char *grid;
};

class PublishedMonthTest : public testing::TestWithParam<month_case> {};

TEST_P(PublishedMonthTest, PrintsTheMonthAsPublished)
{
    const month_case &c = GetParam();
    for (const char *option : {"-m", "--month"}) {
        const run_result run = run_view({2026, 12, 20}, {option, c.month});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(to_utf8(run.out), c.grid) << option << " " << c.month;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Months, PublishedMonthTest,
    testing::Values(
        // The quarter moons and 雑節 of these months are those of the
        // almanacs (2019: 八十八夜 05-02, 土用の丑 05-04; 上弦 05-12, 下弦
        // 05-27; 2026-12: 下弦 01 and 31, 上弦 17); every one of 1873-2100 is
        // held against the test's own series in almanac_series_test.
        // The first month of the Gregorian calendar in Japan: 明治6年, and
        // 明治5年12月3日 of the old calendar became its 1 January.
        month_case{"1873-01", " 1873年1月 明治6年\n"
                              "日 月 火 水 木 金 土\n"
                              "          1  2  3  4\n"
                              " 5  6  7  8  9 10 11\n"
                              "12 13 14 15 16 17 18\n"
                              "19 20 21 22 23 24 25\n"
                              "26 27 28 29 30 31\n"
                              " 5(日) 旧暦12/07 小寒\n"
                              " 6(月) 旧暦12/08 上弦\n"
                              " 7(火) 旧暦12/09 人日\n"
                              "14(火) 旧暦12/16 ○満月\n"
                              "17(金) 旧暦12/19 土用入り\n"
                              "20(月) 旧暦12/22 大寒\n"
                              "22(水) 旧暦12/24 下弦\n"
                              "25(土) 旧暦12/27 土用の丑\n"
                              "29(水) 旧暦01/01 ●新月 神武天皇即位日\n"},
        // 昭和 to 平成 on the 8th; two substitute holidays.
        month_case{"1989-01", "     1989年1月\n"
                              " 昭和64年・平成元年\n"
                              "日 月 火 水 木 金 土\n"
                              " 1  2  3  4  5  6  7\n"
                              " 8  9 10 11 12 13 14\n"
                              "15 16 17 18 19 20 21\n"
                              "22 23 24 25 26 27 28\n"
                              "29 30 31\n"
                              " 1(日) 旧暦11/24 元日\n"
                              " 2(月) 旧暦11/25 振替休日\n"
                              " 5(木) 旧暦11/28 小寒\n"
                              " 7(土) 旧暦11/30 人日\n"
                              " 8(日) 旧暦12/01 ●新月\n"
                              "14(土) 旧暦12/07 上弦\n"
                              "15(日) 旧暦12/08 成人の日\n"
                              "16(月) 旧暦12/09 振替休日\n"
                              "17(火) 旧暦12/10 土用入り 土用の丑\n"
                              "20(金) 旧暦12/13 大寒\n"
                              "22(日) 旧暦12/15 ○満月\n"
                              "29(日) 旧暦12/22 土用の丑\n"
                              "30(月) 旧暦12/23 下弦\n"},
        // 令和元年, and the end of the ten days off from 27 April.
        month_case{"2019-05", " 2019年5月 令和元年\n"
                              "日 月 火 水 木 金 土\n"
                              "          1  2  3  4\n"
                              " 5  6  7  8  9 10 11\n"
                              "12 13 14 15 16 17 18\n"
                              "19 20 21 22 23 24 25\n"
                              "26 27 28 29 30 31\n"
                              " 1(水) 旧暦03/27 天皇の即位の日\n"
                              " 2(木) 旧暦03/28 八十八夜 国民の休日\n"
                              " 3(金) 旧暦03/29 憲法記念日\n"
                              " 4(土) 旧暦03/30 土用の丑 みどりの日\n"
                              " 5(日) 旧暦04/01 ●新月 こどもの日 端午\n"
                              " 6(月) 旧暦04/02 立夏 振替休日\n"
                              "12(日) 旧暦04/08 上弦\n"
                              "19(日) 旧暦04/15 ○満月\n"
                              "21(火) 旧暦04/17 小満\n"
                              "27(月) 旧暦04/23 下弦\n"},
        month_case{"2026-12", " 2026年12月 令和8年\n"
                              "日 月 火 水 木 金 土\n"
                              "       1  2  3  4  5\n"
                              " 6  7  8  9 10 11 12\n"
                              "13 14 15 16 17 18 19\n"
                              "20 21 22 23 24 25 26\n"
                              "27 28 29 30 31\n"
                              " 1(火) 旧暦10/23 下弦\n"
                              " 7(月) 旧暦10/29 大雪\n"
                              " 9(水) 旧暦11/01 ●新月\n"
                              "17(木) 旧暦11/09 上弦\n"
                              "22(火) 旧暦11/14 冬至\n"
                              "24(木) 旧暦11/16 ○満月\n"
                              "31(木) 旧暦11/23 下弦\n"},
        // Outside the old calendar's years: the grid alone, no era. The
        // proleptic Gregorian October of 1582: its 15th, the calendar's
        // first day, was a Friday.
        month_case{"1582-10", "     1582年10月\n"
                              "日 月 火 水 木 金 土\n"
                              "                1  2\n"
                              " 3  4  5  6  7  8  9\n"
                              "10 11 12 13 14 15 16\n"
                              "17 18 19 20 21 22 23\n"
                              "24 25 26 27 28 29 30\n"
                              "31\n"}),
    [](const testing::TestParamInfo<month_case> &p) { return test_name(p.param.month); });

// The month of today without a date, and of a whole date.
TEST(MonthViewTest, TodayOrADateChoosesTheMonth)
{
    const std::string december = run_view({2026, 12, 20}, {"-m", "2026-12"}).out;
    EXPECT_EQ(run_view({2026, 12, 20}, {"-m"}).out, december);
    EXPECT_EQ(run_view({2019, 5, 7}, {"-m", "2026-12-31"}).out, december);
    EXPECT_EQ(run_view({2019, 5, 7}, {"-m", "2026/12"}).out, december);
}

// The titles of the months an era begins in name both eras; one wider than
// the grid goes on two lines, the Gregorian month and then the era years,
// each centred.
TEST(MonthViewTest, TitlesAtTheEraBoundaries)
{
    struct title_case {
        const char *month;
        std::vector<std::string> lines; // the title's, then the header
    };
    const title_case titles[] = {
        {"1872-12", {"     1872年12月", "日 月 火 水 木 金 土"}},
        {"1912-07", {"     1912年7月", " 明治45年・大正元年", "日 月 火 水 木 金 土"}},
        {"1926-12", {"     1926年12月", " 大正15年・昭和元年", "日 月 火 水 木 金 土"}},
        {"2019-04", {" 2019年4月 平成31年", "日 月 火 水 木 金 土"}},
        {"2019-05", {" 2019年5月 令和元年", "日 月 火 水 木 金 土"}},
    };
    for (const title_case &title : titles) {
        const run_result run = run_view({2026, 12, 20}, {"-m", title.month});
        EXPECT_EQ(run.status, 0);
        std::vector<std::string> lines = split_lines(to_utf8(run.out));
        lines.resize(title.lines.size());
        EXPECT_EQ(lines, title.lines) << title.month;
    }
}

// Needs the output of a view. Returns its lines up to the first marked
// day's, the titles and grids, in UTF-8.
std::vector<std::string> grid_lines(const std::string &out)
{
    std::vector<std::string> lines = split_lines(to_utf8(out));
    const auto marked = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string &line) { return line.find("旧暦") != std::string::npos; });
    lines.erase(marked, lines.end());
    return lines;
}

// -3: three months a row from 64 columns, two from 42, else one under
// another, the marked days after each row's grids with their month where
// the row holds more than one; COLUMNS says the width where no terminal
// does, 80 without it.
TEST(ThreeMonthsTest, SideBySideOrOneUnderAnother)
{
    const run_result wide = run_view({2026, 12, 20}, {"-3", "2026-12"});
    EXPECT_EQ(wide.status, 0);
    const std::vector<std::string> lines = split_lines(to_utf8(wide.out));
    // November 2026 begins on a Sunday, December on a Tuesday, January 2027
    // on a Friday.
    const std::vector<std::string> grids = {
        " 2026年11月 令和8年    2026年12月 令和8年    2027年1月 令和9年",
        "日 月 火 水 木 金 土  日 月 火 水 木 金 土  日 月 火 水 木 金 土",
        " 1  2  3  4  5  6  7         1  2  3  4  5                  1  2",
        " 8  9 10 11 12 13 14   6  7  8  9 10 11 12   3  4  5  6  7  8  9",
        "15 16 17 18 19 20 21  13 14 15 16 17 18 19  10 11 12 13 14 15 16",
        "22 23 24 25 26 27 28  20 21 22 23 24 25 26  17 18 19 20 21 22 23",
        "29 30                 27 28 29 30 31        24 25 26 27 28 29 30",
        "                                            31",
    };
    EXPECT_EQ(grid_lines(wide.out), grids);
    ASSERT_GT(lines.size(), grids.size() + 1);
    EXPECT_EQ(lines[grids.size()], "11/02(月) 旧暦09/23 下弦");
    EXPECT_EQ(lines[grids.size() + 1], "11/03(火) 旧暦09/24 文化の日");
    EXPECT_EQ(lines.back(), " 1/29(金) 旧暦12/22 下弦");
    EXPECT_EQ(run_view({2026, 12, 20}, {"-3", "2026-12"}, {"COLUMNS=64"}).out, wide.out);

    // Two a row from 42 columns: November and December, then January alone.
    for (const char *columns : {"COLUMNS=63", "COLUMNS=42"}) {
        const run_result two = run_view({2026, 12, 20}, {"-3", "2026-12-05"}, {columns});
        const std::vector<std::string> first_row = grid_lines(two.out);
        ASSERT_EQ(first_row.size(), 7u) << columns;
        EXPECT_EQ(first_row[0], " 2026年11月 令和8年    2026年12月 令和8年") << columns;
        EXPECT_EQ(first_row[2], " 1  2  3  4  5  6  7         1  2  3  4  5") << columns;
        const std::string january = run_view({2026, 12, 20}, {"-m", "2027-01"}).out;
        ASSERT_GT(two.out.size(), january.size());
        EXPECT_EQ(two.out.substr(two.out.size() - january.size() - 1), "\n" + january) << columns;
    }
    // One column fewer: each month as -m prints it, a blank line between.
    const run_result narrow = run_view({2026, 12, 20}, {"-3", "2026-12-05"}, {"COLUMNS=41"});
    EXPECT_EQ(narrow.out, run_view({2026, 12, 20}, {"-m", "2026-11"}).out + "\n" +
                              run_view({2026, 12, 20}, {"-m", "2026-12"}).out + "\n" +
                              run_view({2026, 12, 20}, {"-m", "2027-01"}).out);
    // 1989-01 keeps its place in the row, its title on two lines.
    EXPECT_EQ(grid_lines(run_view({2026, 12, 20}, {"-3", "1989-01"}).out),
              (std::vector<std::string>{
                  "1988年12月 昭和63年        1989年1月         1989年2月 平成元年",
                  "                       昭和64年・平成元年",
                  "日 月 火 水 木 金 土  日 月 火 水 木 金 土  日 月 火 水 木 金 土",
                  "             1  2  3   1  2  3  4  5  6  7            1  2  3  4",
                  " 4  5  6  7  8  9 10   8  9 10 11 12 13 14   5  6  7  8  9 10 11",
                  "11 12 13 14 15 16 17  15 16 17 18 19 20 21  12 13 14 15 16 17 18",
                  "18 19 20 21 22 23 24  22 23 24 25 26 27 28  19 20 21 22 23 24 25",
                  "25 26 27 28 29 30 31  29 30 31              26 27 28",
              }));
    // The first and the last months of all: two months only.
    EXPECT_EQ(split_lines(to_utf8(run_view({2026, 12, 20}, {"-3", "0001-01"}).out)).at(0),
              "       1年1月                1年2月");
}

// Needs the UTF-8 output of -y. Returns for each month the weekday column of
// each day, -1 where a day is missing.
std::vector<std::vector<int>> year_columns(const std::string &text)
{
    const std::string header = "日 月 火 水 木 金 土";
    std::vector<std::vector<int>> columns;
    const std::vector<std::string> lines = split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(header, 0) != 0)
            continue;
        // This header line holds as many headers as months side by side;
        // each starts the columns of its month (a header is 20 columns).
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; (at = lines[i].find(header, at)) != std::string::npos; at += header.size())
            starts.push_back(at - starts.size() * (header.size() - 20));
        const std::size_t months = starts.size();
        const std::size_t first = columns.size();
        columns.resize(first + months, std::vector<int>(32, -1));
        for (++i; i < lines.size() && !lines[i].empty() &&
                  lines[i].find_first_not_of(" 0123456789") == std::string::npos;
             ++i) {
            for (std::size_t m = 0; m < months; ++m) {
                for (int column = 0; column < 7; ++column) {
                    const std::size_t at = starts[m] + static_cast<std::size_t>(column) * 3;
                    if (at >= lines[i].size())
                        continue;
                    const std::string cell = lines[i].substr(at, 2);
                    if (cell.find_first_not_of(' ') == std::string::npos)
                        continue;
                    const int day = std::stoi(cell);
                    if (day >= 1 && day <= 31 && columns[first + m][static_cast<std::size_t>(day)] == -1)
                        columns[first + m][static_cast<std::size_t>(day)] = column;
                    else
                        columns[first + m][0] = 99; // a day twice, or no day at all
                }
            }
        }
        --i;
    }
    return columns;
}

// The year: twelve months, every day once, in the column of its weekday by
// the tests' own count of days, side by side and one under another.
TEST(YearViewTest, EveryDayInItsWeekdayColumn)
{
    for (const int year : {1, 1582, 1873, 1900, 2000, 2024, 2026, 2100, 2101, 9999}) {
        for (const char *columns : {"COLUMNS=80", "COLUMNS=20"}) {
            char argument[8];
            std::snprintf(argument, sizeof argument, "%04d", year);
            const run_result run = run_view({2026, 12, 20}, {"-y", argument}, {columns});
            EXPECT_EQ(run.status, 0);
            const std::vector<std::vector<int>> found = year_columns(to_utf8(run.out));
            ASSERT_EQ(found.size(), 12u) << year << " " << columns;
            for (int m = 1; m <= 12; ++m) {
                const std::vector<int> &days = found[static_cast<std::size_t>(m - 1)];
                EXPECT_EQ(days[0], -1) << year << "-" << m << " " << columns;
                for (int d = 1; d <= 31; ++d) {
                    const int expected = d <= days_in_month(year, m) ? weekday_of({year, m, d}) : -1;
                    EXPECT_EQ(days[static_cast<std::size_t>(d)], expected) << year << "-" << m << "-" << d << " " << columns;
                }
            }
        }
    }
    // The long option and today's year.
    EXPECT_EQ(run_view({2026, 12, 20}, {"--year"}).out, run_view({2026, 1, 1}, {"-y", "2026"}).out);
}

// The largest clock of all, in the last days of the last year an int holds
// (2147483647): every view from it, each day in its weekday's column by
// the tests' own count (the 29th of its December is a Sunday), no month
// after its December, and the forms refused as past 9999-12-31.
TEST(YearViewTest, TheLargestClockInEveryView)
{
    constexpr int LAST_YEAR = 2147483647;
    const std::string clock = jst_clock({LAST_YEAR, 12, 29}, 10 * 3600);
    if (!clock_fits(clock))
        GTEST_SKIP() << "time_t cannot hold year " << LAST_YEAR;
    const auto run = [&clock](const std::vector<std::string> &args) { return run_nanoka(JST, clock, stdout_to::pipe, args); };
    ASSERT_EQ(weekday_of({LAST_YEAR, 12, 29}), 0);

    const run_result year = run({"-y"});
    EXPECT_EQ(year.status, 0) << year.err;
    const std::vector<std::vector<int>> found = year_columns(to_utf8(year.out));
    ASSERT_EQ(found.size(), 12u);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days_in_month(LAST_YEAR, m); ++d)
            EXPECT_EQ(found[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(d)], weekday_of({LAST_YEAR, m, d}))
                << m << "-" << d;

    const run_result month = run({"-m"});
    EXPECT_EQ(month.status, 0);
    const std::vector<std::string> december = split_lines(to_utf8(month.out));
    ASSERT_GE(december.size(), 7u);
    EXPECT_EQ(december[0], "  2147483647年12月");
    EXPECT_EQ(december.back(), "29 30 31");

    const run_result three = run({"-3"});
    EXPECT_EQ(three.status, 0);
    EXPECT_EQ(split_lines(to_utf8(three.out)).at(0), "  2147483647年11月      2147483647年12月");

    const run_result days = run({"-n", "3"});
    EXPECT_EQ(days.status, 0);
    EXPECT_EQ(split_lines(to_utf8(days.out)),
              (std::vector<std::string>{"2147483647/12/29(日) ", "2147483647/12/30(月) ", "2147483647/12/31(火) "}));

    for (const char *form : {"--format=csv", "--format=ics"}) {
        const run_result refused = run({form, "-m"});
        EXPECT_EQ(refused.status, 2) << form;
        EXPECT_EQ(refused.out, "") << form;
        EXPECT_EQ(refused.err, "nanoka: 31 days from 2147483647-12-01 run past 9999-12-31 (see nanoka --help)\n")
            << form;
    }
}

// Needs output. True when it holds an escape byte.
bool has_escape(const std::string &out)
{
    return out.find('\x1B') != std::string::npos;
}

// --color=always: the month byte for byte, with the days off of 2019 red,
// Sundays red, Saturdays blue and today reversed.
TEST(ColorViewTest, AMonthByteForByte)
{
#define R "\x1B[31m"
#define B "\x1B[34m"
#define V "\x1B[7m"
#define Z "\x1B[0m"
    const std::string expected = " 2019年5月 令和元年\n"
                                 R "日" Z " 月 火 水 木 金 " B "土" Z "\n"
                                 "         " R " 1" Z " " R " 2" Z " " R " 3" Z " " R " 4" Z "\n"
                                 R " 5" Z " " R " 6" Z " " V " 7" Z "  8  9 10 " B "11" Z "\n"
                                 R "12" Z " 13 14 15 16 17 " B "18" Z "\n"
                                 R "19" Z " 20 21 22 23 24 " B "25" Z "\n"
                                 R "26" Z " 27 28 29 30 31\n"
                                 R " 1(水)" Z " 旧暦03/27 天皇の即位の日\n"
                                 R " 2(木)" Z " 旧暦03/28 八十八夜 国民の休日\n"
                                 R " 3(金)" Z " 旧暦03/29 憲法記念日\n"
                                 R " 4(土)" Z " 旧暦03/30 土用の丑 みどりの日\n"
                                 R " 5(日)" Z " 旧暦04/01 ●新月 こどもの日 端午\n"
                                 R " 6(月)" Z " 旧暦04/02 立夏 振替休日\n"
                                 R "12(日)" Z " 旧暦04/08 上弦\n"
                                 R "19(日)" Z " 旧暦04/15 ○満月\n"
                                 "21(火) 旧暦04/17 小満\n"
                                 "27(月) 旧暦04/23 下弦\n";
    const run_result run = run_view({2019, 5, 7}, {"--color=always", "-m", "2019-05"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(to_utf8(run.out), expected);
    // NO_COLOR does not overrule a colour asked for by name.
    EXPECT_EQ(run_view({2019, 5, 7}, {"--color=always", "-m", "2019-05"}, {"NO_COLOR=1"}).out, run.out);
    // The week: the date of a Saturday blue, of a Sunday or holiday red.
    const std::vector<std::string> week = split_lines(to_utf8(run_view({2019, 5, 7}, {"--color", "2019-05-03"}).out));
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week[0].rfind(R "2019/05/03(金)" Z " - 旧暦", 0), 0u) << week[0];
    EXPECT_EQ(week[1].rfind(R "2019/05/04(土)" Z " ", 0), 0u) << week[1];
    // Today reversed, as in the grid.
    EXPECT_EQ(week[4].rfind(V "2019/05/07(火)" Z " ", 0), 0u) << week[4];
    EXPECT_EQ(week[5].rfind("2019/05/08(水) ", 0), 0u) << week[5];
    const std::vector<std::string> week2 = split_lines(to_utf8(run_view({2019, 5, 7}, {"--color=always", "2019-05-11"}).out));
    EXPECT_EQ(week2.at(0).rfind(B "2019/05/11(土)" Z " ", 0), 0u) << week2[0];
    EXPECT_EQ(week2.at(1).rfind(R "2019/05/12(日)" Z " ", 0), 0u) << week2[1];
#undef R
#undef B
#undef V
#undef Z
}

// No escape byte with --color=never, nor by default through a pipe, nor
// with NO_COLOR or TERM=dumb; without colour, the same text as by default.
TEST(ColorViewTest, NoEscapeWithoutColour)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"-m", "2019-05"}, {"-y", "2019"}, {"-3"}, {"2019-05-03"}, {"-n", "40"}}) {
        const run_result plain = run_view({2019, 5, 7}, args);
        EXPECT_FALSE(has_escape(plain.out)) << args[0];
        std::vector<std::string> never = args;
        never.insert(never.begin(), "--color=never");
        EXPECT_EQ(run_view({2019, 5, 7}, never).out, plain.out) << args[0];
        std::vector<std::string> automatic = args;
        automatic.insert(automatic.begin(), "--color=auto");
        EXPECT_EQ(run_view({2019, 5, 7}, automatic, {"NO_COLOR=1"}).out, plain.out) << args[0];
        EXPECT_EQ(run_view({2019, 5, 7}, automatic, {"TERM=dumb"}).out, plain.out) << args[0];
        std::vector<std::string> always = args;
        always.insert(always.begin(), "--color=always");
        EXPECT_TRUE(has_escape(run_view({2019, 5, 7}, always).out)) << args[0];
    }
}

// Runs the edition as run_view does, its standard output a pseudo-terminal.
// Returns what it wrote there, after checking it succeeded.
std::string terminal_output(const std::vector<std::string> &args, const std::vector<std::string> &environment,
                            unsigned short columns = 0)
{
    std::vector<std::string> env = {BUILD_LOCALE};
    env.insert(env.end(), environment.begin(), environment.end());
    const run_result run = run_on_terminal(JST, jst_clock({2019, 5, 7}, 10 * 3600), args, env, columns);
    EXPECT_EQ(run.status, 0);
    return run.out;
}

// A clock that fails where it shows today alone, as --color does with a
// date: the view in full without today reversed, the clock's message, and
// the status of a failure.
TEST(ColorViewTest, AClockThatFailsStillDrawsTheView)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--color=always", "-m", "2019-05"}, {"--color=always", "2019-05-03"}}) {
        const run_result failed = run_nanoka(JST, "fail", stdout_to::pipe, args);
        EXPECT_EQ(failed.status, 1) << args[1];
        EXPECT_EQ(failed.err, failure_message("cannot read the clock", ENOSYS)) << args[1];
        // Today, 2026-12-20, is not in the view: the same bytes.
        EXPECT_EQ(failed.out, run_view({2026, 12, 20}, args).out) << args[1];
    }
    // Without colour the clock is not read at all.
    const run_result plain = run_nanoka(JST, "fail", stdout_to::pipe, {"-m", "2019-05"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");
}

// --kanshi shows the 干支 on the marked days' lines too, after the
// old-calendar date, by the tests' own count (JDN + 49 mod 60: 2026-12-01,
// JDN 2461376, is 己酉 = 45; it puts 2026-12-21 on 己巳, as calendars do).
TEST(MonthViewTest, KanshiOnTheMarkedDays)
{
    const run_result run = run_view({2026, 12, 20}, {"--kanshi", "-m", "2026-12"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> marked;
    for (const std::string &line : split_lines(to_utf8(run.out)))
        if (line.find("旧暦") != std::string::npos)
            marked.push_back(line);
    EXPECT_EQ(marked, (std::vector<std::string>{
                          " 1(火) 旧暦10/23 己酉 下弦",
                          " 7(月) 旧暦10/29 乙卯 大雪",
                          " 9(水) 旧暦11/01 丁巳 ●新月",
                          "17(木) 旧暦11/09 乙丑 上弦",
                          "22(火) 旧暦11/14 庚午 冬至",
                          "24(木) 旧暦11/16 壬申 ○満月",
                          "31(木) 旧暦11/23 己卯 下弦",
                      }));
    // The grid itself is as without --kanshi.
    EXPECT_EQ(grid_lines(run.out), grid_lines(run_view({2026, 12, 20}, {"-m", "2026-12"}).out));
}

// --color=auto, the default, on a terminal: colour, as --color=always
// gives it; none with NO_COLOR set and not empty, or with TERM=dumb.
TEST(ColorViewTest, AutoOnATerminal)
{
    const std::string always = run_view({2019, 5, 7}, {"--color=always", "-m", "2019-05"}).out;
    ASSERT_TRUE(has_escape(always));
    const std::string plain = run_view({2019, 5, 7}, {"-m", "2019-05"}).out;
    EXPECT_EQ(terminal_output({"-m", "2019-05"}, {"TERM=xterm"}), always);
    EXPECT_EQ(terminal_output({"--color=auto", "-m", "2019-05"}, {"NO_COLOR="}), always);
    EXPECT_EQ(terminal_output({"-m", "2019-05"}, {"NO_COLOR=1", "TERM=xterm"}), plain);
    EXPECT_EQ(terminal_output({"-m", "2019-05"}, {"TERM=dumb"}), plain);
    EXPECT_EQ(terminal_output({"--color=never", "-m", "2019-05"}, {"TERM=xterm"}), plain);
}

// The width of the month views: the terminal's where COLUMNS is unset,
// COLUMNS over it, narrower or wider; 80 through a pipe (the tests above).
TEST(ThreeMonthsTest, TheTerminalsWidth)
{
    const std::string wide = run_view({2026, 12, 20}, {"-3", "2026-12"}, {"COLUMNS=70"}).out;
    const std::string narrow = run_view({2026, 12, 20}, {"-3", "2026-12"}, {"COLUMNS=60"}).out;
    ASSERT_NE(wide, narrow);
    const std::vector<std::string> args = {"--color=never", "-3", "2026-12"};
    EXPECT_EQ(terminal_output(args, {}, 70), wide);
    EXPECT_EQ(terminal_output(args, {}, 60), narrow);
    EXPECT_EQ(terminal_output(args, {"COLUMNS=70"}, 60), wide);
    EXPECT_EQ(terminal_output(args, {"COLUMNS=60"}, 200), narrow);
    // COLUMNS that holds no width leaves the terminal's.
    EXPECT_EQ(terminal_output(args, {"COLUMNS=wide"}, 60), narrow);
    // The year: as many months side by side as 20 columns hold, one.
    EXPECT_EQ(terminal_output({"--color=never", "-y", "2026"}, {}, 20),
              run_view({2026, 12, 20}, {"-y", "2026"}, {"COLUMNS=20"}).out);
}

// -n N: N lines, those the week begins with; up to 9999-12-31.
TEST(DaysViewTest, ListsNDays)
{
    const std::vector<std::string> week = expected_week({2026, 12, 20});
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"-n", "3", "2026-12-20"}, {"-n3", "2026-12-20"}, {"--days=3", "2026-12-20"},
          {"--days", "3", "2026-12-20"}, {"-n", "3"}}) {
        const run_result run = run_view({2026, 12, 20}, args);
        EXPECT_EQ(run.status, 0) << args[0];
        EXPECT_EQ(split_lines(to_utf8(run.out)), std::vector<std::string>(week.begin(), week.begin() + 3)) << args[0];
    }
    const run_result forty = run_view({2026, 12, 20}, {"-n", "40", "2026-12-20"});
    const std::vector<std::string> lines = split_lines(to_utf8(forty.out));
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[39], expected_line({2027, 1, 28}));
    EXPECT_EQ(split_lines(to_utf8(run_view({2026, 12, 20}, {"-n", "2", "9999-12-30"}).out)),
              (std::vector<std::string>{expected_line({9999, 12, 30}), expected_line({9999, 12, 31})}));
    const run_result past = run_view({2026, 12, 20}, {"-n", "3", "9999-12-30"});
    EXPECT_EQ(past.status, 2);
    EXPECT_EQ(past.out, "");
    EXPECT_EQ(past.err, "nanoka: 3 days from 9999-12-30 run past 9999-12-31 (see nanoka --help)\n");
}

// --help names the views and --color.
TEST(HelpAndVersionTest, NamesTheViews)
{
    const run_result help = run_nanoka(JST, "", stdout_to::pipe, {"--help"});
    for (const char *word : {"-n, --days=N", "-m, --month", "-3 ", "-y, --year", "--color[=WHEN]", "NO_COLOR"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

} // namespace
