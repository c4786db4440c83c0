// End-to-end tests of the hour of each event (--times, term_time and
// moon_time): the minutes on the lines after their marks, the forms'
// columns always carried, and the minutes the national almanac printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "almanac_expect.h"

namespace {

const std::string CLOCK = jst_clock({2026, 12, 20}, 10 * 3600);

run_result run(const std::vector<std::string> &args)
{
    return run_nanoka(JST, CLOCK, stdout_to::pipe, args, {"LANG=C.UTF-8"});
}

// Needs a CSV line without its CR. Returns its fields (no field is quoted).
std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> f;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
        f.push_back(line.substr(from, comma - from));
    f.push_back(line.substr(from));
    return f;
}

// The 暦要項 of 2019 (国立天文台, 平成31年暦要項, rekiyou192 and 193): the
// line of each day with --times, its marks each followed by its minute.
TEST(TimesTest, TheLinesShowEachMinuteAfterItsMark)
{
    const std::vector<std::string> lines = split_lines(run({"--times", "-n", "7", "2019-07-01"}).out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "2019/07/02(火) - 旧暦05/30(仏滅) 半夏生 12:31");
    EXPECT_EQ(lines[2], "2019/07/03(水) - 旧暦06/01(赤口) ●新月 04:16");
    EXPECT_EQ(lines[6], "2019/07/07(日) - 旧暦06/05(仏滅) 小暑 18:21 七夕");
    // Two of a day: 小寒 0:39 and the new moon 10:28 on 2019-01-06.
    EXPECT_EQ(split_lines(run({"--times", "-n", "1", "2019-01-06"}).out)[0],
              "2019/01/06(日) - 旧暦12/01(赤口) ●新月 10:28 小寒 00:39");
    // 土用入り 8:23 and 大暑 11:50 of 2019, a 土用の丑 without a minute.
    const std::string july = run({"--times", "-n", "10", "2019-07-20"}).out;
    EXPECT_NE(july.find("土用入り 08:23"), std::string::npos) << july;
    EXPECT_NE(july.find("大暑 11:50"), std::string::npos) << july;
    EXPECT_EQ(july.find("土用の丑 "), july.find("土用の丑 \n")) << july;
    // Without --times, the lines as they were: the minutes alone taken out.
    std::string timed = run({"--times", "-n", "31", "2019-07-01"}).out;
    const std::string plain = run({"-n", "31", "2019-07-01"}).out;
    EXPECT_EQ(plain.find(':'), std::string::npos) << plain;
    for (std::size_t at; (at = timed.find(':')) != std::string::npos;)
        timed.erase(at - 3, 6);
    EXPECT_EQ(timed, plain);
}

// The forms carry term_time and moon_time always, after the kinds'
// columns, with or without --times: HH:MM, empty (null) for none.
TEST(TimesTest, TheFormsCarryTheMinutesAlways)
{
    const std::vector<std::string> args = {"--format=csv", "-m", "2019-06"};
    const std::string csv = run(args).out;
    std::vector<std::string> with = args;
    with.push_back("--times");
    EXPECT_EQ(run(with).out, csv);
    const std::vector<std::string> rows = split_lines(csv);
    const std::vector<std::string> header = fields_of(rows[0].substr(0, rows[0].size() - 1));
    const auto column = [&](const char *name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    ASSERT_LT(column("moon_time"), header.size());
    EXPECT_EQ(column("moon_time"), column("term_time") + 1);
    EXPECT_GT(column("term_time"), column("senjitsu"));
    // 2019-06: 朔 06-03 19:02, 芒種 06-06 8:06, 上弦 06-10 14:59, 入梅 06-11
    // 13:32, 望 06-17 17:31, 夏至 06-22 0:54, 下弦 06-25 18:46 (暦要項).
    const std::vector<std::vector<std::string>> expected = {
        {"2019-06-03", "", "19:02"}, {"2019-06-06", "08:06", ""}, {"2019-06-10", "", "14:59"},
        {"2019-06-11", "13:32", ""}, {"2019-06-17", "", "17:31"}, {"2019-06-22", "00:54", ""},
        {"2019-06-25", "", "18:46"}};
    int timed_days = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> f = fields_of(rows[i].substr(0, rows[i].size() - 1));
        ASSERT_EQ(f.size(), header.size()) << rows[i];
        const auto e = std::find_if(expected.begin(), expected.end(), [&](const auto &x) { return x[0] == f[0]; });
        const std::string term = e != expected.end() ? (*e)[1] : "";
        const std::string moon = e != expected.end() ? (*e)[2] : "";
        EXPECT_EQ(f[column("term_time")], term) << rows[i];
        EXPECT_EQ(f[column("moon_time")], moon) << rows[i];
        timed_days += f[column("term_time")].empty() && f[column("moon_time")].empty() ? 0 : 1;
    }
    EXPECT_EQ(timed_days, 7);
    const std::string json = run({"--format=json", "-n", "2", "2019-06-10"}).out;
    EXPECT_NE(json.find("\"term_time\":null,\"moon_time\":\"14:59\","), std::string::npos) << json;
    EXPECT_NE(json.find("\"term_time\":\"13:32\",\"moon_time\":null,"), std::string::npos) << json;
}

// An instant from 23:59:30 on rounds to 24:00 and stays on its day, as the
// day of the event is the day of its instant: 雨水 of 2030 at 23:59:55 JST
// (doc/generator.md lists it among the uncertain dates).
TEST(TimesTest, AnInstantRoundedToMidnightStaysOnItsDay)
{
    const std::vector<std::string> rows = split_lines(run({"--format=csv", "-n", "2", "2030-02-18"}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find(",雨水,"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find(",24:00,15:20,"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2].find(':'), std::string::npos) << rows[2];
    // In UTC the instant is 2030-02-18 15:00.
    const std::string ics = run({"--format=ics", "--times", "-n", "1", "2030-02-18"}).out;
    EXPECT_NE(ics.find("DTSTART:20300218T150000Z\r\nSUMMARY:雨水\r\n"), std::string::npos) << ics;
}

} // namespace
