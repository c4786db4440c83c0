// The days a wall calendar names (see sekku.h).
#include "sekku.h"

namespace {

constexpr int AUGUST = 8;
constexpr int OLD_EIGHTH_MONTH = 8;
constexpr int OLD_NINTH_MONTH = 9;
constexpr int JUGOYA_DAY = 15;
constexpr int JUSANYA_DAY = 13;
// 伝統的七夕 is the seventh day counted from its new moon's day as the first.
constexpr int DAYS_AFTER_NEW_MOON = 6;

// The 五節句 on their Gregorian dates, as kept since the Gregorian calendar
// (日本人形協会「人形辞典」五節句: 1月7日 人日, 3月3日 上巳, 5月5日 端午,
// 7月7日 七夕, 9月9日 重陽): 節句 k in month 2k + 1, on the day of this table.
constexpr int GOSEKKU_DAYS[] = {7, 3, 5, 7, 9};
static_assert(sizeof GOSEKKU_DAYS / sizeof GOSEKKU_DAYS[0] == CHOYO + 1, "a day for each of the five 節句");
constexpr int LAST_GOSEKKU_MONTH = 2 * CHOYO + 1;

} // namespace

civil dentoteki_tanabata_of(int y)
{
    // 国立天文台 (よくある質問 3-10, 伝統的七夕): the day holding the instant
    // of 処暑 (150 degrees) or one before it, holding the new moon nearest
    // 処暑, counted as the first; its seventh day is 伝統的七夕. The old
    // calendar's months begin on their new moons' days, so the new moon on
    // or before 処暑's day begins the month that holds that day.
    const int shosho = almanac_entry_of(y, AUGUST).second_term_day;
    const old_date on_shosho = old_date_on(y, AUGUST, shosho);
    const day_number new_moon = days_from_civil(y, AUGUST, shosho) - (on_shosho.day - 1);
    return civil_from_days(new_moon + DAYS_AFTER_NEW_MOON);
}

unsigned sekku_on(int y, int m, int d, const old_date &old)
{
    // Before 1873 the 節句 fell on the old calendar's dates; after 2100 the
    // almanac has no terms or months: the old calendar's years are the
    // almanac's, and a day outside them has no old month.
    if (old.month == 0 || y < ALMANAC_YEARS.first || y > ALMANAC_YEARS.last)
        return NO_SEKKU;
    unsigned set = NO_SEKKU;
    if (m % 2 == 1 && m <= LAST_GOSEKKU_MONTH && d == GOSEKKU_DAYS[(m - 1) / 2])
        set |= 1u << ((m - 1) / 2);
    // The old calendar's festivals fall in its ordinary months alone, never
    // again in a leap month of the same number; 2014's 閏9月 13日
    // (2014-11-05, 「後の十三夜」) is not 十三夜. 伝統的七夕 is the 7th day of
    // an old month that begins on a new moon (the table's months begin on
    // theirs), from late July to the end of August (処暑 falls from 08-22
    // to 08-24): only such a day is looked at.
    constexpr int SEVENTH_DAY = DAYS_AFTER_NEW_MOON + 1;
    switch (old.day) {
    case JUGOYA_DAY:
        if (old.month == OLD_EIGHTH_MONTH && !old.leap)
            set |= 1u << JUGOYA;
        break;
    case JUSANYA_DAY:
        if (old.month == OLD_NINTH_MONTH && !old.leap)
            set |= 1u << JUSANYA;
        break;
    case SEVENTH_DAY:
        if ((m == JULY || m == AUGUST) && dentoteki_tanabata_of(y) == civil{y, m, d})
            set |= 1u << DENTOTEKI_TANABATA;
        break;
    default:
        break;
    }
    return set;
}
