// The listing's labels in UTF-8. Each slot is as wide as the longest label
// of its list with its NUL; included by listing/week.cpp alone.
#define KYUREKI_LABEL "旧暦"

static constexpr char weekday_labels[][4] = {"日", "月", "火", "水", "木", "金", "土"};
static constexpr char rokuyo_labels[][7] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
static constexpr char leap_labels[][4] = {"", "閏"};
static constexpr char moon_labels[][10] = {"", "●新月", "○満月"};
