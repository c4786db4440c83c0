// Dates for the generator (see dates.h).
#include "dates.h"

#include <libnova/julian_day.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;
// Far beyond any year the generator serves, and well within a 32-bit long.
constexpr double MAX_JD = 1.0e7;

} // namespace

// Needs a JD in UT. Returns the JST day number (days since 1970-01-01).
long jst_day(double jd_ut)
{
    // Never a cast of NaN or of an instant no long holds: the callers check
    // Delta T's years first, so this is a fault of the generator.
    if (!std::isfinite(jd_ut) || std::fabs(jd_ut) > MAX_JD) {
        std::fprintf(stderr, "make_lunar_table: an instant out of range (JD %g)\n", jd_ut);
        std::abort();
    }
    return static_cast<long>(std::floor(jd_ut - JD_UNIX_EPOCH + JST_OFFSET_DAYS));
}

// Needs a JD in UT. Returns the seconds after JST midnight of its JST date.
double jst_seconds(double jd_ut)
{
    const double x = jd_ut - JD_UNIX_EPOCH + JST_OFFSET_DAYS;
    return (x - std::floor(x)) * SECONDS_PER_DAY;
}

// Returns the Gregorian date of a day number (days since 1970-01-01).
civil civil_of(long day_number)
{
    ln_date date;
    ln_get_date(JD_UNIX_EPOCH + 0.5 + static_cast<double>(day_number), &date);
    return {date.years, date.months, date.days};
}

// Returns the day number (days since 1970-01-01) of a Gregorian date.
long day_number_of(int y, int m, int d)
{
    ln_date date{y, m, d, 12, 0, 0.0};
    return std::lround(ln_get_julian_day(&date) - JD_UNIX_EPOCH - 0.5);
}

// Returns the number of days of a Gregorian month.
int days_in_month(int y, int m)
{
    const long next = m == 12 ? day_number_of(y + 1, 1, 1) : day_number_of(y, m + 1, 1);
    return static_cast<int>(next - day_number_of(y, m, 1));
}

// "1873-01-01" for a day number.
std::string date_text(long day_number)
{
    const civil c = civil_of(day_number);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// "23:59:04" for seconds after midnight (cut, not rounded, to the second).
std::string time_text(double seconds)
{
    const long s = std::lround(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// (The format is checked where it is declared, in dates.h.)
void append(std::string &text, const char *format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        const std::size_t end = text.size();
        text.resize(end + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[end], static_cast<std::size_t>(length) + 1, format, again);
        text.resize(end + static_cast<std::size_t>(length));
    }
    va_end(again);
}
