// The working days against what was published of each period: the closed
// Saturdays of the offices' first years as the law's text counts them, the
// banks' Saturdays of 1989 and their New Year's Eve, the bank holidays one
// bank published for 2023, the big banks' year-end windows, 全銀協's ten days
// of 2019, the holidays 内閣府 announced for 2027 and the year-end days;
// then the command's options and words over them, and what fixes a
// holiday's date.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "almanac_expect.h"
#include "nanoka.h"

namespace {

nanoka_date on(int y, int m, int d)
{
    return {y, m, d};
}

std::string iso(nanoka_date d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// A day of a calendar and whether it is closed, with where that is published.
struct closed_case {
    nanoka_date date;
    int calendar;
    bool closed;
    const char *source;
};

// The 2nd and 4th Saturdays of 1990, as 行政機関の休日に関する法律 第1条第1項第1号
// (昭和63年法律第91号, as enacted) names them: counted from its text, no
// outside list of them having been found.
constexpr int CLOSED_SATURDAYS_1990[][2] = {
    {1, 13}, {1, 27}, {2, 10}, {2, 24}, {3, 10}, {3, 24}, {4, 14}, {4, 28}, {5, 12}, {5, 26}, {6, 9},   {6, 23},
    {7, 14}, {7, 28}, {8, 11}, {8, 25}, {9, 8},  {9, 22}, {10, 13}, {10, 27}, {11, 10}, {11, 24}, {12, 8}, {12, 22},
};

TEST(WorkdaysTest, TheOfficesSaturdaysOf1990AreTheSecondAndFourth)
{
    std::set<std::string> closed;
    for (const auto &md : CLOSED_SATURDAYS_1990)
        closed.insert(iso(on(1990, md[0], md[1])));
    int saturdays = 0;
    for (nanoka_date d = on(1990, 1, 1); d.year == 1990; d = nanoka_next_date(d)) {
        if (nanoka_weekday(d) != 6)
            continue;
        ++saturdays;
        // 12-29, a fifth Saturday, is closed by 第1条第1項第3号; こどもの日, 敬老の日
        // and 文化の日 fell on a Saturday (内閣府's list), closed by 第2号.
        const bool want = closed.count(iso(d)) != 0 || iso(d) == "1990-12-29" || iso(d) == "1990-05-05" ||
                          iso(d) == "1990-09-15" || iso(d) == "1990-11-03";
        EXPECT_EQ(nanoka_closed(d, NANOKA_WORKDAYS_GOV), want ? 1 : 0) << iso(d);
    }
    EXPECT_EQ(saturdays, 52);
}

TEST(WorkdaysTest, EachPeriodsEdgesAsPublished)
{
    const closed_case cases[] = {
        // 人事院『年次報告書』平成4年度: 隔週土曜閉庁 from 1989-01; every Saturday from 1992-05-01.
        {on(1988, 12, 31), NANOKA_WORKDAYS_GOV, false, "before the law: no answer (below)"},
        {on(1989, 1, 7), NANOKA_WORKDAYS_GOV, false, "1st Saturday (the day 昭和天皇 died: no holiday)"},
        {on(1989, 1, 14), NANOKA_WORKDAYS_GOV, true, "2nd Saturday, the first closed one"},
        {on(1989, 1, 21), NANOKA_WORKDAYS_GOV, false, "3rd Saturday"},
        {on(1989, 1, 28), NANOKA_WORKDAYS_GOV, true, "4th Saturday"},
        {on(1992, 4, 18), NANOKA_WORKDAYS_GOV, false, "3rd Saturday, the text as enacted"},
        {on(1992, 4, 25), NANOKA_WORKDAYS_GOV, true, "4th Saturday, the text as enacted"},
        {on(1992, 5, 2), NANOKA_WORKDAYS_GOV, true, "1st Saturday, 平成4年法律第28号"},
        {on(1992, 5, 16), NANOKA_WORKDAYS_GOV, true, "3rd Saturday, 平成4年法律第28号"},
        {on(1992, 5, 30), NANOKA_WORKDAYS_GOV, true, "5th Saturday, 平成4年法律第28号"},
        // 楽天証券 media (2nd and 3rd Saturdays from 1986); 大原社研 年表: 1989.2.4 土曜全休.
        {on(1989, 1, 7), NANOKA_WORKDAYS_BANK, false, "1st Saturday"},
        {on(1989, 1, 14), NANOKA_WORKDAYS_BANK, true, "2nd Saturday"},
        {on(1989, 1, 21), NANOKA_WORKDAYS_BANK, true, "3rd Saturday"},
        {on(1989, 1, 28), NANOKA_WORKDAYS_BANK, false, "4th Saturday"},
        {on(1989, 2, 4), NANOKA_WORKDAYS_BANK, true, "the first Saturday of every one closed"},
        {on(1989, 2, 18), NANOKA_WORKDAYS_BANK, true, "3rd Saturday"},
        // 信越放送『信州あの日あの時』: banks opened on 12-31 until 1992, closed from 1993.
        {on(1990, 12, 31), NANOKA_WORKDAYS_BANK, false, "New Year's Eve, a Monday"},
        {on(1991, 12, 31), NANOKA_WORKDAYS_BANK, false, "New Year's Eve, a Tuesday"},
        {on(1992, 12, 31), NANOKA_WORKDAYS_BANK, false, "New Year's Eve, a Thursday"},
        {on(1993, 12, 31), NANOKA_WORKDAYS_BANK, true, "the first closed New Year's Eve"},
        {on(1990, 12, 31), NANOKA_WORKDAYS_GOV, true, "12-29 to 01-03"},
        // The days of laws of their own (平成元年法律第4号, 平成2年, 平成5年): closed everywhere.
        {on(1989, 2, 24), NANOKA_WORKDAYS_GOV, true, "大喪の礼"},
        {on(1989, 2, 24), NANOKA_WORKDAYS_BANK, true, "大喪の礼"},
        {on(1990, 11, 12), NANOKA_WORKDAYS_BANK, true, "即位礼正殿の儀"},
        {on(1993, 6, 9), NANOKA_WORKDAYS_WEEKDAY, true, "結婚の儀"},
        // 全国銀行協会: 2019-04-27 to 05-06 「銀行法の定める休業日」.
        {on(2019, 4, 30), NANOKA_WORKDAYS_BANK, true, "国民の休日"},
        {on(2019, 5, 1), NANOKA_WORKDAYS_BANK, true, "天皇の即位の日"},
        {on(2019, 5, 2), NANOKA_WORKDAYS_BANK, true, "国民の休日"},
        // BCN: the big banks' counters, 2021-22 and 2022-23.
        {on(2021, 12, 30), NANOKA_WORKDAYS_BANK, false, "the last day open"},
        {on(2021, 12, 31), NANOKA_WORKDAYS_BANK, true, "closed, a Friday"},
        {on(2022, 1, 4), NANOKA_WORKDAYS_BANK, false, "open again"},
        {on(2022, 12, 30), NANOKA_WORKDAYS_BANK, false, "the last day open"},
        {on(2023, 1, 4), NANOKA_WORKDAYS_BANK, false, "open again"},
        // 毎日新聞 2023: the banks' last day 12-29, the offices' 12-28.
        {on(2023, 12, 28), NANOKA_WORKDAYS_GOV, false, "the offices' last day"},
        {on(2023, 12, 29), NANOKA_WORKDAYS_GOV, true, "12-29 to 01-03"},
        {on(2023, 12, 29), NANOKA_WORKDAYS_BANK, false, "the banks' last day"},
        // The weekdays: a 振替休日 of 01-01 on a Sunday off, the year-end days not.
        {on(2023, 1, 2), NANOKA_WORKDAYS_WEEKDAY, true, "振替休日"},
        {on(2027, 12, 29), NANOKA_WORKDAYS_WEEKDAY, false, "no year-end rule"},
        {on(2028, 1, 3), NANOKA_WORKDAYS_WEEKDAY, false, "no year-end rule"},
        {on(2028, 1, 3), NANOKA_WORKDAYS_BANK, true, "01-01 to 01-03"},
        {on(2028, 1, 4), NANOKA_WORKDAYS_GOV, false, "the first working day of 2028"},
    };
    for (const closed_case &c : cases) {
        const int want = c.date.year < 1989 ? -1 : c.closed ? 1 : 0;
        EXPECT_EQ(nanoka_closed(c.date, c.calendar), want) << iso(c.date) << " " << c.calendar << ": " << c.source;
    }
}

// Needs a year, its weekdays (Monday to Friday) a calendar closes as a
// published list gives them, and the calendar. Holds every weekday and
// weekend of the year to the list: the weekends all closed.
void expect_year(int year, const std::set<std::string> &closed_weekdays, int calendar)
{
    for (nanoka_date d = on(year, 1, 1); d.year == year; d = nanoka_next_date(d)) {
        const int wday = nanoka_weekday(d);
        const bool want = wday == 0 || wday == 6 || closed_weekdays.count(iso(d)) != 0;
        EXPECT_EQ(nanoka_closed(d, calendar), want ? 1 : 0) << iso(d) << " calendar " << calendar;
    }
}

// 中国銀行 東京支店's list of the Japanese bank holidays of 2023 (its weekdays).
TEST(WorkdaysTest, TheBankHolidaysOf2023AsABankPublishedThem)
{
    expect_year(2023,
                {"2023-01-02", "2023-01-03", "2023-01-09", "2023-02-23", "2023-03-21", "2023-05-03", "2023-05-04",
                 "2023-05-05", "2023-07-17", "2023-08-11", "2023-09-18", "2023-10-09", "2023-11-03", "2023-11-23"},
                NANOKA_WORKDAYS_BANK);
}

// The holidays 内閣府 announced for 2027 on 2026-02-02 (after the 暦要項 in
// the 官報), their weekdays, and the year-end days of each law.
TEST(WorkdaysTest, The2027CalendarOfBanksAndOffices)
{
    const std::set<std::string> holidays = {"2027-01-01", "2027-01-11", "2027-02-11", "2027-02-23", "2027-03-22",
                                            "2027-04-29", "2027-05-03", "2027-05-04", "2027-05-05", "2027-07-19",
                                            "2027-08-11", "2027-09-20", "2027-09-23", "2027-10-11", "2027-11-03",
                                            "2027-11-23"};
    std::set<std::string> bank = holidays;
    bank.insert("2027-12-31");
    expect_year(2027, bank, NANOKA_WORKDAYS_BANK);
    std::set<std::string> gov = bank;
    gov.insert({"2027-12-29", "2027-12-30"});
    expect_year(2027, gov, NANOKA_WORKDAYS_GOV);
    expect_year(2027, holidays, NANOKA_WORKDAYS_WEEKDAY);
    // 261 weekdays less the holidays among them and the year-end days.
    long long count = 0;
    ASSERT_EQ(nanoka_count_workdays(on(2027, 1, 1), on(2027, 12, 31), NANOKA_WORKDAYS_BANK, &count), NANOKA_OK);
    EXPECT_EQ(count, 261 - 16 - 1);
    ASSERT_EQ(nanoka_count_workdays(on(2027, 12, 31), on(2027, 1, 1), NANOKA_WORKDAYS_GOV, &count), NANOKA_OK);
    EXPECT_EQ(count, 261 - 16 - 3);
    ASSERT_EQ(nanoka_count_workdays(on(2027, 1, 1), on(2027, 12, 31), NANOKA_WORKDAYS_WEEKDAY, &count), NANOKA_OK);
    EXPECT_EQ(count, 261 - 16);
}

TEST(WorkdaysTest, DeadlinesAndCountsOfWorkingDays)
{
    struct add_case {
        nanoka_date from;
        long n;
        int calendar;
        nanoka_date want;
        const char *why;
    } const cases[] = {
        // A licence whose period ended on 2018-06-30 (Sat) was printed 「7月2日まで」: 第2条.
        {on(2018, 6, 30), 0, NANOKA_WORKDAYS_GOV, on(2018, 7, 2), "a deadline on a Saturday"},
        {on(2018, 7, 2), 0, NANOKA_WORKDAYS_GOV, on(2018, 7, 2), "a working day is itself"},
        {on(2027, 12, 29), 0, NANOKA_WORKDAYS_GOV, on(2028, 1, 4), "past the year-end days"},
        {on(2027, 12, 29), 0, NANOKA_WORKDAYS_BANK, on(2027, 12, 29), "the banks open"},
        {on(2027, 12, 24), 10, NANOKA_WORKDAYS_GOV, on(2028, 1, 14), "past the year-end and 成人の日"},
        {on(2019, 4, 26), 1, NANOKA_WORKDAYS_BANK, on(2019, 5, 7), "past 全銀協's ten days"},
        {on(2019, 5, 7), -1, NANOKA_WORKDAYS_BANK, on(2019, 4, 26), "back over them"},
        {on(1989, 1, 13), 1, NANOKA_WORKDAYS_GOV, on(1989, 1, 17), "a closed 2nd Saturday, the 振替休日 of 成人の日"},
        {on(1989, 1, 20), 1, NANOKA_WORKDAYS_GOV, on(1989, 1, 21), "an open 3rd Saturday"},
    };
    for (const add_case &c : cases) {
        nanoka_date got = {0, 0, 0};
        ASSERT_EQ(nanoka_add_workdays(c.from, c.n, c.calendar, &got), NANOKA_OK) << c.why;
        EXPECT_EQ(iso(got), iso(c.want)) << c.why;
    }
    nanoka_date got = on(2018, 6, 30);
    ASSERT_EQ(nanoka_next_workday(got, NANOKA_WORKDAYS_GOV, &got), NANOKA_OK);
    EXPECT_EQ(iso(got), "2018-07-02");
    // Outside the calendars' days: no answer, and a status that says why.
    long long count = 0;
    EXPECT_EQ(nanoka_add_workdays(on(1988, 12, 31), 1, NANOKA_WORKDAYS_GOV, &got), NANOKA_OUTSIDE_WORKDAYS);
    EXPECT_EQ(nanoka_add_workdays(on(1989, 1, 4), -3, NANOKA_WORKDAYS_GOV, &got), NANOKA_OUTSIDE_WORKDAYS);
    EXPECT_EQ(nanoka_add_workdays(on(2100, 12, 30), 2, NANOKA_WORKDAYS_BANK, &got), NANOKA_OUTSIDE_WORKDAYS);
    EXPECT_EQ(nanoka_count_workdays(on(1988, 1, 1), on(1990, 1, 1), NANOKA_WORKDAYS_GOV, &count),
              NANOKA_OUTSIDE_WORKDAYS);
    EXPECT_EQ(nanoka_add_workdays(on(2000, 1, 1), 1, 3, &got), NANOKA_ERROR_ARGUMENT);
    EXPECT_EQ(nanoka_closed(on(2101, 1, 3), NANOKA_WORKDAYS_GOV), -1);
    EXPECT_STREQ(nanoka_status_name(NANOKA_OUTSIDE_WORKDAYS), "NANOKA_OUTSIDE_WORKDAYS");
}

// The record's fields are the calendars', and empty before the law.
TEST(WorkdaysTest, TheRecordCarriesBothCalendars)
{
    nanoka_day d;
    d.size = sizeof d;
    ASSERT_EQ(nanoka_day_of(on(1989, 1, 21), &d), NANOKA_OK);
    EXPECT_EQ(d.gov_closed, 0);
    EXPECT_EQ(d.bank_closed, 1);
    ASSERT_EQ(nanoka_day_of(on(1988, 12, 31), &d), NANOKA_OK);
    EXPECT_EQ(d.gov_closed, -1);
    EXPECT_EQ(d.bank_closed, -1);
}

// The equinoxes the gazette announced run to 2027 (官報 2026-02-02, 令和9年
// 暦要項); the days off of September 2032 between 敬老の日 and 秋分の日 follow
// from a computed equinox.
TEST(WorkdaysTest, WhatFixesEachHolidaysDate)
{
    EXPECT_EQ(nanoka_last_gazetted_year(), 2027);
    struct status_case {
        nanoka_date date;
        int status;
    } const cases[] = {
        {on(2027, 1, 1), NANOKA_HOLIDAY_LAW},       {on(2027, 3, 21), NANOKA_HOLIDAY_GAZETTED},
        {on(2027, 3, 22), NANOKA_HOLIDAY_GAZETTED}, {on(2026, 9, 22), NANOKA_HOLIDAY_GAZETTED},
        {on(2027, 9, 23), NANOKA_HOLIDAY_GAZETTED}, {on(2028, 3, 20), NANOKA_HOLIDAY_COMPUTED},
        {on(2028, 9, 22), NANOKA_HOLIDAY_COMPUTED}, {on(2032, 9, 21), NANOKA_HOLIDAY_COMPUTED},
        {on(2028, 9, 18), NANOKA_HOLIDAY_LAW},      {on(1974, 9, 16), NANOKA_HOLIDAY_LAW},
        {on(2028, 1, 1), NANOKA_HOLIDAY_LAW},       {on(2028, 1, 2), 0},
    };
    for (const status_case &c : cases) {
        nanoka_day d;
        d.size = sizeof d;
        ASSERT_EQ(nanoka_day_of(c.date, &d), NANOKA_OK);
        EXPECT_EQ(d.holiday_status, c.status) << iso(c.date);
    }
}

// The command, in UTF-8 whatever the build writes: the options' output
// and refusals, the words of --find.
run_result run_utf8(const std::vector<std::string> &args)
{
    return run_nanoka(JST, jst_clock({2027, 1, 3}, 10 * 3600), stdout_to::pipe, args, {"LANG=C.UTF-8"});
}

std::vector<std::string> lines_of(const std::vector<std::string> &args)
{
    const run_result run = run_utf8(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return split_lines(run.out);
}

TEST(WorkdaysCommandTest, AddAndCount)
{
    EXPECT_EQ(lines_of({"--workdays=gov", "--add-workdays=0", "2018-06-30"}),
              std::vector<std::string>{"2018/07/02(月) - 旧暦05/19(大安) 半夏生"});
    EXPECT_EQ(lines_of({"--workdays=bank", "--count-workdays", "2027-01-01", "2027-12-31"}),
              std::vector<std::string>{"244"});
    EXPECT_EQ(lines_of({"--count-workdays", "--format=json", "--workdays=gov", "2027-01-01", "2027-03-31"}),
              std::vector<std::string>{R"({"from":"2027-01-01","to":"2027-03-31","workdays":"gov","count":59})"});
    // One day in any form, as -n 1 from the day found.
    const std::vector<std::string> csv = lines_of({"--add-workdays=-1", "--format=csv", "2027-03-23"});
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[1].rfind("2027-03-19,", 0), 0u) << csv[1];
}

TEST(WorkdaysCommandTest, RefusalsAreOneLineWithStatusTwo)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--workdays=post", "--add-workdays=1"},
        {"--workdays=gov"},
        {"--add-workdays=x"},
        {"--add-workdays=1", "-m", "2027-01-01"},
        {"--add-workdays=1", "--find=大安"},
        {"--add-workdays=1", "--count-workdays", "2027-01-01", "2027-01-02"},
        {"--count-workdays", "2027-01-01"},
        {"--count-workdays", "--format=csv", "2027-01-01", "2027-01-02"},
        {"--count-workdays", "1988-12-01", "1989-01-31"},
        {"--add-workdays=-1", "1989-01-01"},
        {"--find=閉庁日", "1988-12-01"},
        {"--find=heijitsu", "-y", "1988"},
        {"--find=ginkoeigyobi", "-m", "2101-01"},
        {"2027-01-01", "2027-01-02"},
    };
    for (const std::vector<std::string> &args : refused) {
        const run_result run = run_utf8(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_EQ(split_lines(run.err).size(), 1u) << args[0] << ": " << run.err;
    }
    const run_result before = run_utf8({"--find=閉庁日", "1988-12-01"});
    EXPECT_NE(before.err.find("1989-01-01"), std::string::npos) << before.err;
}

TEST(WorkdaysCommandTest, TheWordsFindTheCalendarsDays)
{
    // The closed Saturdays of 1990's first months and the year-end days.
    std::vector<std::string> dates;
    for (const std::string &line : lines_of({"--find=閉庁日", "--find=土", "-m", "1990-01"}))
        dates.push_back(line.substr(0, 10));
    EXPECT_EQ(dates, (std::vector<std::string>{"1990/01/13", "1990/01/27"}));
    // In romaji too; 平日 and 銀行営業日 differ on the year-end days.
    const std::vector<std::string> weekday = lines_of({"--find=heijitsu", "-n", "7", "2027-12-27"});
    const std::vector<std::string> bank = lines_of({"--find=銀行営業日", "-n", "7", "2027-12-27"});
    const std::vector<std::string> gov = lines_of({"--find=kaichobi", "-n", "7", "2027-12-27"});
    EXPECT_EQ(weekday.size(), 5u);
    EXPECT_EQ(bank.size(), 4u);
    EXPECT_EQ(gov.size(), 2u);
    EXPECT_EQ(lines_of({"--find=銀行休業日,閉庁日", "-n", "3", "2027-12-29"}).size(), 3u);
    // With no view, the search ends with the calendars' last day.
    EXPECT_EQ(lines_of({"--find=ginkokyugyobi,heichobi", "2100-12-30"}).size(), 2u);
}

TEST(WorkdaysCommandTest, AComputedHolidayIsMarked)
{
    const std::vector<std::string> lines = lines_of({"-n", "1", "2028-03-20"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("春分の日(予定)"), std::string::npos) << lines[0];
    const std::vector<std::string> gazetted = lines_of({"-n", "1", "2027-03-21"});
    EXPECT_EQ(gazetted[0].find("(予定)"), std::string::npos) << gazetted[0];
    // iCalendar: the computed one's event is tentative and says why; the gazetted one's is not.
    const std::string later = run_utf8({"--format=ics", "-n", "1", "2028-09-22"}).out;
    EXPECT_NE(later.find("SUMMARY:秋分の日\r\nCATEGORIES:祝日\r\nDESCRIPTION:計算による日付"), std::string::npos) << later;
    EXPECT_NE(later.find("STATUS:TENTATIVE\r\n"), std::string::npos);
    const std::string known = run_utf8({"--format=ics", "-n", "1", "2027-09-23"}).out;
    EXPECT_EQ(known.find("STATUS:TENTATIVE"), std::string::npos) << known;
    const std::vector<std::string> csv = lines_of({"--format=csv", "-n", "2", "2028-03-20"});
    EXPECT_NE(csv[1].find(",1,1,11:17,,,雀始巣,computed\r"), std::string::npos) << csv[1];
    EXPECT_NE(csv[2].find(",0,0,,,,,\r"), std::string::npos) << csv[2];
}

} // namespace
