// nanoka: today and the six days that follow, with the old calendar.
//
// Every line is the local date of an instant 86,400 seconds after the one
// before. The first instant is local noon of today, so that a clock change
// never lands a step on the wrong side of midnight.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "calendar.h"

constexpr int LIST_DAYS = 7;
constexpr std::time_t SECONDS_PER_DAY = 86400;
constexpr int START_HOUR = 12;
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
    return 0;
}

// Needs `now`. Moves it on by one day and splits it as split_time() does;
// an instant past what time_t holds fails the same way, with `now` left as
// it was.
static int next_day()
{
    if (now > std::numeric_limits<std::time_t>::max() - SECONDS_PER_DAY) {
        errno = EOVERFLOW;
        return clock_error("cannot convert the clock to local time");
    }
    now += SECONDS_PER_DAY;
    return split_time();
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
    if (now == static_cast<std::time_t>(-1) && noon.tm_wday < 0)
        return clock_error("cannot find local noon of today");
    return 0;
}

// Prints the seven lines. Returns the exit status: EXIT_FAILURE when the
// clock fails, after the lines it could print in full.
static int show_week()
{
    // read_clock() leaves the fields at today's date, so each pass steps to
    // the next day's instant only once its own line is printed, and the last
    // pass computes none.
    if (read_clock() != 0)
        return EXIT_FAILURE;
    for (int i = 0; i < LIST_DAYS; ++i) {
        check_write(std::printf("%4d/%02d/%02d(%s) ", year, month, day, weekday_labels[wday]));
        if (year >= LUNAR_FIRST_YEAR && year <= LUNAR_LAST_YEAR) {
            to_lunar();
            check_write(std::printf("- " KYUREKI_LABEL "%s%02d/%02d(%s) ", leap_labels[leap], lunar_month,
                                    lunar_day, rokuyo_labels[rokuyo]));
            check_write(std::printf("%s", moon_labels[moon_mark()]));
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

int main()
{
    return close_stdout(show_week());
}
