// The 47 prefectures' seats (県庁所在地) for the Sun and Moon computation,
// by name, each at the point the national observatory computes that
// prefecture's figures for: Tokyo, the default, is its point of reference
// for Tokyo (暦要項). Each row names the source of its coordinates.
#ifndef NANOKA_SKY_PLACES_H
#define NANOKA_SKY_PLACES_H

#include "sky.h"

// Where a row's latitude and longitude come from.
enum place_source {
    NAOJ_REKIYOKO, // 国立天文台 暦計算室, 暦要項 備考1 「予報地点の経緯度」
    NAOJ_KOYOMI,   // 国立天文台 暦計算室, 各地のこよみ: the seat's point, whole minutes
};

struct named_place {
    const char *kanji;      // the city, UTF-8: "札幌"
    const char *prefecture; // UTF-8: "北海道"
    const char *romaji;     // ASCII: "Sapporo"
    const char *prefecture_romaji; // ASCII: "Hokkaido" (Kanagawa, whose seat is Yokohama)
    place where;
    place_source source;
};

constexpr int PLACE_COUNT = 47;
extern const named_place PLACES[PLACE_COUNT]; // in the order of the prefectures' codes

// Returns Tokyo (東京), the default place.
const named_place &default_place();

// Needs a name: the city in kanji (UTF-8, "札幌" or "札幌市"), its
// prefecture ("北海道", "沖縄県") or the city in romaji (ASCII, any case).
// Returns its row, or nullptr for a name of none.
const named_place *find_place(const char *name);

// Needs two texts. Returns whether they are equal, ASCII letters in any
// case: how a romaji name is matched.
bool same_ascii(const char *a, const char *b);

#endif
