// The command's own labels in UTF-8, written as the text itself; the
// encoder writes them in Shift_JIS (encoder.h).
#include "text.h"

namespace {

// The Sun's and the Moon's times on a line, the twilight's and the Sun's directions.
const char SKY_LABELS[][16] = {"日の出", "南中", "日の入", "月の出", "月南中", "月の入", "月齢",
                               "夜明", "日暮", "日の出方位", "日の入方位", "南中高度"};

// The calendar grid's title and weekday header.
const char GRID[][28] = {
    "年",
    "月",
    "元年",
    "・",
    "日 月 火 水 木 金 土",
};

// The HTML page's captions and column headings.
const char HTML_LABELS[][16] = {"日", "～", "日付", "曜日", "六曜", "暦注・祝日"};

} // namespace

const char COMPUTED_HOLIDAY_MARK[] = "(予定)";

const text_labels utf8_text = {
    "旧暦",
    "閏",
    "…",
    "地点",
    "東京(暦要項)",
    exactly_labels<SKY_LABEL_COUNT>(SKY_LABELS),
    exactly_labels<GRID_LABEL_COUNT>(GRID),
    exactly_labels<HTML_LABEL_COUNT>(HTML_LABELS),
};
