// kou_check: the days of the 七十二候 (calendar/kou.h) against DE431. For
// every 5-degree point of the Sun's apparent longitude from 1873 to 2100,
// the instant the Swiss Ephemeris (its DE431 files) finds (swe_solcross,
// apparent geocentric longitude of date), brought to UT with the
// generator's ΔT (tools/delta_t.cpp) and to JST (UT + 9 h), against the
// day the program's kou_on() gives the 候 that point begins; an instant
// within BOUND seconds of JST midnight may fall either side.
//
//   kou_check EPHE_DIR BOUND
//
// Prints each point that disagrees, and those within BOUND of midnight,
// and exits with the count of those that disagree beyond it. A
// development tool and a test: the program never links the ephemeris.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "delta_t.h"
#include "kou.h"

#include <swephexp.h>

namespace {

constexpr double JD_OF_DAY_ZERO = 2440587.5; // 1970-01-01 00:00 UT
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double JST_DAYS = 9.0 / 24.0;
constexpr double J2000 = 2451545.0;
constexpr double DAYS_PER_YEAR = 365.25;
constexpr int DEGREES_PER_KOU = 5;
constexpr int FIRST_KOU_LONGITUDE = 285; // 小寒's 初候, kou 0

// Needs a Julian Day in TT. Returns its decimal year, for ΔT.
double year_of(double jd)
{
    return 2000.0 + (jd - J2000) / DAYS_PER_YEAR;
}

} // namespace

int main(int argc, char **argv)
{
    char *end = nullptr;
    const double bound = argc == 3 ? std::strtod(argv[2], &end) : 0.0;
    if (argc != 3 || end == argv[2] || *end != '\0' || !(bound >= 0.0)) {
        std::fprintf(stderr, "usage: kou_check EPHE_DIR BOUND\n");
        return 2;
    }
    swe_set_ephe_path(argv[1]);
    char error[AS_MAXCH] = "";
    int points = 0, near = 0, wrong = 0;
    // From the 末候 of the 冬至 of 1872 (280 degrees), which may begin on
    // 1873-01-01, to the last point of 2100.
    const day_number first_day = days_from_civil(1873, 1, 1);
    const day_number end_day = days_from_civil(2101, 1, 1);
    constexpr double DAYS_BEFORE = 15.0;
    double jd = JD_OF_DAY_ZERO + static_cast<double>(first_day) - DAYS_BEFORE;
    for (int k = KOU_COUNT - 1;; ++k) {
        const int longitude = (FIRST_KOU_LONGITUDE + k * DEGREES_PER_KOU) % 360;
        const double tt = swe_solcross(longitude, jd, SEFLG_SWIEPH, error);
        if (tt < jd) {
            std::fprintf(stderr, "kou_check: %s\n", error);
            return 2;
        }
        const double jst = tt - delta_t(year_of(tt)) / SECONDS_PER_DAY + JST_DAYS;
        const double days = jst - JD_OF_DAY_ZERO;
        const day_number day = static_cast<day_number>(std::floor(days));
        jd = tt + 1.0;
        if (day < first_day)
            continue;
        if (day >= end_day)
            break;
        const double from_midnight = (days - std::floor(days)) * SECONDS_PER_DAY;
        const double nearest_midnight = std::fmin(from_midnight, SECONDS_PER_DAY - from_midnight);
        const civil date = civil_from_days(day);
        const int kou = (k % KOU_COUNT);
        const bool agrees = kou_on(date.year, date.month, date.day) == kou;
        ++points;
        if (nearest_midnight <= bound) {
            ++near;
            std::printf("%04d-%02d-%02d %5.1f s from midnight, %d degrees: %s\n", date.year, date.month, date.day,
                        nearest_midnight, longitude, agrees ? "agrees" : "the other day, within the bound");
        } else if (!agrees) {
            ++wrong;
            std::printf("%04d-%02d-%02d %d degrees: the program's 候 is not %d\n", date.year, date.month, date.day,
                        longitude, kou);
        }
    }
    swe_close();
    std::printf("%d points of 1873-2100, %d within %.1f s of midnight, %d disagree beyond it\n", points, near, bound,
                wrong);
    return wrong;
}
