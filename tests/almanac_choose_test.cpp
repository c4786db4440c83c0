// End-to-end tests of the days people choose: the 暦注 on the lines (held to
// the tests' own series over every day of 1873-2100, and to published
// almanacs), --find against lists made here, and dates given in 和暦 or in
// the old calendar, with what is refused and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "almanac_expect.h"
#include "kou.h"
#include "nanoka.h"
#include "rekichu_series.h"

namespace {

namespace series = rekichu_series;
namespace names = rekichu_names;

// 2026-12-20 10:00 JST, the clock of every run here.
const std::string CLOCK = jst_clock({2026, 12, 20}, 10 * 3600);

// Runs the edition in a UTF-8 locale, its arguments and output UTF-8
// whatever the build's, unless `env` gives the locale.
run_result run(const std::vector<std::string> &args, const std::vector<std::string> &env = {"LANG=C.UTF-8"})
{
    return run_nanoka(JST, CLOCK, stdout_to::pipe, args, env);
}

// Needs a day of 1873-2100 and its line without the 暦注. Returns the line
// with them as --rekichu shows them, by the tests' own series: the 干支 by
// the Julian Day Number, the 直 from the 節 days of tests/meeus.h (the
// day's branch less the month's, 寅 in the month from 立春), the mansion
// counted from 2022-08-07 虚, the 選日 from the almanacs' tables. Where the
// series cannot tell a 節's day or the old-calendar date, the program's own
// calendar/rekichu stands in for what depends on it.
std::string with_rekichu(civil_date date, const std::string &plain)
{
    const series::series &s = series::the_series();
    const long jdn = meeus::day_number(date.year, date.month, date.day);
    const series::series_day &sd = s.days[series::at(jdn)];
    const int kanshi = series::kanshi_of(jdn);
    const int choku = sd.setsu_month != 0 ? ((kanshi % 12) - (sd.setsu_month + 1) % 12 + 12) % 12
                                          : choku_on(date.year, date.month, date.day);
    const long mansion_anchor = meeus::day_number(2022, 8, 7);
    const int mansion = static_cast<int>(((jdn - mansion_anchor + 10) % 28 + 28) % 28);
    unsigned known = (1u << SENJITSU_COUNT) - 1;
    if (sd.setsu_month == 0)
        known &= ~series::BY_SETSU_MONTH;
    if (sd.old_month == 0)
        known &= ~series::bit(FUJOJUBI);
    const unsigned senjitsu = (series::expected_senjitsu(jdn, sd) & known) |
                              (senjitsu_on(date.year, date.month, date.day) & ~known);
    // The names every day has after the old-calendar part, the 選日 after
    // the other marks, then the days a wall calendar names, and the 候 that
    // begins on the day last of all (calendar/kou.h, which kou_de431 holds
    // to DE431).
    std::string named;
    if (date.year >= lunar_years.first && date.year <= lunar_years.last)
        for (const std::string &name : expected_named_days(date, independent_old_date(date)))
            named += (named.empty() ? "" : " ") + name;
    std::string marks = plain.substr(0, plain.size() - named.size());
    if (!named.empty() && marks.size() > 1 && marks.back() == ' ' && marks[marks.size() - 2] != ')')
        marks.pop_back();
    const std::size_t after_old = marks.find(") ", marks.find("旧暦")) + 2;
    std::string line = marks.substr(0, after_old) + series::kanshi_name(kanshi) + " " + names::CHOKU[choku] + " " +
                       names::SHUKU[mansion] + " " + marks.substr(after_old);
    const int kou = kou_on(date.year, date.month, date.day);
    const std::string kou_name = kou == NO_KOU ? "" : nanoka_name(NANOKA_KIND_KOU, kou);
    for (const std::string &last : {names::senjitsu_text(senjitsu), named, kou_name})
        if (!last.empty())
            line += (line.back() == ' ' ? "" : " ") + last;
    return line;
}

// Every day of 1873-2100 with --rekichu: the line with its 干支, 直 and 宿
// after the old-calendar part and its 選日 after the other marks, as the
// series gives them.
TEST(RekichuLineTest, EveryDayOfTheTableAsTheSeriesGivesIt)
{
    const std::int64_t first = days_from_civil(civil_date{1873, 1, 1});
    const std::int64_t count = days_from_civil(civil_date{2101, 1, 1}) - first;
    const run_result out = run({"--rekichu", "-n", std::to_string(count), "1873-01-01"});
    ASSERT_EQ(out.status, 0) << out.err;
    const std::vector<std::string> lines = split_lines(out.out);
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), count);
    for (std::int64_t i = 0; i < count; ++i) {
        const civil_date date = civil_date_of(first + i);
        ASSERT_EQ(lines[static_cast<std::size_t>(i)], with_rekichu(date, expected_line(date))) << date_name(date);
    }
}

// Published day pages: 2026-10-01 閉, 奎, 天赦日 and 一粒万倍日 (the issue's
// check, as almanacs print it); 2021-12-05 to 12-14 the 直 建 除 除 満 平 定 執
// 破 危 成, 大雪 on 12-07 repeating 除 (高野白山 「暦の見方」).
TEST(RekichuLineTest, AsThePublishedAlmanacs)
{
    const std::vector<std::string> day = split_lines(run({"--rekichu", "-n", "1", "2026-10-01"}).out);
    EXPECT_EQ(day, (std::vector<std::string>{"2026/10/01(木) - 旧暦08/21(仏滅) 戊申 閉 奎 天赦日 一粒万倍日 天一天上"}));
    const std::vector<std::string> ten = split_lines(run({"--choku", "-n", "10", "2021-12-05"}).out);
    ASSERT_EQ(ten.size(), 10u);
    const char *const choku[] = {"建", "除", "除", "満", "平", "定", "執", "破", "危", "成"};
    for (std::size_t i = 0; i < ten.size(); ++i) {
        const std::size_t at = ten[i].find(") ", ten[i].find("旧暦")) + 2;
        EXPECT_EQ(ten[i].substr(at, 3), choku[i]) << ten[i];
    }
    // Each option shows its kind alone; a 選日 is a mark like the others.
    const std::string plain = expected_line({2022, 8, 7});
    const std::size_t after_old = plain.find(") ", plain.find("旧暦")) + 2;
    EXPECT_EQ(run({"--shuku", "-n", "1", "2022-08-07"}).out,
              plain.substr(0, after_old) + "虚 " + plain.substr(after_old) + "\n");
    EXPECT_EQ(run({"--senjitsu", "-n", "1", "2026-10-01"}).out,
              "2026/10/01(木) - 旧暦08/21(仏滅) 天赦日 一粒万倍日 天一天上\n");
}

// The month's marked days take the 直 and 宿 when asked, but make no day a
// marked day by them; a 選日 shown does.
TEST(RekichuLineTest, TheMonthsMarkedDays)
{
    const auto marked = [](const std::vector<std::string> &args) {
        std::vector<std::string> days;
        for (const std::string &line : split_lines(run(args).out))
            if (line.find("旧暦") != std::string::npos)
                days.push_back(line);
        return days;
    };
    const std::vector<std::string> plain = marked({"-m", "2026-10"});
    const std::vector<std::string> with_names = marked({"--choku", "--shuku", "-m", "2026-10"});
    ASSERT_EQ(with_names.size(), plain.size());
    EXPECT_EQ(with_names.front(), " 3(土) 旧暦08/23 除 胃 下弦");
    const std::vector<std::string> chosen = marked({"--senjitsu", "-m", "2026-10"});
    EXPECT_GT(chosen.size(), plain.size());
    EXPECT_EQ(chosen.front(), " 1(木) 旧暦08/21 天赦日 一粒万倍日 天一天上");
}

// Needs a search's output. Returns the dates of its lines, YYYY-MM-DD.
std::vector<std::string> found_dates(const run_result &r)
{
    std::vector<std::string> dates;
    for (const std::string &line : split_lines(r.out)) {
        std::string date = line.substr(0, 10);
        for (char &c : date)
            c = c == '/' ? '-' : c;
        dates.push_back(date);
    }
    return dates;
}

// Needs a year and a test of a date. Returns the dates of the year it is
// true of, YYYY-MM-DD.
template <typename Test>
std::vector<std::string> dates_where(int year, Test test)
{
    std::vector<std::string> dates;
    for (std::int64_t n = days_from_civil(civil_date{year, 1, 1}); n < days_from_civil(civil_date{year + 1, 1, 1});
         ++n) {
        const civil_date d = civil_date_of(n);
        if (test(d)) {
            char text[40]; // room for any three ints, as -Wformat-truncation asks
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
            dates.push_back(text);
        }
    }
    return dates;
}

// --find against lists made here: the 大安 Saturdays and Sundays of 2027
// by the tests' own old calendar and weekdays; the 天赦日 of 2022 as the
// almanacs publish them; 中秋 (旧08/15) of 2026 on 09-25, NAOJ's 中秋の名月;
// the 祝日 and 休日 of 2026 by the Cabinet Office's list.
TEST(FindTest, TheDaysOfAFewSearches)
{
    EXPECT_EQ(found_dates(run({"--find=大安", "--find=土,日", "-y", "2027"})), dates_where(2027, [](civil_date d) {
                  return independent_old_date(d).rokuyo == TAIAN && (weekday_of(d) == 0 || weekday_of(d) == 6);
              }));
    EXPECT_EQ(found_dates(run({"--find=天赦日", "-y", "2022"})),
              (std::vector<std::string>{"2022-01-11", "2022-03-26", "2022-06-10", "2022-08-23", "2022-10-22",
                                        "2022-11-07"}));
    EXPECT_EQ(found_dates(run({"--find=旧08/15", "-y", "2026"})), (std::vector<std::string>{"2026-09-25"}));
    // With no view, the 366 days from the date.
    EXPECT_EQ(found_dates(run({"--find=天赦日", "2022-01-01"})).size(), 6u);
    const std::vector<std::string> days_off = found_dates(run({"--find=休日", "-y", "2026"}));
    const std::vector<std::string> holidays = found_dates(run({"--find=祝日", "-y", "2026"}));
    EXPECT_EQ(days_off.size(), 18u) << "the Cabinet Office lists 18 days of 2026";
    EXPECT_EQ(holidays.size(), 16u) << "two of them 休日, 振替休日 (05-06) and 国民の休日 (09-22)";
    // A name of two kinds matches either, 直: and 宿: one.
    const std::size_t either = found_dates(run({"--find=危", "-y", "2026"})).size();
    const std::size_t choku = found_dates(run({"--find=直:危", "-y", "2026"})).size();
    const std::size_t shuku = found_dates(run({"--find=宿:危", "-y", "2026"})).size();
    EXPECT_GT(choku, 20u);
    EXPECT_GT(shuku, 10u);
    EXPECT_GT(either, choku);
    EXPECT_LE(either, choku + shuku);
}

struct shown_case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
};

// A line found by a word shows the mark the word names, the option of its
// kind given or not, and no other mark of that kind: the 天赦日 of 2022 as
// the almanacs publish them, 01-11 also 一粒万倍日 and 甲子 (天赦日 of winter);
// its 一粒万倍日 of January 11, 14, 23 and 26; 2022-01-07 庚申, its 直 危 and
// its mansion 鬼, 01-19 直 危, 01-24 丁丑, 直 建 and mansion 危 (the
// almanacs' 暦注); 処暑 08-23 and 立冬 11-07 (NAOJ).
TEST(FindTest, ALineShowsWhatFoundIt)
{
    const shown_case cases[] = {
        {{"--find=天赦日", "2022-01-01"},
         {"2022/01/11(火) - 旧暦12/09(友引) 天赦日", "2022/03/26(土) - 旧暦02/24(先勝) 天赦日",
          "2022/06/10(金) - 旧暦05/12(仏滅) 天赦日", "2022/08/23(火) - 旧暦07/26(友引) 処暑 天赦日",
          "2022/10/22(土) - 旧暦09/27(大安) 天赦日", "2022/11/07(月) - 旧暦10/14(大安) 立冬 天赦日"}},
        {{"--find=天赦日", "--find=大安,友引", "-m", "2022-01"}, {"2022/01/11(火) - 旧暦12/09(友引) 天赦日"}},
        {{"--find=一粒万倍日,天赦日", "-m", "2022-01"},
         {"2022/01/11(火) - 旧暦12/09(友引) 天赦日 一粒万倍日", "2022/01/14(金) - 旧暦12/12(大安) 一粒万倍日",
          "2022/01/23(日) - 旧暦12/21(友引) 一粒万倍日", "2022/01/26(水) - 旧暦12/24(大安) 一粒万倍日"}},
        {{"--find=天赦日", "--senjitsu", "-n", "11", "2022-01-01"},
         {"2022/01/11(火) - 旧暦12/09(友引) 天赦日 一粒万倍日 甲子の日"}},
        {{"--find=甲子", "-n", "11", "2022-01-01"}, {"2022/01/11(火) - 旧暦12/09(友引) 甲子 "}},
        {{"--find=甲子", "--kanshi", "-n", "11", "2022-01-01"}, {"2022/01/11(火) - 旧暦12/09(友引) 甲子 "}},
        {{"--find=直:危", "--shuku", "-n", "7", "2022-01-01"}, {"2022/01/07(金) - 旧暦12/05(仏滅) 危 鬼 人日"}},
        {{"--find=宿:危", "--choku", "-n", "24", "2022-01-01"}, {"2022/01/24(月) - 旧暦12/22(先負) 建 危 土用の丑"}},
        {{"--find=危", "-n", "24", "2022-01-01"},
         {"2022/01/07(金) - 旧暦12/05(仏滅) 危 人日", "2022/01/19(水) - 旧暦12/17(仏滅) 危 ",
          "2022/01/24(月) - 旧暦12/22(先負) 危 土用の丑"}},
        {{"--find=土用の丑", "-n", "24", "2022-01-01"}, {"2022/01/24(月) - 旧暦12/22(先負) 土用の丑"}},
    };
    for (const shown_case &c : cases)
        EXPECT_EQ(split_lines(run(c.args).out), c.lines) << c.args[0] << " " << c.args[1];
    // The named days by name or romaji, 伝統的七夕 on a day the search looks
    // at alone.
    EXPECT_EQ(split_lines(run({"--find=伝統的七夕", "-y", "2025"}).out),
              std::vector<std::string>{"2025/08/29(金) - 旧暦07/07(先勝) 伝統的七夕"});
    EXPECT_EQ(split_lines(run({"--find=jugoya,jusanya", "-y", "2014"}).out),
              (std::vector<std::string>{"2014/09/08(月) - 旧暦08/15(仏滅) 白露 十五夜",
                                        "2014/10/06(月) - 旧暦09/13(先負) 十三夜"}));
    // A 候 by its name or its romaji, shown with --kou.
    EXPECT_EQ(split_lines(run({"--find=hangeshozu", "--kou", "2026-01-01"}).out),
              std::vector<std::string>{"2026/07/02(木) - 旧暦05/18(仏滅) 半夏生 半夏生"});
    EXPECT_EQ(split_lines(run({"--find=黄鶯睍睆", "--kou", "2026-01-01"}).out),
              std::vector<std::string>{"2026/02/09(月) - 旧暦12/22(先負) 下弦 黄鶯睍睆"});
    // In Shift_JIS the three characters code page 932 lacks are written 〓
    // (0x81AC), and a word holding 〓 names nothing.
    EXPECT_EQ(run({"--kou", "-n", "1", "2026-02-09"}, {"LANG=ja_JP.SJIS"}).out,
              utf8_to_sjis("2026/02/09(月) - 旧暦12/22(先負) 下弦 黄鶯") + "\x81\xAC" + utf8_to_sjis("睆\n"));
    EXPECT_EQ(run({"--find=" + utf8_to_sjis("黄鶯") + "\x81\xAC" + utf8_to_sjis("睆"), "2026-01-01"},
                  {"LANG=ja_JP.SJIS"}).status,
              2);
    // In Shift_JIS as in UTF-8.
    EXPECT_EQ(run({"--find=" + utf8_to_sjis("天赦日"), "2022-01-01"}, {"LANG=ja_JP.SJIS"}).out,
              utf8_to_sjis(run({"--find=天赦日", "2022-01-01"}).out));
}

// No day found is no failure: no line, and each form well formed.
TEST(FindTest, NoDayFound)
{
    const run_result lines = run({"--find=旧閏01/01", "-y", "2026"});
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out, "");
    EXPECT_EQ(run({"--format=csv", "--find=旧閏01/01", "-y", "2026"}).out.find("\r\n") + 2,
              run({"--format=csv", "--find=旧閏01/01", "-y", "2026"}).out.size());
    EXPECT_EQ(run({"--format=json", "--find=旧閏01/01", "-y", "2026"}).out, "[\n]\n");
    EXPECT_EQ(run({"--format=jsonl", "--find=旧閏01/01", "-y", "2026"}).out, "");
    const std::string ics = run({"--format=ics", "--find=旧閏01/01", "-y", "2026"}).out;
    EXPECT_EQ(ics.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_NE(ics.find("END:VCALENDAR"), std::string::npos);
}

// The words in the locale's encoding: Shift_JIS bytes in a Shift_JIS locale.
TEST(FindTest, WordsInTheLocalesEncoding)
{
    const std::vector<std::string> utf8 = found_dates(run({"--find=一粒万倍日", "-m", "2026-10"}, {"LANG=C.UTF-8"}));
    const std::vector<std::string> sjis =
        found_dates(run({"--find=" + utf8_to_sjis("一粒万倍日"), "-m", "2026-10"}, {"LANG=ja_JP.SJIS"}));
    EXPECT_EQ(run({"--find=" + utf8_to_sjis("一粒万倍日"), "-m", "2026-10"}, {"LANG=ja_JP.SJIS"}).status, 0);
    EXPECT_EQ(sjis, utf8);
    EXPECT_FALSE(utf8.empty());
    // 氐, which Shift_JIS has not, is found by its reading there.
    EXPECT_EQ(found_dates(run({"--find=" + utf8_to_sjis("てい"), "-y", "2026"}, {"LANG=ja_JP.SJIS"})),
              found_dates(run({"--find=氐", "-y", "2026"}, {"LANG=C.UTF-8"})));
}

// A search in romaji finds what the same search in kanji finds, in every
// locale's encoding: the six 天赦日 of 2022 (as the published almanacs list
// them, FindTest.TheDaysOfAFewSearches) and the 大安 weekends of 2027.
TEST(FindTest, WordsInRomaji)
{
    struct locale_case {
        const char *locale;
        std::string kanji; // 天赦日 in the locale's encoding
    };
    for (const locale_case &c : {locale_case{"LANG=C.UTF-8", "天赦日"}, locale_case{"LANG=ja_JP.SJIS", utf8_to_sjis("天赦日")}}) {
        const std::string kanji = run({"--find=" + c.kanji, "-y", "2022"}, {c.locale}).out;
        EXPECT_EQ(found_dates(run({"--find=" + c.kanji, "-y", "2022"}, {c.locale})).size(), 6u) << c.locale;
        EXPECT_EQ(run({"--find=tenshanichi", "-y", "2022"}, {c.locale}).out, kanji) << c.locale;
        EXPECT_EQ(run({"--find=TenShaNichi", "-y", "2022"}, {c.locale}).out, kanji) << c.locale;
    }
    EXPECT_EQ(run({"--find=taian", "--find=doyobi,nichiyobi", "-y", "2027"}).out,
              run({"--find=大安", "--find=土,日", "-y", "2027"}).out);
    EXPECT_EQ(run({"--find=kyu08/15", "-y", "2026"}).out, run({"--find=旧08/15", "-y", "2026"}).out);
    EXPECT_EQ(run({"--find=ichiryu-manbaibi", "--format=csv", "-y", "2027"}).out,
              run({"--find=一粒万倍日", "--format=csv", "-y", "2027"}).out);
}

// The names near a word are shown in the messages' encoding, whatever the
// arguments' is: English in a Shift_JIS locale, and a Japanese message in
// UTF-8 (--encoding=utf-8 before the word) about a word in Shift_JIS,
// which is echoed as bytes.
TEST(FindTest, NamesNearInTheMessagesEncoding)
{
    const run_result english = run({"--find=" + utf8_to_sjis("大案")}, {"LC_CTYPE=ja_JP.SJIS", "LC_MESSAGES=C"});
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.err, utf8_to_sjis("nanoka: --find does not know '大案' (did you mean 大安, 大寒 or 大暑?); the manual "
                                        "page lists its words (see nanoka --help)\n"));
    const run_result utf8 = run({"--encoding=utf-8", "--find=" + utf8_to_sjis("大案")}, {"LANG=ja_JP.SJIS"});
    EXPECT_EQ(utf8.status, 2);
    EXPECT_EQ(utf8.err, "nanoka: --find の知らない語です: '\\x91\\xE5\\x88\\xC4' (大安、大寒、大暑 のことですか。語の一覧は"
                        "マニュアルに) (nanoka --help を参照)\n");
}

// Dates from other calendars mean their Gregorian day in every view.
TEST(OtherCalendarsTest, MeanTheirGregorianDay)
{
    const std::string day = run({"-n", "1", "2027-09-15"}).out;
    EXPECT_EQ(run({"-n", "1", "旧2027-08-15"}).out, day);
    EXPECT_EQ(run({"-n", "1", "--old", "2027-08-15"}).out, day);
    EXPECT_EQ(run({"-n", "1", "令和9年9月15日"}).out, day);
    EXPECT_EQ(run({"-n", "1", "R9.9.15"}).out, day);
    EXPECT_EQ(run({"-n", "1", "Ｒ9.9.15"}).out, day); // full-width letters, as an input method writes them
    EXPECT_EQ(run({"-n", "1", "R９.９.１５"}).out, day);
    EXPECT_EQ(run({"-m", "令和8年12月"}).out, run({"-m", "2026-12"}).out);
    EXPECT_EQ(run({"-y", "H31"}).out, run({"-y", "2019"}).out);
    EXPECT_EQ(run({"-n", "1", utf8_to_sjis("旧2027-08-15")}, {"LANG=ja_JP.SJIS"}).out,
              run({"-n", "1", "2027-09-15"}, {"LANG=ja_JP.SJIS"}).out);
    // The leap 11th month of 2033 begins on 2033-12-22.
    EXPECT_EQ(run({"-n", "1", "旧2033-閏11-01"}).out, run({"-n", "1", "2033-12-22"}).out);
}

struct refusal_case {
    std::vector<std::string> args;
    std::string english;
    std::string japanese;
};

// What a date of another calendar cannot be, said in either language.
TEST(OtherCalendarsTest, RefusedSayingWhy)
{
    const refusal_case cases[] = {
        {{"昭和64年1月8日"}, "nanoka: Showa runs from 1926-12-25 to 1989-01-07: '昭和64年1月8日' (see nanoka --help)\n",
         "nanoka: 昭和は 1926-12-25 から 1989-01-07 までです: '昭和64年1月8日' (nanoka --help を参照)\n"},
        {{"H31.5.1"}, "nanoka: Heisei runs from 1989-01-08 to 2019-04-30: 'H31.5.1' (see nanoka --help)\n",
         "nanoka: 平成は 1989-01-08 から 2019-04-30 までです: 'H31.5.1' (nanoka --help を参照)\n"},
        {{"令和0年5月1日"}, "nanoka: Reiwa began on 2019-05-01: '令和0年5月1日' (see nanoka --help)\n",
         "nanoka: 令和は 2019-05-01 からです: '令和0年5月1日' (nanoka --help を参照)\n"},
        {{"明治5年12月1日"},
         "nanoka: before Meiji 6 (1873-01-01) Japan kept the old calendar: '明治5年12月1日' (see nanoka --help)\n",
         "nanoka: 明治6年1月1日 (1873-01-01) より前は旧暦の時代です: '明治5年12月1日' (nanoka --help を参照)\n"},
        {{"旧2026-07-30"},
         "nanoka: no such day in the old calendar: '旧2026-07-30' (its month has 29 days) (see nanoka --help)\n",
         "nanoka: 旧暦のその日はありません: '旧2026-07-30' (その月は 29 日まで) (nanoka --help を参照)\n"},
        {{"旧2026-閏03-01"}, "nanoka: the old calendar has no leap month in 2026: '旧2026-閏03-01' (see nanoka --help)\n",
         "nanoka: 旧暦 2026 年に閏月はありません: '旧2026-閏03-01' (nanoka --help を参照)\n"},
        {{"--old", "2033-L07-01"},
         "nanoka: the leap month of old-calendar 2033 follows month 11, not month 7: '2033-L07-01' (see nanoka --help)\n",
         "nanoka: 旧暦 2033 年の閏月は閏 11 月で、閏 7 月はありません: '2033-L07-01' (nanoka --help を参照)\n"},
        {{"旧2101-01-01"},
         "nanoka: the old calendar is known here for the years 1873 to 2099: '旧2101-01-01' (see nanoka --help)\n",
         "nanoka: 旧暦は 1873 年から 2099 年までです: '旧2101-01-01' (nanoka --help を参照)\n"},
        // An unknown word of --find, with the names near it by character
        // (一粒万 is two characters from 一粒万倍日, six bytes in UTF-8 and
        // four in Shift_JIS), in romaji for a word in ASCII; a word near none.
        {{"--find=大按"},
         "nanoka: --find does not know '大按' (did you mean 大安, 大寒 or 大暑?); the manual page lists its words (see "
         "nanoka --help)\n",
         "nanoka: --find の知らない語です: '大按' (大安、大寒、大暑 のことですか。語の一覧はマニュアルに) (nanoka --help "
         "を参照)\n"},
        {{"--find=一粒万,土"},
         "nanoka: --find does not know '一粒万' (did you mean 一粒万倍日?); the manual page lists its words (see nanoka "
         "--help)\n",
         "nanoka: --find の知らない語です: '一粒万' (一粒万倍日 のことですか。語の一覧はマニュアルに) (nanoka --help "
         "を参照)\n"},
        {{"--find=Taiann"},
         "nanoka: --find does not know 'Taiann' (did you mean taian?); the manual page lists its words (see nanoka "
         "--help)\n",
         "nanoka: --find の知らない語です: 'Taiann' (taian のことですか。語の一覧はマニュアルに) (nanoka --help を参照)\n"},
        {{"--find=士"}, "nanoka: --find does not know '士'; the manual page lists its words (see nanoka --help)\n",
         "nanoka: --find の知らない語です: '士' (語の一覧はマニュアルに) (nanoka --help を参照)\n"},
    };
    for (const refusal_case &c : cases) {
        const run_result english = run(c.args, {"LANG=C.UTF-8"});
        EXPECT_EQ(english.status, 2) << c.args[0];
        EXPECT_EQ(english.out, "") << c.args[0];
        EXPECT_EQ(english.err, c.english);
        EXPECT_EQ(run(c.args, {"LANG=ja_JP.UTF-8"}).err, c.japanese);
        // In a Shift_JIS locale, the argument in Shift_JIS and the message too.
        std::vector<std::string> sjis_args;
        for (const std::string &a : c.args)
            sjis_args.push_back(utf8_to_sjis(a));
        EXPECT_EQ(run(sjis_args, {"LANG=ja_JP.SJIS"}).err, utf8_to_sjis(c.japanese));
    }
}

// The words a command line may give --find are bounded, and a word past the
// bound is refused by name rather than dropped.
TEST(FindTest, TooManyWordsRefused)
{
    auto joined = [](const char *w, int count) {
        std::string value = "--find=";
        for (int i = 0; i < count; ++i)
            value += (i ? "," : "") + std::string(w);
        return value;
    };
    std::vector<std::string> groups(16, "--find=大安");
    groups.push_back("2027-01-01");
    EXPECT_EQ(run(groups).status, 0);
    groups.insert(groups.begin(), "--find=仏滅");
    const run_result seventeen = run(groups, {"LANG=C.UTF-8"});
    EXPECT_EQ(seventeen.status, 2);
    EXPECT_EQ(seventeen.out, "");
    EXPECT_EQ(seventeen.err, "nanoka: at most 16 --find; not also '--find=大安' (see nanoka --help)\n");

    EXPECT_EQ(run({joined("大安", 128), "2027-01-01"}).status, 0);
    // 危 is of two kinds (直 and 宿), so 64 of them fill the 128.
    for (const std::string &value : {joined("大安", 129), joined("危", 64) + ",大安"}) {
        const run_result r = run({value, "2027-01-01"}, {"LANG=C.UTF-8"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "nanoka: the --find options name at most 128 things in all; not also '大安' (see nanoka --help)\n");
    }
    const run_result japanese = run({joined("大安", 129)}, {"LANG=ja_JP.UTF-8"});
    EXPECT_EQ(japanese.err, "nanoka: --find で名指せるのは合わせて 128 までです: '大安' は加えられません (nanoka --help を参照)\n");
}

} // namespace
