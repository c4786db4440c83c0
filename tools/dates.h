// Dates for the generator: JST day numbers (days since 1970-01-01), the
// Gregorian dates they stand for, and the texts the report writes.
// A development tool's code: the program never links it.
#ifndef NANOKA_TOOLS_DATES_H
#define NANOKA_TOOLS_DATES_H

#include <string>

// JD of 1970-01-01 00:00 UT: day numbers count days from that date.
constexpr double JD_UNIX_EPOCH = 2440587.5;
constexpr double JST_OFFSET_DAYS = 9.0 / 24.0;

// Needs a finite JD in UT. Returns the JST day number.
long jst_day(double jd_ut);

// Needs a JD in UT. Returns the seconds after JST midnight of its JST date.
double jst_seconds(double jd_ut);

struct civil {
    int year;
    int month;
    int day;
};

// Returns the Gregorian date of a day number.
civil civil_of(long day_number);

// Returns the day number of a Gregorian date.
long day_number_of(int y, int m, int d);

// Returns the number of days of a Gregorian month.
int days_in_month(int y, int m);

// "1873-01-01" for a day number.
std::string date_text(long day_number);

// "23:59:04" for seconds after midnight (cut, not rounded, to the second).
std::string time_text(double seconds);

// Appends to `text` what printf would print.
__attribute__((format(printf, 2, 3))) void append(std::string &text, const char *format, ...);

#endif
