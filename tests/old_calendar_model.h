// The old calendar (旧暦) rebuilt for the tests from tests/meeus.h, by the
// rules the almanac makers apply to it today, none of it from the program
// or its generator:
// - a month begins on the date, in Japan Standard Time, of a new moon;
// - the month holding the date of the winter solstice (冬至) is month 11;
// - between one month 11 and the next lie 12 months, or 13; when 13, the
//   first of them with no principal term (中気) is a leap month and takes
//   the number of the month before it.
// Where an event lies so near midnight that the series cannot tell its
// date, a date whose reading depends on it is left undecided.
#ifndef NANOKA_TESTS_OLD_CALENDAR_MODEL_H
#define NANOKA_TESTS_OLD_CALENDAR_MODEL_H

#include <algorithm>

#include "meeus.h"

namespace old_calendar_model {

// How far from its true instant the series may put an event (seconds):
// its own accuracy and Delta T's.
inline double sun_margin(double jd_ut)
{
    return meeus::SUN_INSTANT_ACCURACY + meeus::delta_t_uncertainty(meeus::decimal_year(jd_ut));
}

inline double moon_margin(double jd_ut)
{
    return meeus::MOON_INSTANT_ACCURACY + meeus::delta_t_uncertainty(meeus::decimal_year(jd_ut));
}

// The dates (Julian Day Numbers, JST) an event may fall on: `lo` and `hi`
// differ only when the event lies within its margin of midnight.
struct day_range {
    long nominal;
    long lo;
    long hi;
};

// Needs an instant (JD, UT) and its margin in seconds.
inline day_range day_range_of(double jd_ut, double margin)
{
    const double days = margin / meeus::SECONDS_PER_DAY;
    return {meeus::jst_day_number(jd_ut), meeus::jst_day_number(jd_ut - days), meeus::jst_day_number(jd_ut + days)};
}

// Needs two ranges. True when "a is on or before b" has one answer for
// every date each may fall on.
inline bool order_known(day_range a, day_range b)
{
    return a.hi <= b.lo || a.lo > b.hi;
}

// Principal terms that the series puts within its margin of midnight in a
// year with a leap month, where the date decides which month is the leap
// one: their dates in the almanac of the National Astronomical Observatory
// of Japan (暦要項), both a quarter of an hour after midnight JST, as the
// DE431 ephemeris also puts them.
struct published_term {
    int year;
    int term; // as meeus::solar_term counts them
    int month, day;
};
constexpr published_term PUBLISHED_TERMS[] = {
    {2012, 9, 5, 21},  // 小満, 60 degrees
    {2017, 13, 7, 23}, // 大暑, 120 degrees
};

// Needs a year and a term 0-23. Returns the dates the term may fall on:
// the series', or a published date where the series cannot settle it.
inline day_range term_day(int year, int term)
{
    const double jd = meeus::solar_term(year, term);
    const day_range days = day_range_of(jd, sun_margin(jd));
    for (const published_term &p : PUBLISHED_TERMS)
        if (p.year == year && p.term == term && days.lo != days.hi) {
            const long published = meeus::day_number(year, p.month, p.day);
            return {published, published, published};
        }
    return days;
}

inline day_range new_moon_day(int lunation)
{
    const double jd = meeus::moon_phase_ut(lunation, meeus::NEW_MOON);
    return day_range_of(jd, moon_margin(jd));
}

// The months from the month 11 of one winter solstice to the next.
struct span {
    static constexpr int MAX_MONTHS = 13;
    int months;                      // 12, or 13 with a leap month
    day_range start[MAX_MONTHS + 1]; // the new moons that begin them, and the next month 11
    int number[MAX_MONTHS];          // 11, 12, 1, ... 10
    bool leap[MAX_MONTHS];
    bool decided; // false when an event near midnight could renumber the months
};

// Needs the date of the winter solstice. Returns the lunation of the month
// holding it, and sets `known` false when a date near midnight leaves that
// in doubt.
inline int month_11_lunation(day_range solstice, bool &known)
{
    int lunation = meeus::lunation_near(static_cast<double>(solstice.nominal));
    while (new_moon_day(lunation).nominal > solstice.nominal)
        --lunation;
    while (new_moon_day(lunation + 1).nominal <= solstice.nominal)
        ++lunation;
    known = known && order_known(new_moon_day(lunation), solstice) &&
            order_known(new_moon_day(lunation + 1), solstice);
    return lunation;
}

// Needs a year from 1872 to 2100. Returns the months from the month 11
// that holds the winter solstice of December of that year.
inline span make_span(int year)
{
    constexpr int SOLSTICE = meeus::TERM_COUNT - 1;
    constexpr int FIRST_MONTH_NUMBER = 11;
    constexpr int MONTHS_PER_YEAR = 12;
    span s{};
    s.decided = true;
    const day_range solstice = term_day(year, SOLSTICE);
    const day_range next_solstice = term_day(year + 1, SOLSTICE);
    const int first = month_11_lunation(solstice, s.decided);
    const int next = month_11_lunation(next_solstice, s.decided);
    // Anything but 12 or 13 lunations would be a fault of the series.
    const int lunations = next - first;
    s.months = std::clamp(lunations, MONTHS_PER_YEAR, span::MAX_MONTHS);
    s.decided = s.decided && s.months == lunations;
    for (int i = 0; i <= s.months; ++i)
        s.start[i] = new_moon_day(first + i);

    int leap_month = -1;
    if (s.months == span::MAX_MONTHS) {
        // The principal terms of the span: the solstice, then 大寒 (the
        // second term of January) to 小雪 (November's), then the solstice.
        constexpr int TERMS = MONTHS_PER_YEAR + 1;
        day_range terms[TERMS];
        terms[0] = solstice;
        for (int m = 1; m < MONTHS_PER_YEAR; ++m)
            terms[m] = term_day(year + 1, 2 * (m - 1) + 1);
        terms[TERMS - 1] = next_solstice;
        for (const day_range &term : terms)
            for (const day_range &start : s.start)
                s.decided = s.decided && order_known(start, term);
        for (int i = 1; i < s.months && leap_month < 0; ++i) {
            const bool has_term = std::any_of(terms, terms + TERMS, [&](day_range term) {
                return s.start[i].nominal <= term.nominal && term.nominal < s.start[i + 1].nominal;
            });
            if (!has_term)
                leap_month = i;
        }
        // Thirteen months with a principal term each cannot happen; were the
        // series to say so, it could not decide the span.
        s.decided = s.decided && leap_month > 0;
    }

    int number = FIRST_MONTH_NUMBER;
    for (int i = 0; i < s.months; ++i) {
        if (i > 0 && i != leap_month)
            number = number % MONTHS_PER_YEAR + 1;
        s.number[i] = number;
        s.leap[i] = i == leap_month;
    }
    return s;
}

// An old-calendar date, or `decided` false when the series cannot tell it.
struct reading {
    int month; // 1-12
    int day;   // 1-30
    bool leap;
    bool decided;
};

// Needs a span and a date (Julian Day Number, JST) within it. Returns its
// old-calendar date.
inline reading read_span(const span &s, long day)
{
    int i = 0;
    while (i + 1 < s.months && s.start[i + 1].nominal <= day)
        ++i;
    const day_range today = {day, day, day};
    const bool decided = s.decided && s.start[i].lo == s.start[i].hi && order_known(s.start[i + 1], today);
    return {s.number[i], static_cast<int>(day - s.start[i].nominal + 1), s.leap[i], decided};
}

// Needs a Gregorian date from 1873 to 2100. Returns its old-calendar date,
// `decided` false when an event near midnight leaves it in doubt.
inline reading old_calendar_date(int year, int month, int day)
{
    const long jdn = meeus::day_number(year, month, day);
    span s = make_span(year);
    if (jdn < s.start[0].nominal)
        s = make_span(year - 1);
    return read_span(s, jdn);
}

} // namespace old_calendar_model

#endif
