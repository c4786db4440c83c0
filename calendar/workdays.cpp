// The days off of offices and banks, each rule at the line that applies it
// with the law's number and article.
#include "workdays.h"

#include "holidays.h"

namespace {

constexpr int SUNDAY = 0;
constexpr int SATURDAY = 6;
constexpr int DAYS_A_WEEK = 7;

// 平成4年法律第28号, in force 1992-05-01 (人事院『年次報告書』平成4年度): every Saturday a 行政機関の休日.
constexpr int EVERY_SATURDAY_GOV = holiday_date_key(1992, 5, 1);
// 銀行法施行令 第5条第1項第3号 as amended in force 1989-02-01 (first such Saturday 1989-02-04): every Saturday.
constexpr int EVERY_SATURDAY_BANK = holiday_date_key(1989, 2, 1);
// 12-31 a bank holiday from the year-end of 1993 (first closed 1993-12-31; before it only 1-2 and 1-3).
constexpr int BANK_NEW_YEARS_EVE_FROM = 1993;

// Needs a day of the month. Returns which of its weekday it is in the month, 1 to 5.
constexpr int nth_of_month(int d)
{
    return (d - 1) / DAYS_A_WEEK + 1;
}

bool gov_closed(int y, int m, int d, int wday, int holiday)
{
    // 行政機関の休日に関する法律（昭和63年法律第91号）第1条第1項第1号: 日曜日.
    if (wday == SUNDAY)
        return true;
    if (wday == SATURDAY) {
        // 同号 平成4年法律第28号による改正後: 日曜日及び土曜日 (1992-05-01 on).
        if (holiday_date_key(y, m, d) >= EVERY_SATURDAY_GOV)
            return true;
        // 同号 制定時: 毎月の第二土曜日及び第四土曜日 (1989-01-01 to 1992-04-30).
        const int nth = nth_of_month(d);
        if (nth == 2 || nth == 4)
            return true;
    }
    // 同項第2号: 国民の祝日に関する法律に規定する休日 (the 振替休日, the 国民の休日 and
    // the days the laws of their own deem 休日 among them).
    if (holiday != NO_HOLIDAY)
        return true;
    // 同項第3号: 十二月二十九日から翌年の一月三日までの日.
    return (m == 12 && d >= 29) || (m == 1 && d <= 3);
}

bool bank_closed(int y, int m, int d, int wday, int holiday)
{
    // 銀行法（昭和56年法律第59号）第15条第1項: 銀行の休日は、日曜日その他政令で定める日に限る.
    if (wday == SUNDAY)
        return true;
    if (wday == SATURDAY) {
        // 銀行法施行令（昭和57年政令第40号）第5条第1項第3号: 土曜日 (1989-02-01 on).
        if (holiday_date_key(y, m, d) >= EVERY_SATURDAY_BANK)
            return true;
        // The same order before: the second and third Saturdays (1986-08-01 to 1989-01-31; 法政大学大原社会問題
        // 研究所『社会・労働運動大年表』「1989.2.4 この日（土曜）から,金融機関は土曜全休となった」).
        const int nth = nth_of_month(d);
        if (nth == 2 || nth == 3)
            return true;
    }
    // 同項第1号: 国民の祝日に関する法律に規定する休日.
    if (holiday != NO_HOLIDAY)
        return true;
    // 同項第2号: 十二月三十一日から翌年の一月三日までの日; 12-31 from the year-end
    // of 1993 (信越放送『信州あの日あの時』, and bankers' accounts), 1-2 and 1-3 before.
    return (m == 12 && d == 31 && y >= BANK_NEW_YEARS_EVE_FROM) || (m == 1 && d <= 3);
}

} // namespace

bool closed_on(workday_calendar calendar, int y, int m, int d, int wday, int holiday)
{
    switch (calendar) {
    case workday_calendar::gov:
        return gov_closed(y, m, d, wday, holiday);
    case workday_calendar::bank:
        return bank_closed(y, m, d, wday, holiday);
    case workday_calendar::weekday:
        break;
    }
    // Common practice, no law: Saturdays, Sundays and every 休日 of 国民の祝日に関する法律.
    return wday == SUNDAY || wday == SATURDAY || holiday != NO_HOLIDAY;
}

holiday_status holiday_status_of(int y, int m, int d, int holiday)
{
    const holiday_status equinox = y <= LAST_GAZETTED_YEAR ? HOLIDAY_STATUS_GAZETTED : HOLIDAY_STATUS_COMPUTED;
    switch (holiday) {
    case NO_HOLIDAY:
        return HOLIDAY_STATUS_NONE;
    // 国民の祝日に関する法律 第2条: 春分の日 「春分日」, 秋分の日 「秋分日」, whose days the
    // national observatory announces in the 官報 (暦要項) each February for the
    // year after; the 皇霊祭 before 1948 were the same days, announced by the 暦.
    case SHUNBUN_NO_HI:
    case SHUBUN_NO_HI:
    case SHUNKI_KOREISAI:
    case SHUKI_KOREISAI:
        return equinox;
    // 第3条第2項: the 振替休日 after a Sunday 春分の日 (no other holiday of March),
    // or 秋分の日 (22-24 September: the day after is 23-25; that after a
    // Sunday 敬老の日 of 15 September, before 2003, is the 16th).
    case FURIKAE_KYUJITSU:
        return m == 3 || (m == 9 && d >= 23) ? equinox : HOLIDAY_STATUS_LAW;
    // 第3条第3項: a 国民の休日 of September lies between 敬老の日 and 秋分の日.
    case KOKUMIN_NO_KYUJITSU:
        return m == 9 ? equinox : HOLIDAY_STATUS_LAW;
    default:
        return HOLIDAY_STATUS_LAW;
    }
}
