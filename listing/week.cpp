// nanoka: today and the six days that follow, one line each, with the old
// calendar for the years of the lunar month table. Takes no arguments and
// ignores any it is given.
//
// Each line is the next local date: the walk over local dates gives each
// once, in order, an instant of it (local noon where the day has one) in
// `now`.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "calendar_state.h"
#include "labels.h" // listing/sjis/ or listing/utf8/, as the build's encoding
#include "local_days.h"
#include "output.h"

constexpr int LIST_DAYS = 7;
constexpr int LEAP_LABEL_COUNT = 2;

// One label for each index of its list, and each slot as wide as its
// longest label with its NUL.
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
static_assert(std::size(weekday_labels) == DAYS_PER_WEEK && fills_slot(weekday_labels), "weekday labels");
static_assert(std::size(rokuyo_labels) == ROKUYO_COUNT && fills_slot(rokuyo_labels), "rokuyo labels");
static_assert(std::size(leap_labels) == LEAP_LABEL_COUNT && fills_slot(leap_labels), "leap labels");
static_assert(std::size(moon_labels) == MOON_COUNT && fills_slot(moon_labels), "moon labels");

// The walk over local dates behind `now` and the Gregorian fields.
static local_day walk;

// Needs `walk` at a local date. Sets `now`, `year`, `month`, `day` and
// `wday` from it.
static void split_time()
{
    now = walk.instant;
    year = walk.date.year;
    month = walk.date.month;
    day = walk.date.day;
    wday = walk.wday;
}

// Sets the walk and the Gregorian fields to today, from the clock; returns
// 0, or prints a message and returns -1 when the clock fails.
static int read_clock()
{
    if (local_today(walk) != 0)
        return -1;
    split_time();
    return 0;
}

// Prints the seven lines. Returns the exit status: EXIT_FAILURE when the
// clock fails, after the lines it could print in full.
static int show_week()
{
    if (read_clock() != 0)
        return EXIT_FAILURE;
    for (int i = 0; i < LIST_DAYS; ++i) {
        check_write(std::printf("%4d/%02d/%02d(%s) ", year, month, day, weekday_labels[wday]));
        if (year >= lunar_years.first && year <= lunar_years.last) {
            to_lunar();
            check_write(std::printf("- " KYUREKI_LABEL "%s%02d/%02d(%s) ", leap_labels[leap], lunar_month,
                                    lunar_day, rokuyo_labels[rokuyo]));
            check_write(std::printf("%s", moon_labels[moon_mark()]));
        }
        check_write(std::printf("\n"));
        // The last pass looks up no further day.
        if (i + 1 < LIST_DAYS) {
            if (next_local_day(walk, false) != 0)
                return EXIT_FAILURE;
            split_time();
        }
    }
    return EXIT_SUCCESS;
}

int main()
{
    return close_stdout(show_week());
}
