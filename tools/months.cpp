// The month rules (see months.h).
#include "months.h"

#include <cstdint>
#include <cstdio>

#include "dates.h"

namespace {

// The months between the first and the last new moon: how many principal
// terms each holds, and which hold the winter solstice.
struct month_terms {
    std::vector<int> held;
    std::vector<std::size_t> solstice_months;
};

// Needs the new moons' and the principal terms' dates, in order. Returns
// which month (from one new moon's date to the day before the next's)
// holds each term.
month_terms terms_held(const month_input &input)
{
    const std::vector<long> &moons = input.moon_days;
    month_terms result;
    if (moons.size() < 2)
        return result;
    const std::size_t count = moons.size() - 1; // the last new moon only closes a month
    result.held.assign(count, 0);
    std::size_t i = 0;
    for (std::size_t t = 0; t < input.term_days.size(); ++t) {
        const long day = input.term_days[t];
        if (day < moons[0] || day >= moons[count])
            continue;
        while (moons[i + 1] <= day)
            ++i;
        ++result.held[i];
        if (input.term_numbers[t] == WINTER_SOLSTICE)
            result.solstice_months.push_back(i);
    }
    return result;
}

// Needs the months holding the terms. Returns an empty text when every span
// from one winter-solstice month to the next has 12 or 13 months, else what
// breaks the rule.
std::string span_error(const month_terms &terms, const std::vector<long> &moons)
{
    const std::vector<std::size_t> &s = terms.solstice_months;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const std::size_t months = s[i + 1] - s[i];
        if (months != 12 && months != 13)
            return std::to_string(months) + " months between the winter solstices of " + date_text(moons[s[i]]) +
                   " and " + date_text(moons[s[i + 1]]);
    }
    if (s.size() < 2)
        return "fewer than two winter solstices";
    return {};
}

// Needs the months holding the terms, with spans of 12 or 13 months.
// Returns the numbered months from the first winter-solstice month to the
// last: that month is the 11th; in a span of 13, the first month holding no
// principal term is the leap month and bears the number of the month before.
std::vector<lunar_month> number_months(const month_terms &terms, const std::vector<long> &moons)
{
    const std::vector<std::size_t> &s = terms.solstice_months;
    std::vector<lunar_month> months;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const std::size_t a = s[i];
        const std::size_t b = s[i + 1];
        std::size_t leap_month = b;
        if (b - a == 13) {
            for (std::size_t j = a + 1; j < b && leap_month == b; ++j) {
                if (terms.held[j] == 0)
                    leap_month = j;
            }
        }
        int number = 11;
        for (std::size_t j = a; j < b; ++j) {
            if (j == leap_month) {
                months.push_back({moons[j], number + LEAP_OFFSET});
            } else {
                if (j != a)
                    number = number % 12 + 1;
                months.push_back({moons[j], number});
            }
        }
    }
    months.push_back({moons[s.back()], 11});
    return months;
}


// Needs the readings of one Gregorian month, from its 1st, and whether the
// entry must keep to the format the given table was written in (without
// first_day -1). Returns its entry.
lunar_entry encode(const lunar_reading *r, int length, bool given_format)
{
    auto byte = [](int value) { return static_cast<std::int8_t>(value); };
    std::vector<int> starts;
    for (int d = 2; d <= length; ++d) {
        if (r[d - 1].day == 1)
            starts.push_back(d);
    }
    if (starts.empty())
        return {byte(r[0].month), byte(r[0].day), byte(NO_NEW_MONTH), byte(NO_NEW_MONTH)};
    if (starts.size() == 1)
        return {byte(r[0].month), byte(r[0].day), byte(starts[0]), byte(r[starts[0] - 1].month)};
    // Two months begin after the 1st: the 1st closes a month, one begins on
    // the 2nd and one on starts[1]. The given format can only say that the
    // month closing on the 1st has 30 days.
    const int first_day = given_format ? 0 : r[0].day - LONG_MONTH_DAYS;
    return {byte(r[1].month), byte(first_day), byte(starts[1]), byte(r[starts[1] - 1].month)};
}

} // namespace

// Needs the events. Returns what the month rules read of them.
month_input input_of(const event_lists &events)
{
    month_input input;
    for (const event &e : events.new_moons)
        input.moon_days.push_back(e.day);
    for (const event &e : events.terms) {
        if (e.term % 2 == 0) {
            input.term_days.push_back(e.day);
            input.term_numbers.push_back(e.term);
        }
    }
    return input;
}

// Needs an input. Returns its numbered months, or the rule it breaks.
numbering months_of(const month_input &input)
{
    const month_terms terms = terms_held(input);
    numbering result;
    result.error = span_error(terms, input.moon_days);
    if (result.error.empty())
        result.months = number_months(terms, input.moon_days);
    return result;
}

// Same month (leap included) and same day.
bool operator==(lunar_reading a, lunar_reading b)
{
    return a.month == b.month && a.day == b.day;
}

// Needs numbered months. Returns the reading of every day of [first, last],
// or an empty list when the months do not cover them.
std::vector<lunar_reading> read_days(const std::vector<lunar_month> &months, long first, long last)
{
    if (months.empty() || months.front().start > first || months.back().start <= last)
        return {};
    std::vector<lunar_reading> days;
    std::size_t i = 0;
    for (long n = first; n <= last; ++n) {
        while (i + 1 < months.size() && months[i + 1].start <= n)
            ++i;
        days.push_back({months[i].code, static_cast<int>(n - months[i].start + 1)});
    }
    return days;
}

// "閏06/30" (in UTF-8) or "07/01" for a reading.
std::string reading_text(lunar_reading r)
{
    char text[24];
    std::snprintf(text, sizeof text, "%s%02d/%02d", r.month > LEAP_OFFSET ? "\xE9\x96\x8F" : "",
                  r.month > LEAP_OFFSET ? r.month - LEAP_OFFSET : r.month, r.day);
    return text;
}

// Needs the readings from the 1st of `first_year` to the end of `last_year`.
// Returns the entries, or an empty list after naming every month whose
// entry would be misread.
std::vector<lunar_entry> make_entries(const std::vector<lunar_reading> &days, int first_year, int last_year,
                                      bool given_format)
{
    std::vector<lunar_entry> entries;
    bool misread = false;
    std::size_t offset = 0;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = days_in_month(y, m);
            const lunar_entry e = encode(&days[offset], length, given_format);
            for (int d = 1; d <= length; ++d) {
                const lunar_reading got = read_entry(e, d);
                const lunar_reading want = days[offset + static_cast<std::size_t>(d - 1)];
                if (!(got == want)) {
                    std::fprintf(stderr,
                                 "make_lunar_table: %04d-%02d cannot be expressed: entry {%d,%d,%d,%d} reads day %d "
                                 "as %s, not %s\n",
                                 y, m, e.first_month, e.first_day, e.start_day, e.next_month, d,
                                 reading_text(got).c_str(), reading_text(want).c_str());
                    misread = true;
                    break;
                }
            }
            entries.push_back(e);
            offset += static_cast<std::size_t>(length);
        }
    }
    if (misread)
        return {};
    return entries;
}
