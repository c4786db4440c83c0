// A day's own fields as the command writes them: the old-calendar date as
// the lines and the events write it (旧暦閏04/01), and the fields of the
// forms, date to rokuyo, as one list for the CSV's columns and the JSON's
// keys alike.
#ifndef NANOKA_DAY_FIELDS_H
#define NANOKA_DAY_FIELDS_H

#include "nanoka.hpp"
#include "text.h"
#include "text_out.h"

// Needs a record of a day the old calendar covers. Appends its old date as
// a line writes it: 旧暦, 閏 for a leap month, and MM/DD.
template <std::size_t SIZE>
void add_old_date(text_out<SIZE> &out, const nanoka_day &d, const text_labels &text)
{
    out.add(text.kyureki);
    if (d.old_leap != 0)
        out.add(text.leap);
    out.add_digits(d.old_month, 2);
    out.add('/');
    out.add_digits(d.old_day, 2);
}

// Needs a record and a writer of the forms' fields, whose members take each
// field's name as a literal: date(name, date), name(name, text),
// number(name, value) and none(name), for a field without a value (empty in
// CSV, null in JSON). Gives it the day's own fields, in the forms' order:
// date, weekday, old_month, old_day, leap, rokuyo (the old calendar's none
// outside its years). The one list of them: the CSV's header and rows and
// the JSON's objects are written from it.
template <typename Writer>
void write_day_fields(const nanoka_day &d, Writer &w)
{
    w.date("date", d.date);
    w.name("weekday", nanoka_weekday_name(d.weekday));
    if (d.old_month != 0) {
        w.number("old_month", d.old_month);
        w.number("old_day", d.old_day);
        w.number("leap", d.old_leap);
        w.name("rokuyo", nanoka_rokuyo_name(d.rokuyo));
    } else {
        w.none("old_month");
        w.none("old_day");
        w.none("leap");
        w.none("rokuyo");
    }
}

// The words of a holiday's status in the forms, by NANOKA_HOLIDAY_LAW ..
// (none for 0): what fixes its date.
inline const char *holiday_status_word(int status)
{
    switch (status) {
    case NANOKA_HOLIDAY_LAW:
        return "law";
    case NANOKA_HOLIDAY_GAZETTED:
        return "gazetted";
    case NANOKA_HOLIDAY_COMPUTED:
        return "computed";
    default:
        return nullptr;
    }
}

static_assert(NANOKA_KIND_COUNT > NANOKA_KIND_COLUMNS_1_5, "the fields of 1.6.0 go before a kind's column");

// Needs a record and a writer as write_day_fields takes it, with one more
// member, flag(name, yes), a truth (1 or 0 in CSV, true or false in JSON).
// Gives it the first fields after the kinds': gov_closed and bank_closed
// (none outside the working-day calendars' days).
template <typename Writer>
void write_workday_fields(const nanoka_day &d, Writer &w)
{
    if (d.gov_closed >= 0)
        w.flag("gov_closed", d.gov_closed != 0);
    else
        w.none("gov_closed");
    if (d.bank_closed >= 0)
        w.flag("bank_closed", d.bank_closed != 0);
    else
        w.none("bank_closed");
}

// Room for "HH:MM" and its NUL.
constexpr std::size_t CLOCK_TEXT_SIZE = 6;

// Needs minutes after 00:00, 0 to 1440, and room. Writes them as "HH:MM"
// ("24:00" for 1440, an instant from 23:59:30 on kept on its day, as the
// almanacs print it) and returns the text.
inline const char *clock_text(int minutes, char (&out)[CLOCK_TEXT_SIZE])
{
    constexpr int MINUTES_PER_HOUR = 60;
    const int h = minutes / MINUTES_PER_HOUR;
    const int m = minutes % MINUTES_PER_HOUR;
    out[0] = static_cast<char>('0' + h / 10);
    out[1] = static_cast<char>('0' + h % 10);
    out[2] = ':';
    out[3] = static_cast<char>('0' + m / 10);
    out[4] = static_cast<char>('0' + m % 10);
    out[5] = '\0';
    return out;
}

// Needs a record and a writer as write_day_fields takes. Gives it the hour
// of the day's events, after the kinds' fields: term_time (its solar term's
// or 雑節's instant) and moon_time (its principal phase's), "HH:MM" JST or
// none.
template <typename Writer>
void write_time_fields(const nanoka_day &d, Writer &w)
{
    char text[CLOCK_TEXT_SIZE];
    if (d.term_time >= 0)
        w.name("term_time", clock_text(d.term_time, text));
    else
        w.none("term_time");
    if (d.moon_time >= 0)
        w.name("moon_time", clock_text(d.moon_time, text));
    else
        w.none("moon_time");
}

// Needs a record and a writer as write_day_fields takes. Gives it
// holiday_status, the last of the fields every row carries: law, gazetted
// or computed, none on a day without a holiday.
template <typename Writer>
void write_status_fields(const nanoka_day &d, Writer &w)
{
    const char *status = holiday_status_word(d.holiday_status);
    if (status != nullptr)
        w.name("holiday_status", status);
    else
        w.none("holiday_status");
}

#endif
