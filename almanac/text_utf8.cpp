// The almanac edition's labels in UTF-8, written as the text itself.
#include "text.h"

#include "era.h"

namespace {

const char WEEKDAYS[][4] = {
    "日",
    "月",
    "火",
    "水",
    "木",
    "金",
    "土",
};
const char ROKUYO[][7] = {
    "大安",
    "赤口",
    "先勝",
    "友引",
    "先負",
    "仏滅",
};
const char TERMS[][7] = {
    "小寒",
    "大寒",
    "立春",
    "雨水",
    "啓蟄",
    "春分",
    "清明",
    "穀雨",
    "立夏",
    "小満",
    "芒種",
    "夏至",
    "小暑",
    "大暑",
    "立秋",
    "処暑",
    "白露",
    "秋分",
    "寒露",
    "霜降",
    "立冬",
    "小雪",
    "大雪",
    "冬至",
};
const char HOLIDAYS[][55] = {
    "",
    "元日",
    "成人の日",
    "建国記念の日",
    "春分の日",
    "天皇誕生日",
    "みどりの日",
    "昭和の日",
    "憲法記念日",
    "こどもの日",
    "海の日",
    "山の日",
    "敬老の日",
    "秋分の日",
    "体育の日",
    "スポーツの日",
    "文化の日",
    "勤労感謝の日",
    "振替休日",
    "国民の休日",
    "皇太子明仁親王の結婚の儀の行われる日",
    "昭和天皇の大喪の礼の行われる日",
    "即位礼正殿の儀の行われる日",
    "皇太子徳仁親王の結婚の儀の行われる日",
    "天皇の即位の日",
    // Before 1948-07-20
    "神武天皇即位日",
    "元始祭",
    "新年宴会",
    "孝明天皇祭",
    "紀元節",
    "神武天皇祭",
    "神嘗祭",
    "天長節",
    "新嘗祭",
    "春季皇霊祭",
    "秋季皇霊祭",
    "明治天皇祭",
    "天長節祝日",
    "明治節",
    "大正天皇祭",
    "明治天皇大喪儀",
    "即位ノ礼",
    "大嘗祭",
    "即位礼及大嘗祭後大饗第一日",
    "大正天皇大喪儀",
    "皇大神宮遷御ノ当日",
};


// The calendar grid's labels.
const char ERAS[][7] = {
    "明治",
    "大正",
    "昭和",
    "平成",
    "令和",
};
const char GRID[][28] = {
    "年",
    "月",
    "元年",
    "・",
    "日 月 火 水 木 金 土",
};

} // namespace

const text_labels utf8_text = {
    "UTF-8",
    "旧暦",
    exactly<DAYS_PER_WEEK>(WEEKDAYS),
    exactly<ROKUYO_COUNT>(ROKUYO),
    "閏",
    "●新月",
    "○満月",
    exactly<TERM_COUNT>(TERMS),
    exactly<HOLIDAY_COUNT>(HOLIDAYS),
    // The calendar grid
    exactly<ERA_COUNT>(ERAS),
    exactly<GRID_LABEL_COUNT>(GRID),
    false,
};
