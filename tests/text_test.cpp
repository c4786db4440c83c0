// The labels of both encodings: each Shift_JIS label is its UTF-8 twin
// converted by iconv, for the almanac edition's labels and the listing's.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "iconv_text.h"
#include "text.h"

namespace listing_sjis {
#include "sjis/labels.h"
const char *const kyureki = KYUREKI_LABEL;
} // namespace listing_sjis
#undef KYUREKI_LABEL
namespace listing_utf8 {
#include "utf8/labels.h"
const char *const kyureki = KYUREKI_LABEL;
} // namespace listing_utf8

namespace {


template <typename INDEX>
void expect_twins(const char *sjis, const char *utf8, const char *what, INDEX i)
{
    EXPECT_EQ(std::string(sjis), to_cp932(utf8)) << what << " " << i << ": " << utf8;
}

TEST(TextTest, EveryShiftJisLabelOfTheAlmanacIsItsUtf8TwinConverted)
{
    const text_labels &s = sjis_text;
    const text_labels &u = utf8_text;
    for (const auto &pair : {std::make_pair(s.kyureki, u.kyureki), std::make_pair(s.leap, u.leap),
                             std::make_pair(s.new_moon, u.new_moon), std::make_pair(s.full_moon, u.full_moon)})
        expect_twins(pair.first, pair.second, "label", 0);
    for (int i = 0; i < DAYS_PER_WEEK; ++i)
        expect_twins(s.weekday[i], u.weekday[i], "weekday", i);
    for (int i = 0; i < ROKUYO_COUNT; ++i)
        expect_twins(s.rokuyo[i], u.rokuyo[i], "rokuyo", i);
    for (int i = 0; i < TERM_COUNT; ++i)
        expect_twins(s.term[i], u.term[i], "term", i);
    for (int i = 0; i < HOLIDAY_COUNT; ++i)
        expect_twins(s.holiday[i], u.holiday[i], "holiday", i);
}

TEST(TextTest, EveryShiftJisLabelOfTheListingIsItsUtf8TwinConverted)
{
    expect_twins(listing_sjis::kyureki, listing_utf8::kyureki, "kyureki", 0);
    for (std::size_t i = 0; i < std::size(listing_sjis::weekday_labels); ++i)
        expect_twins(listing_sjis::weekday_labels[i], listing_utf8::weekday_labels[i], "weekday", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::rokuyo_labels); ++i)
        expect_twins(listing_sjis::rokuyo_labels[i], listing_utf8::rokuyo_labels[i], "rokuyo", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::leap_labels); ++i)
        expect_twins(listing_sjis::leap_labels[i], listing_utf8::leap_labels[i], "leap", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::moon_labels); ++i)
        expect_twins(listing_sjis::moon_labels[i], listing_utf8::moon_labels[i], "moon", i);
}

// The almanac's labels name what calendar/ numbers: the equinoxes where the
// holidays fall, and the two holidays the equinoxes make.
TEST(TextTest, LabelsFollowTheCalendarsNumbering)
{
    EXPECT_STREQ(utf8_text.term[0], "小寒");
    EXPECT_STREQ(utf8_text.term[5], "春分");
    EXPECT_STREQ(utf8_text.term[23], "冬至");
    EXPECT_STREQ(utf8_text.holiday[NO_HOLIDAY], "");
    EXPECT_STREQ(utf8_text.holiday[SHUNBUN_NO_HI], "春分の日");
    EXPECT_STREQ(utf8_text.holiday[SOKUI_NO_HI], "天皇の即位の日");
    EXPECT_STREQ(utf8_text.rokuyo[BUTSUMETSU], "仏滅");
}

// The labels of the quarter moons, the 雑節 and the 干支: each Shift_JIS one
// its UTF-8 twin, and each list in calendar/'s numbering.
TEST(TextTest, TheMarksOfTheWholePageInBothEncodings)
{
    expect_twins(sjis_text.first_quarter, utf8_text.first_quarter, "first quarter", 0);
    expect_twins(sjis_text.last_quarter, utf8_text.last_quarter, "last quarter", 0);
    for (int i = 0; i < ZASSETSU_COUNT; ++i)
        expect_twins(sjis_text.zassetsu[i], utf8_text.zassetsu[i], "zassetsu", i);
    for (int i = 0; i < KANSHI_COUNT; ++i)
        expect_twins(sjis_text.kanshi[i], utf8_text.kanshi[i], "kanshi", i);
    EXPECT_STREQ(utf8_text.first_quarter, "上弦");
    EXPECT_STREQ(utf8_text.zassetsu[SETSUBUN], "節分");
    EXPECT_STREQ(utf8_text.zassetsu[SHANICHI], "社日");
    EXPECT_STREQ(utf8_text.zassetsu[DOYO_USHI], "土用の丑");
    EXPECT_STREQ(utf8_text.kanshi[0], "甲子");
    EXPECT_STREQ(utf8_text.kanshi[54], "戊午");
    EXPECT_STREQ(utf8_text.kanshi[59], "癸亥");
}

} // namespace
