// The holiday on one day, by the law in force on that day. Each day is
// decided on its own: its date and weekday, and for the days off that
// follow from others, a look at the few days around it.
#include "holidays.h"

#include "gregorian.h"
#include "holidays_prewar.h"

namespace {

constexpr int SUNDAY = 0;
constexpr int MONDAY = 1;

// The days on which the laws below took effect (the first, HOLIDAY_LAW,
// in holidays_prewar.h).
constexpr int SUBSTITUTE_LAW = holiday_date_key(1973, 4, 12);
constexpr int BETWEEN_LAW = holiday_date_key(1985, 12, 27);
constexpr int RULES_OF_2007 = holiday_date_key(2007, 1, 1);

// A day as the rules read it.
struct day_ref {
    int year;
    int month;
    int day;
    int wday; // 0 = Sunday .. 6 = Saturday
};

// Needs a real date. Moves it one day back.
void step_back(day_ref &r)
{
    r.wday = (r.wday + DAYS_PER_WEEK - 1) % DAYS_PER_WEEK;
    if (--r.day > 0)
        return;
    if (--r.month == 0) {
        r.month = DECEMBER;
        --r.year;
    }
    r.day = month_length(r.year, r.month);
}

// Needs a real date. Moves it one day on.
void step_forward(day_ref &r)
{
    r.wday = (r.wday + 1) % DAYS_PER_WEEK;
    const civil next = next_date({r.year, r.month, r.day});
    r.year = next.year;
    r.month = next.month;
    r.day = next.day;
}

// Needs a day and its weekday. True when it is the nth Monday of its month.
bool nth_monday(const day_ref &r, int n)
{
    return r.wday == MONDAY && (r.day - 1) / DAYS_PER_WEEK == n - 1;
}

// Needs a real date with its weekday, and the equinox days of its year when
// it falls in March or September. Returns the national holiday (国民の祝日)
// the law in force on that date makes of it, or NO_HOLIDAY.
int national_holiday(const day_ref &r, int march_equinox, int september_equinox)
{
    const int y = r.year;
    const int d = r.day;
    // 昭和23年法律第178号, from 1948-07-20: the first nine national holidays, each kept below unless amended.
    if (holiday_date_key(y, r.month, d) < HOLIDAY_LAW)
        return NO_HOLIDAY;
    switch (r.month) {
    case 1:
        if (d == 1)
            return GANJITSU;
        // 平成10年法律第141号, from 2000-01-01: 成人の日 on the second Monday of January, not on the 15th.
        if (y >= 2000)
            return nth_monday(r, 2) ? SEIJIN_NO_HI : NO_HOLIDAY;
        return d == 15 ? SEIJIN_NO_HI : NO_HOLIDAY;
    case 2:
        // 昭和41年政令第376号 (under 昭和41年法律第86号), from 1966-12-09: 建国記念の日 on 11 February.
        if (d == 11 && y >= 1967)
            return KENKOKU_KINEN_NO_HI;
        // 平成29年法律第63号 附則第10条, from 2019-05-01: 天皇誕生日 on 23 February.
        return d == 23 && y >= 2020 ? TENNO_TANJOBI : NO_HOLIDAY;
    case 3:
        return d == march_equinox ? SHUNBUN_NO_HI : NO_HOLIDAY;
    case 4:
        if (d != 29)
            return NO_HOLIDAY;
        // 平成17年法律第43号, from 2007-01-01: 29 April becomes 昭和の日.
        if (y >= 2007)
            return SHOWA_NO_HI;
        // 平成元年法律第5号, from 1989-02-17: 29 April becomes みどりの日, no longer 天皇誕生日.
        return y >= 1989 ? MIDORI_NO_HI : TENNO_TANJOBI;
    case 5:
        if (d == 3)
            return KENPO_KINENBI;
        if (d == 5)
            return KODOMO_NO_HI;
        // 平成17年法律第43号, from 2007-01-01: みどりの日 moves to 4 May.
        return d == 4 && y >= 2007 ? MIDORI_NO_HI : NO_HOLIDAY;
    case 7:
        // 令和2年法律第68号 (平成27年法律第33号 第32条第2項), from 2020-12-28: in 2021 海の日 on 22 July, スポーツの日 on 23 July.
        if (y == 2021)
            return d == 22 ? UMI_NO_HI : d == 23 ? SPORTS_NO_HI : NO_HOLIDAY;
        // 平成30年法律第55号 (平成27年法律第33号 第32条), from 2018-06-20: in 2020 海の日 on 23 July, スポーツの日 on 24 July.
        if (y == 2020)
            return d == 23 ? UMI_NO_HI : d == 24 ? SPORTS_NO_HI : NO_HOLIDAY;
        // 平成13年法律第59号, from 2003-01-01: 海の日 on the third Monday of July.
        if (y >= 2003)
            return nth_monday(r, 3) ? UMI_NO_HI : NO_HOLIDAY;
        // 平成7年法律第22号, from 1996-01-01: 海の日 on 20 July.
        return d == 20 && y >= 1996 ? UMI_NO_HI : NO_HOLIDAY;
    case 8:
        // 令和2年法律第68号, from 2020-12-28: in 2021 山の日 on 8 August.
        if (y == 2021)
            return d == 8 ? YAMA_NO_HI : NO_HOLIDAY;
        // 平成30年法律第55号, from 2018-06-20: in 2020 山の日 on 10 August.
        if (y == 2020)
            return d == 10 ? YAMA_NO_HI : NO_HOLIDAY;
        // 平成26年法律第43号, from 2016-01-01: 山の日 on 11 August.
        return d == 11 && y >= 2016 ? YAMA_NO_HI : NO_HOLIDAY;
    case 9:
        if (d == september_equinox)
            return SHUBUN_NO_HI;
        // 平成13年法律第59号, from 2003-01-01: 敬老の日 on the third Monday of September.
        if (y >= 2003)
            return nth_monday(r, 3) ? KEIRO_NO_HI : NO_HOLIDAY;
        // 昭和41年法律第86号, from 1966-06-25: 敬老の日 on 15 September.
        return d == 15 && y >= 1966 ? KEIRO_NO_HI : NO_HOLIDAY;
    case 10:
        // The October holiday of 2020 and 2021 was moved to July (above).
        if (y == 2020 || y == 2021)
            return NO_HOLIDAY;
        // 平成30年法律第57号, from 2020-01-01: 体育の日 is renamed スポーツの日.
        if (y >= 2020)
            return nth_monday(r, 2) ? SPORTS_NO_HI : NO_HOLIDAY;
        // 平成10年法律第141号, from 2000-01-01: 体育の日 on the second Monday of October.
        if (y >= 2000)
            return nth_monday(r, 2) ? TAIIKU_NO_HI : NO_HOLIDAY;
        // 昭和41年法律第86号, from 1966-06-25: 体育の日 on 10 October.
        return d == 10 && y >= 1966 ? TAIIKU_NO_HI : NO_HOLIDAY;
    case 11:
        if (d == 3)
            return BUNKA_NO_HI;
        return d == 23 ? KINRO_KANSHA_NO_HI : NO_HOLIDAY;
    case 12:
        // 平成元年法律第5号, from 1989-02-17, to 平成29年法律第63号, from 2019-05-01: 天皇誕生日 on 23 December.
        return d == 23 && y >= 1989 && y <= 2018 ? TENNO_TANJOBI : NO_HOLIDAY;
    default:
        return NO_HOLIDAY;
    }
}

// Needs a real date. Returns the day off a law of its own makes of it, or
// NO_HOLIDAY.
int special_day(int y, int m, int d)
{
    switch (y) {
    case 1959:
        // 昭和34年法律第16号, from 1959-03-17: 10 April 1959, the wedding of the Crown Prince.
        return m == 4 && d == 10 ? AKIHITO_KEKKON_NO_GI : NO_HOLIDAY;
    case 1989:
        // 平成元年法律第4号, from 1989-02-17: 24 February 1989, the state funeral.
        return m == 2 && d == 24 ? TAISO_NO_REI : NO_HOLIDAY;
    case 1990:
        // 平成2年法律第24号, in force before the day: 12 November 1990, the enthronement ceremony.
        return m == 11 && d == 12 ? SOKUIREI_SEIDEN_NO_GI : NO_HOLIDAY;
    case 1993:
        // 平成5年法律第32号, from 1993-04-30: 9 June 1993, the wedding of the Crown Prince.
        return m == 6 && d == 9 ? NARUHITO_KEKKON_NO_GI : NO_HOLIDAY;
    case 2019:
        // 平成30年法律第99号, from 2018-12-14: 1 May 2019, the accession, and 22 October 2019, the enthronement ceremony.
        if (m == 5 && d == 1)
            return SOKUI_NO_HI;
        return m == 10 && d == 22 ? SOKUIREI_SEIDEN_NO_GI : NO_HOLIDAY;
    default:
        return NO_HOLIDAY;
    }
}

// Needs a real date with its weekday. True when the substitute and the
// in-between rules count it as a national holiday.
bool counts_as_national(const day_ref &r, int march_equinox, int september_equinox)
{
    if (national_holiday(r, march_equinox, september_equinox) != NO_HOLIDAY)
        return true;
    // 平成30年法律第99号 附則第2条, from 2018-12-14: its two days count as national holidays for both rules.
    return r.year == 2019 && special_day(r.year, r.month, r.day) != NO_HOLIDAY;
}

// Needs a real date, with its weekday, that is no national holiday itself.
// True when it is the substitute holiday (振替休日) for a Sunday one.
bool substitute_holiday(day_ref r, int march_equinox, int september_equinox)
{
    const int key = holiday_date_key(r.year, r.month, r.day);
    if (key < SUBSTITUTE_LAW)
        return false;
    // 昭和48年法律第10号, from 1973-04-12: the day after a national holiday that falls on a Sunday.
    if (key < RULES_OF_2007) {
        step_back(r);
        return r.wday == SUNDAY && counts_as_national(r, march_equinox, september_equinox);
    }
    // 平成17年法律第43号, from 2007-01-01: the first day after a Sunday national holiday that is not a national holiday.
    // Seven days back hold a Sunday, so the walk back through the holidays ends by then.
    for (int back = 0; back < DAYS_PER_WEEK; ++back) {
        step_back(r);
        if (!counts_as_national(r, march_equinox, september_equinox))
            return false;
        if (r.wday == SUNDAY)
            return true;
    }
    return false;
}

// Needs a real date, with its weekday, that is neither a national holiday
// nor a substitute holiday. True when it is a day off between two national
// holidays (国民の休日).
bool between_holidays(const day_ref &r, int march_equinox, int september_equinox)
{
    const int key = holiday_date_key(r.year, r.month, r.day);
    if (key < BETWEEN_LAW)
        return false;
    // 昭和60年法律第103号, from 1985-12-27: a day between two national holidays, unless a Sunday or a substitute holiday.
    if (key < RULES_OF_2007 && r.wday == SUNDAY)
        return false;
    // 平成17年法律第43号, from 2007-01-01: any day between two national holidays that is not one itself.
    day_ref before = r;
    step_back(before);
    if (!counts_as_national(before, march_equinox, september_equinox))
        return false;
    day_ref after = r;
    step_forward(after);
    return counts_as_national(after, march_equinox, september_equinox);
}

} // namespace

int holiday_on(int y, int m, int d, int march_equinox, int september_equinox)
{
    if (y < HOLIDAY_FIRST_YEAR || y > HOLIDAY_LAST_YEAR || m < 1 || m > MONTHS_PER_YEAR || d < 1 ||
        d > month_length(y, m))
        return NO_HOLIDAY;
    if (holiday_date_key(y, m, d) < HOLIDAY_LAW)
        return prewar_holiday(y, m, d, march_equinox, september_equinox);
    const day_ref r = {y, m, d, weekday(y, m, d)};
    const int national = national_holiday(r, march_equinox, september_equinox);
    if (national != NO_HOLIDAY)
        return national;
    const int special = special_day(y, m, d);
    if (special != NO_HOLIDAY)
        return special;
    // A substitute holiday and a day between two holidays both follow a day
    // that counts as a national holiday: on most days the rules end here.
    day_ref before = r;
    step_back(before);
    if (!counts_as_national(before, march_equinox, september_equinox))
        return NO_HOLIDAY;
    if (substitute_holiday(r, march_equinox, september_equinox))
        return FURIKAE_KYUJITSU;
    if (between_holidays(r, march_equinox, september_equinox))
        return KOKUMIN_NO_KYUJITSU;
    return NO_HOLIDAY;
}

bool is_shukujitsu(int holiday)
{
    switch (holiday) {
    case FURIKAE_KYUJITSU:      // 第3条第2項
    case KOKUMIN_NO_KYUJITSU:   // 第3条第3項
    case AKIHITO_KEKKON_NO_GI:  // 昭和34年法律第16号: 休日とする
    case TAISO_NO_REI:          // 平成元年法律第4号: 休日とする
    case SOKUIREI_SEIDEN_NO_GI: // 平成2年法律第24号, 平成30年法律第99号: 休日とする
    case NARUHITO_KEKKON_NO_GI: // 平成5年法律第32号: 休日とする
    case SOKUI_NO_HI:           // 平成30年法律第99号: 休日とする
    case MEIJI_TENNO_TAISOGI:   // the days off of one year, before 1948
    case SOKUI_NO_REI:
    case DAIJOSAI:
    case DAIKYO_DAIICHI_NICHI:
    case TAISHO_TENNO_TAISOGI:
    case KOTAIJINGU_SENGYO:
        return false;
    default:
        return holiday != NO_HOLIDAY;
    }
}
