// The day's place in the sexagenary cycle against published calendars.
#include <gtest/gtest.h>

#include <string>

#include "kanshi.h"

namespace {

// The sixty names in order, 甲子 = 0, built from the stems and branches.
std::string kanshi_name(int index)
{
    static const char *const stems[STEM_COUNT] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    static const char *const branches[BRANCH_COUNT] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                       "午", "未", "申", "酉", "戌", "亥"};
    return std::string(stems[kanshi_stem(index)]) + branches[kanshi_branch(index)];
}

struct published_day {
    int year;
    int month;
    int day;
    const char *name;
};

class KanshiTest : public testing::TestWithParam<published_day> {};

TEST_P(KanshiTest, NamesTheDayAsPublished)
{
    const published_day p = GetParam();
    const int index = kanshi_index(p.year, p.month, p.day);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, KANSHI_COUNT);
    EXPECT_EQ(kanshi_name(index), p.name);
}

// Each day's 干支 as a published calendar prints it:
// - 2000-01-01 戊午 (index 54);
// - 2018-12-20 丙戌, 2020-01-20 壬戌, 2020-12-07 甲申, 2036-12-26 丁卯:
//   koyominote.com's day pages (日の干支);
// - 2023-12-20 壬子 (number 49 counted from 1): a published daily almanac;
// - 2026-12-21 己巳 (つちのとみ): kamakura.press's 日めくり of that day;
// - 0873-01-07, Julian 873-01-03, 丁酉: the first of the twelfth month of
//   貞観14年 in 日本暦日原典's table, the cycle unbroken across the calendars.
INSTANTIATE_TEST_SUITE_P(
    PublishedDays, KanshiTest,
    testing::Values(published_day{2000, 1, 1, "戊午"}, published_day{2018, 12, 20, "丙戌"},
                    published_day{2020, 1, 20, "壬戌"}, published_day{2020, 12, 7, "甲申"},
                    published_day{2023, 12, 20, "壬子"}, published_day{2026, 12, 21, "己巳"},
                    published_day{2036, 12, 26, "丁卯"}, published_day{873, 1, 7, "丁酉"}));

// The cycle steps one name a day over month, year and leap-day ends, and
// wraps from 癸亥 to 甲子.
TEST(KanshiCycleTest, StepsOneADayAcrossTheRange)
{
    civil date{KANSHI_FIRST_YEAR, 1, 1};
    int previous = kanshi_index(date.year, date.month, date.day);
    while (date.year <= KANSHI_LAST_YEAR) {
        const civil next = next_date(date);
        if (next.year > KANSHI_LAST_YEAR)
            break;
        const int index = kanshi_index(next.year, next.month, next.day);
        ASSERT_EQ(index, (previous + 1) % KANSHI_COUNT) << next.year << "-" << next.month << "-" << next.day;
        previous = index;
        date = next;
    }
    EXPECT_EQ(date, (civil{KANSHI_LAST_YEAR, 12, 31}));
}

// The stem and branch of an index: sixty pairs, each once, stem and branch
// of the same parity (so 甲丑 never occurs).
TEST(KanshiCycleTest, EachPairOnce)
{
    bool seen[STEM_COUNT][BRANCH_COUNT] = {};
    for (int index = 0; index < KANSHI_COUNT; ++index) {
        const int stem = kanshi_stem(index);
        const int branch = kanshi_branch(index);
        EXPECT_FALSE(seen[stem][branch]) << index;
        EXPECT_EQ(stem % 2, branch % 2) << index;
        seen[stem][branch] = true;
    }
    EXPECT_EQ(kanshi_name(0), "甲子");
    EXPECT_EQ(kanshi_name(KANSHI_COUNT - 1), "癸亥");
}

} // namespace
