// The listing's labels in Shift_JIS (code page 932), as byte escapes with
// the text beside each. Each slot is as wide as the longest label of its
// list with its NUL; included by listing/week.cpp alone.
#define KYUREKI_LABEL "\x8B\x8C\x97\xEF" // 旧暦

static constexpr char weekday_labels[][3] = {
    "\x93\xFA", // 日
    "\x8C\x8E", // 月
    "\x89\xCE", // 火
    "\x90\x85", // 水
    "\x96\xD8", // 木
    "\x8B\xE0", // 金
    "\x93\x79", // 土
};
static constexpr char rokuyo_labels[][5] = {
    "\x91\xE5\x88\xC0", // 大安
    "\x90\xD4\x8C\xFB", // 赤口
    "\x90\xE6\x8F\x9F", // 先勝
    "\x97\x46\x88\xF8", // 友引
    "\x90\xE6\x95\x89", // 先負
    "\x95\xA7\x96\xC5", // 仏滅
};
static constexpr char leap_labels[][3] = {
    "",
    "\x89\x5B", // 閏
};
static constexpr char moon_labels[][7] = {
    "",
    "\x81\x9C\x90\x56\x8C\x8E", // ●新月
    "\x81\x9B\x96\x9E\x8C\x8E", // ○満月
};
