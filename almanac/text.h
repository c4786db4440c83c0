// The command's own labels, written once, in UTF-8, in almanac/text.cpp:
// those of the lines, the grids and the Sun and the Moon that the
// library's names do not give. The encoder writes them in Shift_JIS where
// the output is (encoder.h).
#ifndef NANOKA_TEXT_H
#define NANOKA_TEXT_H

#include <cstddef>

// A list of labels kept as one array of fixed-width slots, each label NUL
// terminated in its slot: the program then needs no relocation per label
// when it loads.
struct text_list {
    const char *slots;
    std::size_t slot_size;

    const char *operator[](int i) const { return slots + static_cast<std::size_t>(i) * slot_size; }
};

// Needs an array of labels. Returns it as a list, and does not compile
// unless it has exactly COUNT labels.
template <std::size_t COUNT, std::size_t SIZE, std::size_t SLOT>
constexpr text_list exactly_labels(const char (&labels)[SIZE][SLOT])
{
    static_assert(SIZE == COUNT, "one label for each index of its list");
    return {labels[0], SLOT};
}

// The grid's labels, in the order of text_labels::grid.
enum {
    GRID_YEAR,       // 年
    GRID_MONTH,      // 月
    GRID_FIRST_YEAR, // 元年
    GRID_ERA_JOINER, // ・, between the two eras of a month
    GRID_HEADER,     // 日 月 火 水 木 金 土, two columns a day, a space between
    GRID_LABEL_COUNT
};

// The names of the Sun's and the Moon's times on a line, in the order of
// text_labels::sky.
enum {
    SKY_SUNRISE,      // 日の出
    SKY_SUN_TRANSIT,  // 南中
    SKY_SUNSET,       // 日の入
    SKY_MOONRISE,     // 月の出
    SKY_MOON_TRANSIT, // 月南中
    SKY_MOONSET,      // 月の入
    SKY_MOON_AGE,     // 月齢
    SKY_YOAKE,        // 夜明
    SKY_HIGURE,       // 日暮
    SKY_SUNRISE_AZIMUTH, // 日の出方位
    SKY_SUNSET_AZIMUTH,  // 日の入方位
    SKY_SUN_ALTITUDE,    // 南中高度
    SKY_LABEL_COUNT
};

// The HTML page's labels, in the order of text_labels::html.
enum {
    HTML_DAY,      // 日, after the day of a date in a caption: 2026年12月20日
    HTML_THROUGH,  // ～, between the first and the last day of a caption
    HTML_DATE,     // 日付, the heading of the dates' column
    HTML_WEEKDAY,  // 曜日
    HTML_ROKUYO,   // 六曜
    HTML_MARKS,    // 暦注・祝日, the heading of the marks' column
    HTML_LABEL_COUNT
};

// After a holiday whose date is computed, not yet gazetted (春分の日(予定)):
// NANOKA_HOLIDAY_COMPUTED.
extern const char COMPUTED_HOLIDAY_MARK[];

// Every label of the command's own.
struct text_labels {
    const char *kyureki;       // 旧暦, before an old-calendar date: 旧暦閏04/01
    const char *leap;          // 閏
    const char *cut;           // …, after a name cut to its cell of the wall month
    const char *place;         // 地点, before the place the Sun's and the Moon's times are for
    const char *default_place; // 東京(暦要項): with no place named, the observatory's point for Tokyo
    text_list sky;  // the Sun and the Moon of a line (--sun, --moon), SKY_ order
    text_list grid; // the calendar grid (almanac/month.cpp), GRID_ order
    text_list html; // the HTML page (almanac/html.cpp), HTML_ order
};

extern const text_labels utf8_text;

#endif
