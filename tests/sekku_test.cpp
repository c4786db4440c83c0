// The days a wall calendar names (calendar/sekku.h) against published
// dates: the national observatory's 伝統的七夕 of 2003-2030, 十五夜 and
// 十三夜 as calendars and science museums announced them, each with its
// source; the 五節句 on their dates, and the leap month's 13th left out.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "almanac.h"
#include "lunar.h"
#include "sekku.h"

namespace {

struct published {
    int year;
    int month;
    int day;
};

unsigned named_on(int y, int m, int d)
{
    return sekku_on(y, m, d, old_date_on(y, m, d));
}

// Needs a kind and a year. Returns the days of the year it falls on.
std::vector<civil> days_of(sekku_kind kind, int y)
{
    std::vector<civil> days;
    for (int m = 1; m <= MONTHS_PER_YEAR; ++m)
        for (int d = 1; d <= month_length(y, m); ++d)
            if ((named_on(y, m, d) & (1u << kind)) != 0)
                days.push_back({y, m, d});
    return days;
}

void expect_only(sekku_kind kind, const published &p, const char *source)
{
    const std::vector<civil> days = days_of(kind, p.year);
    ASSERT_EQ(days.size(), 1u) << p.year << " (" << source << ")";
    EXPECT_EQ(days[0].month * 100 + days[0].day, p.month * 100 + p.day) << p.year << " (" << source << ")";
}

// 伝統的七夕, as 国立天文台 announced it (its definition: the 7th day from
// the day of the new moon nearest 処暑, on or before 処暑's day). 2003-2012:
// nekokusa.hatenablog.com/entry/20040727/p1 (a list citing NAOJ); 2015:
// 国立能登青少年交流の家 (noto.niye.go.jp/noto-news/12646/); 2018: NAOJ
// ほしぞら情報 2018年8月; 2019: NAOJ 東京の星空・カレンダー 2019年8月 「7日
// 伝統的七夕」; 2020-2030: star-watching.com/?p=4326 (with astroarts for
// 2021 and 2025 and others named in doc/almanac.md).
const published DENTOTEKI_TANABATA_PUBLISHED[] = {
    {2003, 8, 4},  {2004, 8, 22}, {2005, 8, 11}, {2006, 7, 31}, {2007, 8, 19}, {2008, 8, 7},
    {2009, 8, 26}, {2010, 8, 16}, {2011, 8, 6},  {2012, 8, 24}, {2015, 8, 20}, {2018, 8, 17},
    {2019, 8, 7},  {2020, 8, 25}, {2021, 8, 14}, {2022, 8, 4},  {2023, 8, 22}, {2024, 8, 10},
    {2025, 8, 29}, {2026, 8, 19}, {2027, 8, 8},  {2028, 8, 26}, {2029, 8, 16}, {2030, 8, 5},
};

TEST(SekkuTest, DentotekiTanabataAsTheObservatoryPublished)
{
    for (const published &p : DENTOTEKI_TANABATA_PUBLISHED)
        expect_only(DENTOTEKI_TANABATA, p, "NAOJ's 伝統的七夕");
}

// 2025: 処暑 08-23 05:34 and the new moon 08-23 15:06 JST share the day, and
// the new moon counts (NAOJ: 08-29); 2006 falls in July.
TEST(SekkuTest, DentotekiTanabataCountsANewMoonOnShoshosDay)
{
    EXPECT_EQ(named_on(2025, 8, 29), 1u << DENTOTEKI_TANABATA);
    EXPECT_EQ(named_on(2025, 8, 28), NO_SEKKU);
    EXPECT_EQ(named_on(2006, 7, 31), 1u << DENTOTEKI_TANABATA);
}

// 十五夜 (中秋の名月). 2013: 5ka9.com/2013/09/harvestmoon2.html; 2014:
// genki-s.com/page/cat34/421.php; 2015: 川口市立科学館 2015年9月; 2016:
// 川口市立科学館 よくある質問; 2017, 2019: noppihappy.work/150; 2018: NAOJ
// 中秋の名月 (2018年9月) 「9月24日(月・振休)は、「中秋の名月」」;
// 2020-2030: telescope-museum.com/post-9754, 2021-2026 also tenki.jp citing
// NAOJ.
const published JUGOYA_PUBLISHED[] = {
    {2013, 9, 19}, {2014, 9, 8},  {2015, 9, 27}, {2016, 9, 15}, {2017, 10, 4}, {2018, 9, 24},
    {2019, 9, 13}, {2020, 10, 1}, {2021, 9, 21}, {2022, 9, 10}, {2023, 9, 29}, {2024, 9, 17},
    {2025, 10, 6}, {2026, 9, 25}, {2027, 9, 15}, {2028, 10, 3}, {2029, 9, 22}, {2030, 9, 12},
};

TEST(SekkuTest, JugoyaAsPublished)
{
    for (const published &p : JUGOYA_PUBLISHED)
        expect_only(JUGOYA, p, "十五夜");
}

// 十三夜 (後の月). 2014: genki-s.com, neyagawa-np.jp/archives/41083890.html;
// 2015: 川口市立科学館 2015年9月 「旧暦 9 月 13 日(今年は 10 月 25 日)」;
// 2019-2027: mahirunlife.work/?p=4336, tashlouise.info/?p=5474.
const published JUSANYA_PUBLISHED[] = {
    {2014, 10, 6},  {2015, 10, 25}, {2019, 10, 11}, {2020, 10, 29}, {2021, 10, 18}, {2022, 10, 8},
    {2023, 10, 27}, {2024, 10, 15}, {2025, 11, 2},  {2026, 10, 23}, {2027, 10, 12},
};

TEST(SekkuTest, JusanyaAsPublished)
{
    for (const published &p : JUSANYA_PUBLISHED)
        expect_only(JUSANYA, p, "十三夜");
}

// 2014 had a 閏9月 (the first since 1843): its 13th, 2014-11-05, was
// reported as 「後の十三夜」, an extra; the festivals of the old calendar
// fall in its ordinary months alone.
TEST(SekkuTest, LeapMonthsThirteenthIsNotJusanya)
{
    const old_date leap = old_date_on(2014, 11, 5);
    ASSERT_TRUE(leap.leap);
    ASSERT_EQ(leap.month * 100 + leap.day, 913);
    EXPECT_EQ(named_on(2014, 11, 5), NO_SEKKU);
}

// The 五節句 on their Gregorian dates (日本人形協会「人形辞典」五節句), in
// each year of the almanac, and on no other day of the year; none before
// 1873, when they were kept on the old calendar's dates.
TEST(SekkuTest, GosekkuOnTheirDates)
{
    const std::map<int, sekku_kind> dates = {{107, JINJITSU}, {303, JOSHI}, {505, TANGO}, {707, SHICHISEKI},
                                             {909, CHOYO}};
    for (const int year : {1873, 2026, 2100}) {
        for (const auto &[date, kind] : dates)
            EXPECT_NE(named_on(year, date / 100, date % 100) & (1u << kind), 0u) << year << "-" << date;
        for (const sekku_kind kind : {JINJITSU, JOSHI, TANGO, SHICHISEKI, CHOYO})
            EXPECT_EQ(days_of(kind, year).size(), 1u) << year;
    }
    EXPECT_EQ(named_on(2026, 1, 1), NO_SEKKU);
    EXPECT_EQ(named_on(2026, 3, 7), NO_SEKKU);
    EXPECT_EQ(named_on(1872, 9, 9), NO_SEKKU);
    EXPECT_EQ(named_on(2101, 1, 7), NO_SEKKU);
}

// Every year of the almanac has one 伝統的七夕 and one 十五夜 (no 閏8月 in a
// year without an ordinary 8th), and the days outside its years none of
// the old calendar's.
TEST(SekkuTest, OnceAYearOverTheAlmanacsYears)
{
    for (int y = ALMANAC_YEARS.first; y <= ALMANAC_YEARS.last; ++y) {
        EXPECT_EQ(days_of(DENTOTEKI_TANABATA, y).size(), 1u) << y;
        EXPECT_EQ(days_of(JUGOYA, y).size(), 1u) << y;
    }
    EXPECT_TRUE(days_of(JUGOYA, 1872).empty());
    EXPECT_TRUE(days_of(DENTOTEKI_TANABATA, 2101).empty());
}

} // namespace
