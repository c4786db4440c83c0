// The days off of government offices and of banks, and the weekdays, by
// the law of each period, from 1989-01-01, when 行政機関の休日に関する法律
// took effect, to 2100-12-31, the holidays' last year; and whether a
// holiday's date is fixed by the law's text, by the equinox the national
// observatory announced in the official gazette, or by our computation.
#ifndef NANOKA_WORKDAYS_H
#define NANOKA_WORKDAYS_H

#include "holidays_prewar.h"

// The three calendars of working days.
enum class workday_calendar : unsigned char {
    weekday, // Saturdays, Sundays and every 休日 off: common practice, no law
    gov,     // 行政機関の休日 (昭和63年法律第91号)
    bank,    // 銀行の休日 (銀行法施行令 第5条第1項)
};

// The first and the last day the calendars answer for.
constexpr int WORKDAYS_FIRST_YEAR = 1989;
constexpr int WORKDAYS_LAST_YEAR = 2100;
constexpr int WORKDAYS_FIRST = holiday_date_key(WORKDAYS_FIRST_YEAR, 1, 1);
constexpr int WORKDAYS_LAST = holiday_date_key(WORKDAYS_LAST_YEAR, 12, 31);

// Needs a date of any year. True when the calendars answer for it: the
// year is looked at first, so that a key is made of the calendars' years
// alone (a year past INT_MAX / 10000 has none).
constexpr bool in_workday_years(int y, int m, int d)
{
    return y >= WORKDAYS_FIRST_YEAR && y <= WORKDAYS_LAST_YEAR && holiday_date_key(y, m, d) >= WORKDAYS_FIRST &&
           holiday_date_key(y, m, d) <= WORKDAYS_LAST;
}

// Needs a calendar, a real date the calendars answer for, its weekday (0 =
// Sunday) and its holiday (holiday_on). True when the date is a day off of
// that calendar.
bool closed_on(workday_calendar calendar, int y, int m, int d, int wday, int holiday);

// The last year whose 春分の日 and 秋分の日 the national observatory's 暦要項
// had announced in the official gazette when this program was built:
// 令和9年 (2027), 暦要項 of 令和9年, 官報 令和8年2月2日 (2026-02-02), announced by
// 内閣府 the same day (reported by livedoor news, 2026-02-02: 「国立天文台は2日、
// 2027年の「春分の日」は3月21日、「秋分の日」は9月23日と公表」). Updated
// each February, with its source here.
constexpr int LAST_GAZETTED_YEAR = 2027;
constexpr char LAST_GAZETTED_SOURCE[] = "官報 2026-02-02, 令和9年暦要項";

// What fixes a holiday's date.
enum holiday_status : unsigned char {
    HOLIDAY_STATUS_NONE = 0, // no holiday
    HOLIDAY_STATUS_LAW,      // the law's text
    HOLIDAY_STATUS_GAZETTED, // an equinox of a year the gazette announced, or a day off that follows from one
    HOLIDAY_STATUS_COMPUTED, // an equinox of a later year, computed, or a day off that follows from one
};

// Needs a real date and its holiday (holiday_on). Returns what fixes its date.
holiday_status holiday_status_of(int y, int m, int d, int holiday);

#endif
