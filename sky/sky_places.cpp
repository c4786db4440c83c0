// The prefectures' seats (see sky_places.h): the points at which the national
// observatory computes its figures for each prefecture, at sea level.
//
// Sources, one a row's place_source:
// - NAOJ_REKIYOKO: 国立天文台 暦計算室, 暦要項, 備考1「予報地点の経緯度」
//   (eco.mtk.nao.ac.jp/koyomi/yoko/appendix.html): Tokyo since 平成25年,
//   the site of the old Tokyo Astronomical Observatory's meridian circle
//   in Azabu (港区麻布台, 旧東京天文台子午環中心跡), 139°44′28.8869″E
//   35°39′29.1572″N; and since 平成23年 the points of the observatory's
//   tables of sunrise and sunset (暦象年表「各地の日出入」) for 那覇, 福岡
//   and 京都, whole minutes of arc. All at sea level (標高は考慮しない).
// - NAOJ_KOYOMI: 国立天文台 暦計算室, 各地のこよみ (eco.mtk.nao.ac.jp/koyomi/dni/),
//   the point each seat's page is computed for, whole minutes of arc
//   ("各道府県庁が所在する市の中で経度緯度ともに 1′ の整数倍になる地点",
//   理科年表 暦部「各地の日出入」, 相馬充 2006); transcribed from a public
//   copy of that list, whose rows for 東京, 那覇, 福岡 and 京都 are 暦要項's.
// What the choice rests on (tests/sky_test.cpp SEAT_MINUTES: 67 published
// minutes, all of them these points' and 57 the prefectural offices'; see
// doc/almanac.md "Which points the observatory's figures use"):
// - 暦計算室長, TBS NEWS DIG 197729: each prefecture's place of its office, sea level.
// - 国立天文台 ほしぞら情報「初日の出」2014, 2015, 2019 and 2020, as the press quoted them.
// - ウェザーニュース「初日の出」2020: 35 seats.
// - 河北新報: 仙台, 2016-12-21 and 2024-06-21.
// - 暦計算室's Tokyo of 2022-23 (ugb00588.cocolog-nifty.com): 暦要項's point, not the 都庁.
#include "sky_places.h"

#include <cstring>

namespace {

// Needs degrees, minutes and seconds of arc. Returns degrees.
constexpr double dms(int degrees, int minutes, double seconds)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

constexpr const char CITY_SUFFIX[] = "市";

} // namespace

const named_place PLACES[PLACE_COUNT] = {
    {"札幌", "北海道", "Sapporo", "Hokkaido", {dms(43, 4, 0), dms(141, 21, 0)}, NAOJ_KOYOMI}, // 1
    {"青森", "青森県", "Aomori", "Aomori", {dms(40, 49, 0), dms(140, 44, 0)}, NAOJ_KOYOMI}, // 2
    {"盛岡", "岩手県", "Morioka", "Iwate", {dms(39, 42, 0), dms(141, 9, 0)}, NAOJ_KOYOMI}, // 3
    {"仙台", "宮城県", "Sendai", "Miyagi", {dms(38, 16, 0), dms(140, 52, 0)}, NAOJ_KOYOMI}, // 4
    {"秋田", "秋田県", "Akita", "Akita", {dms(39, 43, 0), dms(140, 7, 0)}, NAOJ_KOYOMI}, // 5
    {"山形", "山形県", "Yamagata", "Yamagata", {dms(38, 15, 0), dms(140, 21, 0)}, NAOJ_KOYOMI}, // 6
    {"福島", "福島県", "Fukushima", "Fukushima", {dms(37, 45, 0), dms(140, 28, 0)}, NAOJ_KOYOMI}, // 7
    {"水戸", "茨城県", "Mito", "Ibaraki", {dms(36, 22, 0), dms(140, 29, 0)}, NAOJ_KOYOMI}, // 8
    {"宇都宮", "栃木県", "Utsunomiya", "Tochigi", {dms(36, 34, 0), dms(139, 53, 0)}, NAOJ_KOYOMI}, // 9
    {"前橋", "群馬県", "Maebashi", "Gunma", {dms(36, 23, 0), dms(139, 4, 0)}, NAOJ_KOYOMI}, // 10
    {"さいたま", "埼玉県", "Saitama", "Saitama", {dms(35, 51, 0), dms(139, 39, 0)}, NAOJ_KOYOMI}, // 11
    {"千葉", "千葉県", "Chiba", "Chiba", {dms(35, 36, 0), dms(140, 7, 0)}, NAOJ_KOYOMI}, // 12
    {"東京", "東京都", "Tokyo", "Tokyo", {dms(35, 39, 29.1572), dms(139, 44, 28.8869)}, NAOJ_REKIYOKO}, // 13
    {"横浜", "神奈川県", "Yokohama", "Kanagawa", {dms(35, 27, 0), dms(139, 39, 0)}, NAOJ_KOYOMI}, // 14
    {"新潟", "新潟県", "Niigata", "Niigata", {dms(37, 55, 0), dms(139, 2, 0)}, NAOJ_KOYOMI}, // 15
    {"富山", "富山県", "Toyama", "Toyama", {dms(36, 41, 0), dms(137, 13, 0)}, NAOJ_KOYOMI}, // 16
    {"金沢", "石川県", "Kanazawa", "Ishikawa", {dms(36, 34, 0), dms(136, 39, 0)}, NAOJ_KOYOMI}, // 17
    {"福井", "福井県", "Fukui", "Fukui", {dms(36, 4, 0), dms(136, 13, 0)}, NAOJ_KOYOMI}, // 18
    {"甲府", "山梨県", "Kofu", "Yamanashi", {dms(35, 40, 0), dms(138, 34, 0)}, NAOJ_KOYOMI}, // 19
    {"長野", "長野県", "Nagano", "Nagano", {dms(36, 39, 0), dms(138, 11, 0)}, NAOJ_KOYOMI}, // 20
    {"岐阜", "岐阜県", "Gifu", "Gifu", {dms(35, 25, 0), dms(136, 46, 0)}, NAOJ_KOYOMI}, // 21
    {"静岡", "静岡県", "Shizuoka", "Shizuoka", {dms(34, 58, 0), dms(138, 23, 0)}, NAOJ_KOYOMI}, // 22
    {"名古屋", "愛知県", "Nagoya", "Aichi", {dms(35, 10, 0), dms(136, 55, 0)}, NAOJ_KOYOMI}, // 23
    {"津", "三重県", "Tsu", "Mie", {dms(34, 44, 0), dms(136, 31, 0)}, NAOJ_KOYOMI}, // 24
    {"大津", "滋賀県", "Otsu", "Shiga", {dms(35, 0, 0), dms(135, 52, 0)}, NAOJ_KOYOMI}, // 25
    {"京都", "京都府", "Kyoto", "Kyoto", {dms(35, 1, 0), dms(135, 45, 0)}, NAOJ_REKIYOKO}, // 26
    {"大阪", "大阪府", "Osaka", "Osaka", {dms(34, 41, 0), dms(135, 29, 0)}, NAOJ_KOYOMI}, // 27
    {"神戸", "兵庫県", "Kobe", "Hyogo", {dms(34, 41, 0), dms(135, 11, 0)}, NAOJ_KOYOMI}, // 28
    {"奈良", "奈良県", "Nara", "Nara", {dms(34, 41, 0), dms(135, 50, 0)}, NAOJ_KOYOMI}, // 29
    {"和歌山", "和歌山県", "Wakayama", "Wakayama", {dms(34, 14, 0), dms(135, 10, 0)}, NAOJ_KOYOMI}, // 30
    {"鳥取", "鳥取県", "Tottori", "Tottori", {dms(35, 30, 0), dms(134, 14, 0)}, NAOJ_KOYOMI}, // 31
    {"松江", "島根県", "Matsue", "Shimane", {dms(35, 28, 0), dms(133, 3, 0)}, NAOJ_KOYOMI}, // 32
    {"岡山", "岡山県", "Okayama", "Okayama", {dms(34, 40, 0), dms(133, 56, 0)}, NAOJ_KOYOMI}, // 33
    {"広島", "広島県", "Hiroshima", "Hiroshima", {dms(34, 23, 0), dms(132, 27, 0)}, NAOJ_KOYOMI}, // 34
    {"山口", "山口県", "Yamaguchi", "Yamaguchi", {dms(34, 11, 0), dms(131, 28, 0)}, NAOJ_KOYOMI}, // 35
    {"徳島", "徳島県", "Tokushima", "Tokushima", {dms(34, 4, 0), dms(134, 33, 0)}, NAOJ_KOYOMI}, // 36
    {"高松", "香川県", "Takamatsu", "Kagawa", {dms(34, 21, 0), dms(134, 3, 0)}, NAOJ_KOYOMI}, // 37
    {"松山", "愛媛県", "Matsuyama", "Ehime", {dms(33, 50, 0), dms(132, 46, 0)}, NAOJ_KOYOMI}, // 38
    {"高知", "高知県", "Kochi", "Kochi", {dms(33, 33, 0), dms(133, 32, 0)}, NAOJ_KOYOMI}, // 39
    {"福岡", "福岡県", "Fukuoka", "Fukuoka", {dms(33, 35, 0), dms(130, 24, 0)}, NAOJ_REKIYOKO}, // 40
    {"佐賀", "佐賀県", "Saga", "Saga", {dms(33, 15, 0), dms(130, 18, 0)}, NAOJ_KOYOMI}, // 41
    {"長崎", "長崎県", "Nagasaki", "Nagasaki", {dms(32, 45, 0), dms(129, 52, 0)}, NAOJ_KOYOMI}, // 42
    {"熊本", "熊本県", "Kumamoto", "Kumamoto", {dms(32, 48, 0), dms(130, 43, 0)}, NAOJ_KOYOMI}, // 43
    {"大分", "大分県", "Oita", "Oita", {dms(33, 14, 0), dms(131, 37, 0)}, NAOJ_KOYOMI}, // 44
    {"宮崎", "宮崎県", "Miyazaki", "Miyazaki", {dms(31, 54, 0), dms(131, 25, 0)}, NAOJ_KOYOMI}, // 45
    {"鹿児島", "鹿児島県", "Kagoshima", "Kagoshima", {dms(31, 36, 0), dms(130, 33, 0)}, NAOJ_KOYOMI}, // 46
    {"那覇", "沖縄県", "Naha", "Okinawa", {dms(26, 13, 0), dms(127, 40, 0)}, NAOJ_REKIYOKO}, // 47
};
static_assert(sizeof PLACES / sizeof PLACES[0] == 47, "one row a prefecture");

namespace {

constexpr int TOKYO = 12; // the row of prefecture code 13

// Needs a name and a city. Returns whether the name is the city, with or
// without 市 after it.
bool same_city(const char *name, const char *city)
{
    const std::size_t n = std::strlen(city);
    return std::strncmp(name, city, n) == 0 && (name[n] == '\0' || std::strcmp(name + n, CITY_SUFFIX) == 0);
}

} // namespace

const named_place &default_place()
{
    return PLACES[TOKYO];
}

const named_place *find_place(const char *name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    for (const named_place &p : PLACES)
        if (same_city(name, p.kanji) || std::strcmp(name, p.prefecture) == 0 || same_ascii(name, p.romaji))
            return &p;
    return nullptr;
}

bool same_ascii(const char *a, const char *b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y)
            return false;
    }
    return *a == *b;
}
