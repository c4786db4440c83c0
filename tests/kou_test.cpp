// The 七十二候 (calendar/kou.h) against published dates: こよみのページ's
// 「七十二候と日付(2014)」, computed by each 5 degrees of the Sun's apparent
// longitude, and 半夏生 (100 degrees), whose day the national almanac
// (暦要項) publishes each year; each 候 once a year, in order, its 初候 on
// its term's day. kou_de431 holds every day of 1873-2100 to DE431.
#include <gtest/gtest.h>

#include "almanac.h"
#include "kou.h"
#include "zassetsu.h"

namespace {

constexpr int SHOSHO_TERM = 15; // 処暑's number in almanac.h
constexpr int HAKURO_TERM = 16;
constexpr int SHUBUN_TERM = 17;
constexpr int GESHI_TERM = 11;

// こよみのページ「七十二候と日付(2014)」(koyomi8.com/doc/mlwa/201409200.htm):
// 草露白 09-08, 鶺鴒鳴 09-13, 玄鳥去 09-18, 雷乃収声 09-23, 蟄虫坏戸 09-28,
// 水始涸 10-03, by its rule 「地球中心における太陽の視黄経を 5°毎に区切り、
// これを通過する日本標準時の日付」.
TEST(KouTest, TheDaysOf2014AsPublished)
{
    struct published {
        int month;
        int day;
        int kou;
    };
    const published days[] = {
        {9, 8, HAKURO_TERM * KOU_PER_TERM},      {9, 13, HAKURO_TERM * KOU_PER_TERM + 1},
        {9, 18, HAKURO_TERM * KOU_PER_TERM + 2}, {9, 23, SHUBUN_TERM * KOU_PER_TERM},
        {9, 28, SHUBUN_TERM * KOU_PER_TERM + 1}, {10, 3, SHUBUN_TERM * KOU_PER_TERM + 2},
    };
    for (const published &p : days)
        EXPECT_EQ(kou_on(2014, p.month, p.day), p.kou) << p.month << "-" << p.day;
    EXPECT_EQ(kou_on(2014, 9, 12), NO_KOU);
    EXPECT_EQ(kou_on(2014, 8, 23), SHOSHO_TERM * KOU_PER_TERM); // 処暑 2014-08-23
}

// 夏至's 末候 半夏生 begins at 100 degrees, the day 暦要項 gives 半夏生 (令和8年:
// 7月2日); the other practice, 次候 and 末候 5 and 10 days after the term,
// would give 2026-07-01 (夏至 06-21). Over 1873-2100 the 候 falls on the
// almanac's 半夏生 every year.
TEST(KouTest, HangeshoIsTheAlmanacsEveryYear)
{
    const int hangesho = GESHI_TERM * KOU_PER_TERM + 2;
    EXPECT_EQ(kou_on(2026, 7, 2), hangesho);
    EXPECT_EQ(kou_on(2026, 7, 1), NO_KOU);
    for (int y = ALMANAC_YEARS.first; y <= ALMANAC_YEARS.last; ++y)
        for (int d = 1; d <= 7; ++d)
            EXPECT_EQ(kou_on(y, 7, d) == hangesho, (zassetsu_on(y, 7, d) & (1u << HANGESHO)) != 0) << y << "-07-" << d;
}

// Over the almanac's years the 候 come in order, each 4 to 6 days after
// the one before, the 初候 on its term's day and on no other; none outside
// the years.
TEST(KouTest, SeventyTwoInOrderEachYear)
{
    int last_kou = -1;
    day_number last_day = 0;
    for (int y = ALMANAC_YEARS.first; y <= ALMANAC_YEARS.last; ++y) {
        int count = 0;
        for (int m = 1; m <= MONTHS_PER_YEAR; ++m) {
            for (int d = 1; d <= month_length(y, m); ++d) {
                const int kou = kou_on(y, m, d);
                const day_marks marks = marks_on(y, m, d);
                ASSERT_EQ(marks.term != NO_TERM, kou >= 0 && kou % KOU_PER_TERM == 0) << y << "-" << m << "-" << d;
                if (marks.term != NO_TERM) {
                    EXPECT_EQ(kou, marks.term * KOU_PER_TERM);
                }
                if (kou == NO_KOU)
                    continue;
                const day_number day = days_from_civil(y, m, d);
                if (last_kou >= 0) {
                    EXPECT_EQ(kou, (last_kou + 1) % KOU_COUNT) << y << "-" << m << "-" << d;
                    EXPECT_GE(day - last_day, 4);
                    EXPECT_LE(day - last_day, 6);
                }
                last_kou = kou;
                last_day = day;
                ++count;
            }
        }
        // A year of 365 or 366 days holds 71 to 73 starts of 候 about 5.07
        // days apart.
        EXPECT_GE(count, KOU_COUNT - 1) << y;
        EXPECT_LE(count, KOU_COUNT + 1) << y;
    }
    EXPECT_EQ(kou_on(1872, 12, 22), NO_KOU);
    EXPECT_EQ(kou_on(2101, 1, 5), NO_KOU);
}

} // namespace
