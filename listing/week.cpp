// nanoka: today and the six days that follow, with the old calendar; in the
// almanac edition, with the day's marks too, and from a date the command
// line may give.
//
// Every line is the local date of an instant 86,400 seconds after the one
// before. The first instant is local noon of the first day, so that a
// clock change never lands a step on the wrong side of midnight.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "calendar.h"
#ifdef NANOKA_ALMANAC
#include "almanac.h"
#include "gregorian.h"
#endif

constexpr int LIST_DAYS = 7;
constexpr std::time_t SECONDS_PER_DAY = 86400;
constexpr int START_HOUR = 12;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int TM_YEAR_BASE = 1900;

constexpr int WEEKDAY_COUNT = 7;
constexpr int LEAP_LABEL_COUNT = 2;

// The labels, one table per output encoding. Each slot is as wide as the
// longest label of its list with its NUL; the checks below keep it so.
#ifdef NANOKA_UTF8
constexpr std::size_t WEEKDAY_SLOT = 4;
constexpr std::size_t ROKUYO_SLOT = 7;
constexpr std::size_t LEAP_SLOT = 4;
constexpr std::size_t MOON_SLOT = 10;
#define KYUREKI_LABEL "\xE6\x97\xA7\xE6\x9A\xA6" // 旧暦
static constexpr char weekday_labels[WEEKDAY_COUNT][WEEKDAY_SLOT] = {
    "\xE6\x97\xA5", // 日
    "\xE6\x9C\x88", // 月
    "\xE7\x81\xAB", // 火
    "\xE6\xB0\xB4", // 水
    "\xE6\x9C\xA8", // 木
    "\xE9\x87\x91", // 金
    "\xE5\x9C\x9F", // 土
};
static constexpr char rokuyo_labels[ROKUYO_COUNT][ROKUYO_SLOT] = {
    "\xE5\xA4\xA7\xE5\xAE\x89", // 大安
    "\xE8\xB5\xA4\xE5\x8F\xA3", // 赤口
    "\xE5\x85\x88\xE5\x8B\x9D", // 先勝
    "\xE5\x8F\x8B\xE5\xBC\x95", // 友引
    "\xE5\x85\x88\xE8\xB2\xA0", // 先負
    "\xE4\xBB\x8F\xE6\xBB\x85", // 仏滅
};
static constexpr char leap_labels[LEAP_LABEL_COUNT][LEAP_SLOT] = {
    "",
    "\xE9\x96\x8F", // 閏
};
static constexpr char moon_labels[MOON_COUNT][MOON_SLOT] = {
    "",
    "\xE2\x97\x8F\xE6\x96\xB0\xE6\x9C\x88", // ●新月
    "\xE2\x97\x8B\xE6\xBA\x80\xE6\x9C\x88", // ○満月
};
#ifdef NANOKA_ALMANAC
constexpr std::size_t TERM_SLOT = 7;
constexpr std::size_t HOLIDAY_SLOT = 55;
static constexpr char term_labels[TERM_COUNT][TERM_SLOT] = {
    "\xE5\xB0\x8F\xE5\xAF\x92", // 小寒
    "\xE5\xA4\xA7\xE5\xAF\x92", // 大寒
    "\xE7\xAB\x8B\xE6\x98\xA5", // 立春
    "\xE9\x9B\xA8\xE6\xB0\xB4", // 雨水
    "\xE5\x95\x93\xE8\x9F\x84", // 啓蟄
    "\xE6\x98\xA5\xE5\x88\x86", // 春分
    "\xE6\xB8\x85\xE6\x98\x8E", // 清明
    "\xE7\xA9\x80\xE9\x9B\xA8", // 穀雨
    "\xE7\xAB\x8B\xE5\xA4\x8F", // 立夏
    "\xE5\xB0\x8F\xE6\xBA\x80", // 小満
    "\xE8\x8A\x92\xE7\xA8\xAE", // 芒種
    "\xE5\xA4\x8F\xE8\x87\xB3", // 夏至
    "\xE5\xB0\x8F\xE6\x9A\x91", // 小暑
    "\xE5\xA4\xA7\xE6\x9A\x91", // 大暑
    "\xE7\xAB\x8B\xE7\xA7\x8B", // 立秋
    "\xE5\x87\xA6\xE6\x9A\x91", // 処暑
    "\xE7\x99\xBD\xE9\x9C\xB2", // 白露
    "\xE7\xA7\x8B\xE5\x88\x86", // 秋分
    "\xE5\xAF\x92\xE9\x9C\xB2", // 寒露
    "\xE9\x9C\x9C\xE9\x99\x8D", // 霜降
    "\xE7\xAB\x8B\xE5\x86\xAC", // 立冬
    "\xE5\xB0\x8F\xE9\x9B\xAA", // 小雪
    "\xE5\xA4\xA7\xE9\x9B\xAA", // 大雪
    "\xE5\x86\xAC\xE8\x87\xB3", // 冬至
};
static constexpr char holiday_labels[HOLIDAY_COUNT][HOLIDAY_SLOT] = {
    "",
    "\xE5\x85\x83\xE6\x97\xA5", // 元日
    "\xE6\x88\x90\xE4\xBA\xBA\xE3\x81\xAE\xE6\x97\xA5", // 成人の日
    "\xE5\xBB\xBA\xE5\x9B\xBD\xE8\xA8\x98\xE5\xBF\xB5\xE3\x81\xAE\xE6\x97\xA5", // 建国記念の日
    "\xE6\x98\xA5\xE5\x88\x86\xE3\x81\xAE\xE6\x97\xA5", // 春分の日
    "\xE5\xA4\xA9\xE7\x9A\x87\xE8\xAA\x95\xE7\x94\x9F\xE6\x97\xA5", // 天皇誕生日
    "\xE3\x81\xBF\xE3\x81\xA9\xE3\x82\x8A\xE3\x81\xAE\xE6\x97\xA5", // みどりの日
    "\xE6\x98\xAD\xE5\x92\x8C\xE3\x81\xAE\xE6\x97\xA5", // 昭和の日
    "\xE6\x86\xB2\xE6\xB3\x95\xE8\xA8\x98\xE5\xBF\xB5\xE6\x97\xA5", // 憲法記念日
    "\xE3\x81\x93\xE3\x81\xA9\xE3\x82\x82\xE3\x81\xAE\xE6\x97\xA5", // こどもの日
    "\xE6\xB5\xB7\xE3\x81\xAE\xE6\x97\xA5", // 海の日
    "\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5", // 山の日
    "\xE6\x95\xAC\xE8\x80\x81\xE3\x81\xAE\xE6\x97\xA5", // 敬老の日
    "\xE7\xA7\x8B\xE5\x88\x86\xE3\x81\xAE\xE6\x97\xA5", // 秋分の日
    "\xE4\xBD\x93\xE8\x82\xB2\xE3\x81\xAE\xE6\x97\xA5", // 体育の日
    "\xE3\x82\xB9\xE3\x83\x9D\xE3\x83\xBC\xE3\x83\x84\xE3\x81\xAE\xE6\x97\xA5", // スポーツの日
    "\xE6\x96\x87\xE5\x8C\x96\xE3\x81\xAE\xE6\x97\xA5", // 文化の日
    "\xE5\x8B\xA4\xE5\x8A\xB4\xE6\x84\x9F\xE8\xAC\x9D\xE3\x81\xAE\xE6\x97\xA5", // 勤労感謝の日
    "\xE6\x8C\xAF\xE6\x9B\xBF\xE4\xBC\x91\xE6\x97\xA5", // 振替休日
    "\xE5\x9B\xBD\xE6\xB0\x91\xE3\x81\xAE\xE4\xBC\x91\xE6\x97\xA5", // 国民の休日
    "\xE7\x9A\x87\xE5\xA4\xAA\xE5\xAD\x90\xE6\x98\x8E\xE4\xBB\x81\xE8\xA6\xAA\xE7\x8E\x8B\xE3\x81\xAE\xE7\xB5\x90\xE5\xA9\x9A\xE3\x81\xAE\xE5\x84\x80\xE3\x81\xAE\xE8\xA1\x8C\xE3\x82\x8F\xE3\x82\x8C\xE3\x82\x8B\xE6\x97\xA5", // 皇太子明仁親王の結婚の儀の行われる日
    "\xE6\x98\xAD\xE5\x92\x8C\xE5\xA4\xA9\xE7\x9A\x87\xE3\x81\xAE\xE5\xA4\xA7\xE5\x96\xAA\xE3\x81\xAE\xE7\xA4\xBC\xE3\x81\xAE\xE8\xA1\x8C\xE3\x82\x8F\xE3\x82\x8C\xE3\x82\x8B\xE6\x97\xA5", // 昭和天皇の大喪の礼の行われる日
    "\xE5\x8D\xB3\xE4\xBD\x8D\xE7\xA4\xBC\xE6\xAD\xA3\xE6\xAE\xBF\xE3\x81\xAE\xE5\x84\x80\xE3\x81\xAE\xE8\xA1\x8C\xE3\x82\x8F\xE3\x82\x8C\xE3\x82\x8B\xE6\x97\xA5", // 即位礼正殿の儀の行われる日
    "\xE7\x9A\x87\xE5\xA4\xAA\xE5\xAD\x90\xE5\xBE\xB3\xE4\xBB\x81\xE8\xA6\xAA\xE7\x8E\x8B\xE3\x81\xAE\xE7\xB5\x90\xE5\xA9\x9A\xE3\x81\xAE\xE5\x84\x80\xE3\x81\xAE\xE8\xA1\x8C\xE3\x82\x8F\xE3\x82\x8C\xE3\x82\x8B\xE6\x97\xA5", // 皇太子徳仁親王の結婚の儀の行われる日
    "\xE5\xA4\xA9\xE7\x9A\x87\xE3\x81\xAE\xE5\x8D\xB3\xE4\xBD\x8D\xE3\x81\xAE\xE6\x97\xA5", // 天皇の即位の日
};
#endif
#else
constexpr std::size_t WEEKDAY_SLOT = 3;
constexpr std::size_t ROKUYO_SLOT = 5;
constexpr std::size_t LEAP_SLOT = 3;
constexpr std::size_t MOON_SLOT = 7;
#define KYUREKI_LABEL "\x8B\x8C\x97\xEF" // 旧暦
static constexpr char weekday_labels[WEEKDAY_COUNT][WEEKDAY_SLOT] = {
    "\x93\xFA", // 日
    "\x8C\x8E", // 月
    "\x89\xCE", // 火
    "\x90\x85", // 水
    "\x96\xD8", // 木
    "\x8B\xE0", // 金
    "\x93\x79", // 土
};
static constexpr char rokuyo_labels[ROKUYO_COUNT][ROKUYO_SLOT] = {
    "\x91\xE5\x88\xC0", // 大安
    "\x90\xD4\x8C\xFB", // 赤口
    "\x90\xE6\x8F\x9F", // 先勝
    "\x97\x46\x88\xF8", // 友引
    "\x90\xE6\x95\x89", // 先負
    "\x95\xA7\x96\xC5", // 仏滅
};
static constexpr char leap_labels[LEAP_LABEL_COUNT][LEAP_SLOT] = {
    "",
    "\x89\x5B", // 閏
};
static constexpr char moon_labels[MOON_COUNT][MOON_SLOT] = {
    "",
    "\x81\x9C\x90\x56\x8C\x8E", // ●新月
    "\x81\x9B\x96\x9E\x8C\x8E", // ○満月
};
#ifdef NANOKA_ALMANAC
constexpr std::size_t TERM_SLOT = 5;
constexpr std::size_t HOLIDAY_SLOT = 37;
static constexpr char term_labels[TERM_COUNT][TERM_SLOT] = {
    "\x8F\xAC\x8A\xA6", // 小寒
    "\x91\xE5\x8A\xA6", // 大寒
    "\x97\xA7\x8F\x74", // 立春
    "\x89\x4A\x90\x85", // 雨水
    "\x8C\x5B\xE5\xAD", // 啓蟄
    "\x8F\x74\x95\xAA", // 春分
    "\x90\xB4\x96\xBE", // 清明
    "\x8D\x92\x89\x4A", // 穀雨
    "\x97\xA7\x89\xC4", // 立夏
    "\x8F\xAC\x96\x9E", // 小満
    "\xE4\x8A\x8E\xED", // 芒種
    "\x89\xC4\x8E\x8A", // 夏至
    "\x8F\xAC\x8F\x8B", // 小暑
    "\x91\xE5\x8F\x8B", // 大暑
    "\x97\xA7\x8F\x48", // 立秋
    "\x8F\x88\x8F\x8B", // 処暑
    "\x94\x92\x98\x49", // 白露
    "\x8F\x48\x95\xAA", // 秋分
    "\x8A\xA6\x98\x49", // 寒露
    "\x91\x9A\x8D\x7E", // 霜降
    "\x97\xA7\x93\x7E", // 立冬
    "\x8F\xAC\x90\xE1", // 小雪
    "\x91\xE5\x90\xE1", // 大雪
    "\x93\x7E\x8E\x8A", // 冬至
};
static constexpr char holiday_labels[HOLIDAY_COUNT][HOLIDAY_SLOT] = {
    "",
    "\x8C\xB3\x93\xFA", // 元日
    "\x90\xAC\x90\x6C\x82\xCC\x93\xFA", // 成人の日
    "\x8C\x9A\x8D\x91\x8B\x4C\x94\x4F\x82\xCC\x93\xFA", // 建国記念の日
    "\x8F\x74\x95\xAA\x82\xCC\x93\xFA", // 春分の日
    "\x93\x56\x8D\x63\x92\x61\x90\xB6\x93\xFA", // 天皇誕生日
    "\x82\xDD\x82\xC7\x82\xE8\x82\xCC\x93\xFA", // みどりの日
    "\x8F\xBA\x98\x61\x82\xCC\x93\xFA", // 昭和の日
    "\x8C\x9B\x96\x40\x8B\x4C\x94\x4F\x93\xFA", // 憲法記念日
    "\x82\xB1\x82\xC7\x82\xE0\x82\xCC\x93\xFA", // こどもの日
    "\x8A\x43\x82\xCC\x93\xFA", // 海の日
    "\x8E\x52\x82\xCC\x93\xFA", // 山の日
    "\x8C\x68\x98\x56\x82\xCC\x93\xFA", // 敬老の日
    "\x8F\x48\x95\xAA\x82\xCC\x93\xFA", // 秋分の日
    "\x91\xCC\x88\xE7\x82\xCC\x93\xFA", // 体育の日
    "\x83\x58\x83\x7C\x81\x5B\x83\x63\x82\xCC\x93\xFA", // スポーツの日
    "\x95\xB6\x89\xBB\x82\xCC\x93\xFA", // 文化の日
    "\x8B\xCE\x98\x4A\x8A\xB4\x8E\xD3\x82\xCC\x93\xFA", // 勤労感謝の日
    "\x90\x55\x91\xD6\x8B\x78\x93\xFA", // 振替休日
    "\x8D\x91\x96\xAF\x82\xCC\x8B\x78\x93\xFA", // 国民の休日
    "\x8D\x63\x91\xBE\x8E\x71\x96\xBE\x90\x6D\x90\x65\x89\xA4\x82\xCC\x8C\x8B\x8D\xA5\x82\xCC\x8B\x56\x82\xCC\x8D\x73\x82\xED\x82\xEA\x82\xE9\x93\xFA", // 皇太子明仁親王の結婚の儀の行われる日
    "\x8F\xBA\x98\x61\x93\x56\x8D\x63\x82\xCC\x91\xE5\x91\x72\x82\xCC\x97\xE7\x82\xCC\x8D\x73\x82\xED\x82\xEA\x82\xE9\x93\xFA", // 昭和天皇の大喪の礼の行われる日
    "\x91\xA6\x88\xCA\x97\xE7\x90\xB3\x93\x61\x82\xCC\x8B\x56\x82\xCC\x8D\x73\x82\xED\x82\xEA\x82\xE9\x93\xFA", // 即位礼正殿の儀の行われる日
    "\x8D\x63\x91\xBE\x8E\x71\x93\xBF\x90\x6D\x90\x65\x89\xA4\x82\xCC\x8C\x8B\x8D\xA5\x82\xCC\x8B\x56\x82\xCC\x8D\x73\x82\xED\x82\xEA\x82\xE9\x93\xFA", // 皇太子徳仁親王の結婚の儀の行われる日
    "\x93\x56\x8D\x63\x82\xCC\x91\xA6\x88\xCA\x82\xCC\x93\xFA", // 天皇の即位の日
};
#endif
#endif

// True when the longest label of `labels` with its NUL fills a slot exactly:
// a slot too narrow does not compile, one too wide fails this.
template <std::size_t COUNT, std::size_t SLOT>
constexpr bool fills_slot(const char (&labels)[COUNT][SLOT])
{
    std::size_t longest = 0;
    for (std::size_t i = 0; i < COUNT; ++i) {
        std::size_t length = 0;
        while (labels[i][length] != '\0')
            ++length;
        if (length > longest)
            longest = length;
    }
    return longest + 1 == SLOT;
}
static_assert(fills_slot(weekday_labels), "weekday slot width");
static_assert(fills_slot(rokuyo_labels), "rokuyo slot width");
static_assert(fills_slot(leap_labels), "leap slot width");
static_assert(fills_slot(moon_labels), "moon slot width");
#ifdef NANOKA_ALMANAC
static_assert(fills_slot(term_labels), "term slot width");
static_assert(fills_slot(holiday_labels), "holiday slot width");
#endif

// Whether a write to standard output failed, and errno after the first that
// did, for the message at exit: by then a later call may have changed errno.
static bool write_failed;
static int write_errno;

// Needs the result of a printf (or fflush) to standard output; keeps errno
// if it failed. MinGW's printf can count its output as written when the
// write under it failed, so the stream's error flag is asked too.
static void check_write(int result)
{
    if (!write_failed && (result < 0 || std::ferror(stdout) != 0)) {
        write_failed = true;
        write_errno = errno;
    }
}

// Prints "nanoka: `what`: " and the reason errno gives; returns -1.
static int clock_error(const char *what)
{
    std::fprintf(stderr, "nanoka: %s: %s\n", what, std::strerror(errno));
    return -1;
}

// The local time of day of `now` when split_time() last split it, in
// seconds after midnight.
static int second_of_day;

// Needs `now`. Sets `year`, `month`, `day` and `wday` to its local date and
// returns 0; prints a message and returns -1 if the date cannot be had.
static int split_time()
{
    const std::tm *local = std::localtime(&now);
    // A year past INT_MAX cannot be held in `year`.
    if (local != nullptr && local->tm_year > INT_MAX - TM_YEAR_BASE) {
        local = nullptr;
        errno = EOVERFLOW;
    }
    if (local == nullptr)
        return clock_error("cannot convert the clock to local time");
    year = local->tm_year + TM_YEAR_BASE;
    month = local->tm_mon + 1;
    day = local->tm_mday;
    wday = local->tm_wday;
    second_of_day = (local->tm_hour * SECONDS_PER_HOUR) + (local->tm_min * SECONDS_PER_MINUTE) + local->tm_sec;
    return 0;
}

#ifdef NANOKA_ALMANAC
// Whether the command line gave the first date, in `year`, `month`, `day`.
static bool date_given;
// Whether the days go on by the calendar rather than the clock: for a date
// on the command line where the platform's clock cannot hold the week
// (before 1970 or after 3000 on Windows, past 2038 with a 32-bit time_t).
static bool by_calendar;
#endif

// Needs `now`. Moves it on by one day and splits it as split_time() does;
// an instant past what time_t holds fails the same way, with `now` left as
// it was.
static int next_day()
{
#ifdef NANOKA_ALMANAC
    if (date_given && !by_calendar) {
        const bool fits = now <= std::numeric_limits<std::time_t>::max() - SECONDS_PER_DAY;
        const std::time_t next = fits ? now + SECONDS_PER_DAY : now;
        by_calendar = !fits || std::localtime(&next) == nullptr;
    }
    if (by_calendar) {
        wday = (wday + 1) % DAYS_PER_WEEK;
        const civil next = next_date({year, month, day});
        year = next.year;
        month = next.month;
        day = next.day;
        return 0;
    }
#endif
    if (now > std::numeric_limits<std::time_t>::max() - SECONDS_PER_DAY) {
        errno = EOVERFLOW;
        return clock_error("cannot convert the clock to local time");
    }
    now += SECONDS_PER_DAY;
    return split_time();
}

// Needs `year`, `month` and `day`. Sets `now` to local noon of that date
// and returns true, or returns false when the platform cannot find it.
static bool find_noon()
{
    std::tm noon{};
    noon.tm_year = year - TM_YEAR_BASE;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = START_HOUR;
    noon.tm_isdst = -1;
    // -1 is also a real instant (local noon at 23:59:59 UTC on 1969-12-31,
    // in a zone 11:59:59 behind UTC): a success is told by mktime filling in
    // tm_wday, which a failure leaves as it was.
    noon.tm_wday = -1;
    now = std::mktime(&noon);
    return now != static_cast<std::time_t>(-1) || noon.tm_wday >= 0;
}

// Sets `now` to local noon of today and the Gregorian fields to today's date;
// returns 0, or prints a message and returns -1 when the clock fails.
static int read_clock()
{
    now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return clock_error("cannot read the clock");
    if (split_time() != 0)
        return -1;
    // Noon is most often the clock moved to 12:00 of its own reading, which
    // a look at the local time there confirms at less cost than mktime;
    // where the clocks change before noon, or time_t cannot hold it, mktime
    // finds it.
    const std::time_t to_noon = START_HOUR * SECONDS_PER_HOUR - second_of_day;
    const bool fits = to_noon >= 0 ? now <= std::numeric_limits<std::time_t>::max() - to_noon
                                   : now >= std::numeric_limits<std::time_t>::min() - to_noon;
    if (fits) {
        const std::time_t noon = now + to_noon;
        const std::tm *local = std::localtime(&noon);
        if (local != nullptr && local->tm_mday == day && local->tm_hour == START_HOUR && local->tm_min == 0 &&
            local->tm_sec == 0) {
            now = noon;
            return 0;
        }
    }
    return find_noon() ? 0 : clock_error("cannot find local noon of today");
}

#ifdef NANOKA_ALMANAC
// The marks of one day with a space between each, at most one of each kind.
constexpr std::size_t MARKS_SIZE = 2 * MOON_SLOT + TERM_SLOT + HOLIDAY_SLOT;

// Needs the end of the marks so far in a buffer of MARKS_SIZE and a label.
// Appends the label, after a space unless it is the first, and returns the
// new end.
static char *append_mark(char *end, const char *start, const char *label)
{
    if (end != start)
        *end++ = ' ';
    while (*label != '\0')
        *end++ = *label++;
    return end;
}

// Needs the old-calendar fields set by to_lunar(). Prints the day's marks
// as one piece: the new moon, the full moon, the solar term and the
// holiday, each a word with one space before the next.
static void print_marks()
{
    to_almanac();
    char marks[MARKS_SIZE];
    char *end = marks;
    if (moon_mark() == MOON_NEW)
        end = append_mark(end, marks, moon_labels[MOON_NEW]);
    if (full_moon != 0)
        end = append_mark(end, marks, moon_labels[MOON_FULL]);
    if (solar_term != NO_TERM)
        end = append_mark(end, marks, term_labels[solar_term]);
    if (holiday != NO_HOLIDAY)
        end = append_mark(end, marks, holiday_labels[holiday]);
    *end = '\0';
    check_write(std::printf("%s", marks));
}
#endif

// Sets `now` to local noon of the first day to list, and the Gregorian
// fields to its date; returns 0, or -1 after a message.
static int start_week()
{
#ifdef NANOKA_ALMANAC
    if (date_given) {
        // The local date of that noon, and its weekday, are what the clock
        // would give on the day.
        if (find_noon())
            return split_time();
        by_calendar = true;
        wday = weekday(year, month, day);
        return 0;
    }
#endif
    return read_clock();
}

// Prints the seven lines. Returns the exit status: EXIT_FAILURE when the
// clock fails, after the lines it could print in full.
static int show_week()
{
    // start_week() leaves the fields at the first day's date, so each pass
    // steps to the next day's instant only once its own line is printed,
    // and the last pass computes none.
    if (start_week() != 0)
        return EXIT_FAILURE;
    for (int i = 0; i < LIST_DAYS; ++i) {
        check_write(std::printf("%4d/%02d/%02d(%s) ", year, month, day, weekday_labels[wday]));
        if (year >= LUNAR_FIRST_YEAR && year <= LUNAR_LAST_YEAR) {
            to_lunar();
            check_write(std::printf("- " KYUREKI_LABEL "%s%02d/%02d(%s) ", leap_labels[leap], lunar_month,
                                    lunar_day, rokuyo_labels[rokuyo]));
#ifdef NANOKA_ALMANAC
            print_marks();
#else
            check_write(std::printf("%s", moon_labels[moon_mark()]));
#endif
        }
        check_write(std::printf("\n"));
        if (i + 1 < LIST_DAYS && next_day() != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// Flushes and closes standard output. Returns `status`, or EXIT_FAILURE
// after a message on standard error when any write to it failed.
static int close_stdout(int status)
{
    check_write(std::fflush(stdout));
    // With every write and the flush done, EBADF means that the output was
    // closed before the program started and nothing was written to it: no
    // output was lost.
    if (std::fclose(stdout) != 0 && errno != EBADF && !write_failed) {
        write_failed = true;
        write_errno = errno;
    }
    if (!write_failed)
        return status;
    if (write_errno != 0)
        std::fprintf(stderr, "nanoka: write error: %s\n", std::strerror(write_errno));
    else
        std::fprintf(stderr, "nanoka: write error\n");
    return EXIT_FAILURE;
}

#ifdef NANOKA_ALMANAC
constexpr int FIRST_DATE_YEAR = 1;
constexpr int LAST_DATE_YEAR = 9999;
// More digits than a year of the range has, so that 10000 is read and refused.
constexpr int MAX_YEAR_DIGITS = 5;
constexpr int MAX_MONTH_DIGITS = 2;
constexpr int MAX_DAY_DIGITS = 2;
// Exit status for a command line that cannot be read.
constexpr int EXIT_USAGE = 2;

#ifdef NANOKA_UTF8
#define ENCODING_NAME "UTF-8"
#else
#define ENCODING_NAME "Shift_JIS (code page 932)"
#endif

static const char USAGE[] =
    "usage: nanoka [DATE]\n"
    "       nanoka --help | --version\n"
    "Prints seven days, from today or from DATE, each with the old calendar\n"
    "(kyureki) and its rokuyo, the new and the full moon, the solar terms and\n"
    "the national holidays of Japan.\n"
    "  DATE       YYYY-MM-DD or YYYY/MM/DD, a local date of the years 1 to 9999\n"
    "  --help     print this and exit\n"
    "  --version  print the version and the build, and exit\n";

// Needs the text of a command-line argument. Prints "nanoka: ", what is
// wrong with it (its bytes outside printable ASCII as \xHH, so that no
// argument can drive the terminal) and a pointer to --help, on one line.
static void usage_error(const char *what, const char *argument)
{
    std::fprintf(stderr, "nanoka: %s '", what);
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(argument); *p != '\0'; ++p) {
        if (*p >= ' ' && *p <= '~')
            std::fputc(*p, stderr);
        else
            std::fprintf(stderr, "\\x%02X", static_cast<unsigned>(*p));
    }
    std::fprintf(stderr, "' (see nanoka --help)\n");
}

// Needs a text and where to start in it. Reads 1 to `max_digits` decimal
// digits into `value` and moves `p` past them; returns false when there
// are none or more.
static bool read_number(const char *&p, int max_digits, int &value)
{
    int digits = 0;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        if (++digits > max_digits)
            return false;
        value = value * 10 + (*p++ - '0');
    }
    return digits > 0;
}

// Needs a command-line argument. Sets `year`, `month` and `day` and
// returns true when it is a real date YYYY-MM-DD or YYYY/MM/DD (one
// separator throughout) of the years 1 to 9999; else prints why not.
static bool parse_date(const char *text)
{
    const char *p = text;
    int y, m, d;
    char separator = '\0';
    bool well_formed = read_number(p, MAX_YEAR_DIGITS, y) && (*p == '-' || *p == '/');
    if (well_formed) {
        separator = *p++;
        well_formed = read_number(p, MAX_MONTH_DIGITS, m) && *p++ == separator &&
                      read_number(p, MAX_DAY_DIGITS, d) && *p == '\0';
    }
    if (!well_formed) {
        usage_error("not a date, give YYYY-MM-DD or YYYY/MM/DD:", text);
        return false;
    }
    if (y < FIRST_DATE_YEAR || y > LAST_DATE_YEAR) {
        usage_error("the year must be from 1 to 9999:", text);
        return false;
    }
    if (m < 1 || m > MONTHS_PER_YEAR || d < 1 || d > month_length(y, m)) {
        usage_error("no such day:", text);
        return false;
    }
    year = y;
    month = m;
    day = d;
    return true;
}

// Prints the version and the build on standard output.
static void print_version()
{
    check_write(std::printf("nanoka %s\n", NANOKA_VERSION));
    check_write(std::printf("almanac edition: national holidays, the 24 solar terms, the true full moon\n"));
    check_write(std::printf("old calendar: %d to %d, computed from the Sun and the Moon\n", LUNAR_FIRST_YEAR,
                            LUNAR_LAST_YEAR));
    check_write(std::printf("output: %s\n", ENCODING_NAME));
}

int main(int argc, char **argv)
{
    if (argc > 2) {
        usage_error("one date at most, not also", argv[2]);
        return EXIT_USAGE;
    }
    if (argc == 2) {
        const char *argument = argv[1];
        if (std::strcmp(argument, "--help") == 0) {
            check_write(std::printf("%s", USAGE));
            return close_stdout(EXIT_SUCCESS);
        }
        if (std::strcmp(argument, "--version") == 0) {
            print_version();
            return close_stdout(EXIT_SUCCESS);
        }
        if (argument[0] == '-') {
            usage_error("unknown option", argument);
            return EXIT_USAGE;
        }
        if (!parse_date(argument))
            return EXIT_USAGE;
        date_given = true;
    }
    return close_stdout(show_week());
}
#else
// Without the almanac edition the program takes no arguments and ignores
// any it is given.
int main()
{
    return close_stdout(show_week());
}
#endif
