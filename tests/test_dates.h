// Gregorian date arithmetic for the tests, independent of the C library's
// time conversion.
#ifndef NANOKA_TEST_DATES_H
#define NANOKA_TEST_DATES_H

#include <cstdint>
#include <cstdio>
#include <string>

struct civil_date {
    int year;
    int month;
    int day;
};

inline bool operator==(const civil_date &a, const civil_date &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// "1990_06_23", for test names.
inline std::string date_name(civil_date date)
{
    char name[32];
    std::snprintf(name, sizeof name, "%d_%02d_%02d", date.year, date.month, date.day);
    return name;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
inline std::int64_t days_from_civil(civil_date date)
{
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline civil_date civil_from_days(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday.
inline int weekday_of(civil_date date)
{
    const std::int64_t days = days_from_civil(date);
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

#endif
