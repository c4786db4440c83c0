// make_lunar_table: computes the old-calendar table from the apparent
// geocentric longitudes of the Sun and the Moon, proves it day by day, and
// writes it as a C++ source file in the form of calendar/lunar_table.cpp.
//
//   make_lunar_table [--years FIRST LAST] OUTPUT.cpp
//   make_lunar_table [--years FIRST LAST] --events
//   make_lunar_table --given-format [--years FIRST LAST] OUTPUT.cpp
//
// It also prints, on standard output, the dates whose reading could change
// within the estimated error of the computation; with --events it prints
// the new moons and principal terms instead. It is a development tool:
// the program never links it, and building the program never runs it.
//
// Method:
// - Sun: Earth's heliocentric VSOP87 position (libnova), turned round;
//   Moon: ELP 2000-82B geocentric position (libnova). libnova gives both on
//   the ecliptic and equinox of J2000; both are precessed here to the
//   equinox of date and given the nutation in longitude; the Sun also gets
//   the annual aberration. ELP's Moon already includes its light time.
// - New moons: apparent longitudes equal; principal terms: the Sun's
//   apparent longitude a multiple of 30 degrees. Each is bracketed by a
//   periodic-term estimate and refined by secant steps to under 0.01 s.
// - Dynamical time to UT with the Espenak-Meeus polynomials for Delta T,
//   then UT+9 h (Japan Standard Time) for every year, the years before
//   Japan had a standard time (1873-1887) included.
// - The month rules compare JST calendar dates only, never instants.
#include <libnova/earth.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
constexpr double ARCSEC = DEG / 3600.0;
constexpr double J2000 = 2451545.0;
constexpr double DAYS_PER_CENTURY = 36525.0;
constexpr double SECONDS_PER_DAY = 86400.0;
// JD of 1970-01-01 00:00 UT: day numbers below count days from that date.
constexpr double JD_UNIX_EPOCH = 2440587.5;
constexpr double JST_OFFSET_DAYS = 9.0 / 24.0;
constexpr double MEAN_LUNATION = 29.530588861;
constexpr double MEAN_SOLAR_RATE = 360.0 / 365.2422; // degrees per day
constexpr double ABERRATION = 20.4898;               // arcseconds at 1 AU
constexpr double SOLVE_TOLERANCE = 1e-7;              // days (0.009 s)
constexpr int LEAP_OFFSET = 12;
constexpr int NO_NEW_MONTH = 99;
constexpr int WINTER_SOLSTICE = 9; // principal term index: 270 degrees / 30

// The default years of the table: from the first day of the Gregorian
// calendar in Japan to the end of 2100.
constexpr int DEFAULT_FIRST_YEAR = 1873;
constexpr int DEFAULT_LAST_YEAR = 2100;
// The year up to which Delta T is measured rather than predicted.
constexpr int DELTA_T_KNOWN_UNTIL = 2026;

// Returns an angle in degrees brought to -180 (included) to 180.
double wrap180(double deg)
{
    double x = std::fmod(deg, 360.0);
    if (x >= 180.0)
        x -= 360.0;
    if (x < -180.0)
        x += 360.0;
    return x;
}

// Needs a decimal year from 1860 to 2150. Returns TT - UT in seconds, by
// the Espenak-Meeus polynomials (Five Millennium Canon of Solar Eclipses,
// NASA/TP-2006-214141).
double delta_t(double y)
{
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * t * t * t * t +
               t * t * t * t * t / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

// Returns the year, with its fraction, of a Julian Day.
double decimal_year(double jd)
{
    return 2000.0 + (jd - J2000) / 365.25;
}

// Needs a Julian Day in TT. Returns it in UT.
double tt_to_ut(double jde)
{
    return jde - delta_t(decimal_year(jde)) / SECONDS_PER_DAY;
}

// Needs ecliptic longitude and latitude (radians) on the mean ecliptic and
// equinox of J2000. Returns the longitude (degrees) on the mean ecliptic and
// equinox of `jde`, by the rigorous IAU 1976 formulae (Meeus, Astronomical
// Algorithms, 2nd ed., eq. 21.5 and 21.7, starting epoch J2000).
double precess_longitude(double lng, double lat, double jde)
{
    const double t = (jde - J2000) / DAYS_PER_CENTURY;
    const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * ARCSEC;
    const double big_pi = 174.876384 * DEG - (869.8089 * t - 0.03536 * t * t) * ARCSEC;
    const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * ARCSEC;
    const double a = std::cos(eta) * std::cos(lat) * std::sin(big_pi - lng) - std::sin(eta) * std::sin(lat);
    const double b = std::cos(lat) * std::cos(big_pi - lng);
    return (p + big_pi - std::atan2(a, b)) / DEG;
}

// Needs `jde` in TT. Returns the Sun's apparent geocentric longitude of date
// in degrees.
double sun_longitude(double jde)
{
    ln_helio_posn earth;
    ln_get_earth_helio_coords(jde, &earth);
    ln_nutation nutation;
    ln_get_nutation(jde, &nutation);
    const double lng = precess_longitude((earth.L + 180.0) * DEG, -earth.B * DEG, jde);
    return lng + nutation.longitude - ABERRATION / earth.R / 3600.0;
}

// Needs `jde` in TT. Returns the Moon's apparent longitude minus the Sun's,
// in degrees from -180 to 180. The nutation is common to both and left out.
double moon_minus_sun(double jde)
{
    ln_rect_posn moon;
    ln_get_lunar_geo_posn(jde, &moon, 0);
    const double lng = std::atan2(moon.Y, moon.X);
    const double lat = std::atan2(moon.Z, std::hypot(moon.X, moon.Y));
    ln_helio_posn earth;
    ln_get_earth_helio_coords(jde, &earth);
    const double sun = precess_longitude((earth.L + 180.0) * DEG, -earth.B * DEG, jde) - ABERRATION / earth.R / 3600.0;
    return wrap180(precess_longitude(lng, lat, jde) - sun);
}

// Needs a function of time that crosses zero near `guess` with slope about
// `rate` per day. Returns the root in TT, by secant steps.
template <class F> double solve(F f, double guess, double rate)
{
    double t0 = guess;
    double f0 = f(t0);
    double t1 = t0 - f0 / rate;
    for (int i = 0; i < 50; ++i) {
        const double f1 = f(t1);
        if (f1 == f0)
            return t1;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::fabs(t1 - t0) < SOLVE_TOLERANCE)
            return t1;
    }
    std::fprintf(stderr, "make_lunar_table: no convergence near JD %.5f\n", guess);
    std::exit(EXIT_FAILURE);
}

// Returns an estimate (TT, good to minutes) of new moon number k, counted
// from the one of 2000-01-06, from the mean lunation and the largest
// periodic terms (Meeus, Astronomical Algorithms, ch. 49).
double new_moon_estimate(int k)
{
    const double kk = k;
    const double t = kk / 1236.85;
    const double e = 1 - 0.002516 * t;
    const double sun_anomaly = (2.5534 + 29.10535670 * kk) * DEG;
    const double moon_anomaly = (201.5643 + 385.81693528 * kk) * DEG;
    const double latitude_arg = (160.7108 + 390.67050284 * kk) * DEG;
    return 2451550.09766 + MEAN_LUNATION * kk - 0.40720 * std::sin(moon_anomaly) +
           0.17241 * e * std::sin(sun_anomaly) + 0.01608 * std::sin(2 * moon_anomaly) +
           0.01039 * std::sin(2 * latitude_arg) + 0.00739 * e * std::sin(moon_anomaly - sun_anomaly) -
           0.00514 * e * std::sin(moon_anomaly + sun_anomaly);
}

// Needs a JD in UT. Returns the JST day number (days since 1970-01-01).
long jst_day(double jd_ut)
{
    return static_cast<long>(std::floor(jd_ut - JD_UNIX_EPOCH + JST_OFFSET_DAYS));
}

// Needs a JD in UT. Returns the seconds after JST midnight of its JST date.
double jst_seconds(double jd_ut)
{
    const double x = jd_ut - JD_UNIX_EPOCH + JST_OFFSET_DAYS;
    return (x - std::floor(x)) * SECONDS_PER_DAY;
}

struct civil {
    int year;
    int month;
    int day;
};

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

// One astronomical event: its instant (UT) and JST date.
struct event {
    double jd_ut;
    long day;
    int term; // principal term index (longitude / 30), or -1 for a new moon
};

std::vector<event> new_moons;
std::vector<event> terms;

// Needs the day numbers to cover. Fills `new_moons` and `terms` with every
// event from a winter solstice before `first` to a month after `last`.
void find_events(long first, long last)
{
    const double jd_first = JD_UNIX_EPOCH + static_cast<double>(first) - 400;
    const double jd_last = JD_UNIX_EPOCH + static_cast<double>(last) + 400;
    for (int k = static_cast<int>(std::floor((jd_first - 2451550.09766) / MEAN_LUNATION));; ++k) {
        const double guess = new_moon_estimate(k);
        if (guess > jd_last)
            break;
        const double jde = solve(moon_minus_sun, guess, 360.0 / MEAN_LUNATION - MEAN_SOLAR_RATE);
        const double ut = tt_to_ut(jde);
        new_moons.push_back({ut, jst_day(ut), -1});
    }
    // The Sun's longitude at jd_first, roughly, then each multiple of 30.
    double jde = jd_first;
    double target = std::ceil(std::fmod(sun_longitude(jde) + 360.0, 360.0) / 30.0) * 30.0;
    while (jde < jd_last) {
        const double angle = std::fmod(target, 360.0);
        const double guess = jde + std::fmod(angle - sun_longitude(jde) + 720.0, 360.0) / MEAN_SOLAR_RATE;
        jde = solve([angle](double t) { return wrap180(sun_longitude(t) - angle); }, guess, MEAN_SOLAR_RATE);
        const double ut = tt_to_ut(jde);
        terms.push_back({ut, jst_day(ut), static_cast<int>(angle / 30.0 + 0.5) % 12});
        target += 30.0;
        jde += 1.0;
    }
}

// A lunar month: its first day and its number (plus LEAP_OFFSET if leap).
struct lunar_month {
    long start;
    int code;
};

// Needs the JST dates of the new moons and of the principal terms (with their
// index). Returns the numbered lunar months from the first winter-solstice
// month on, or an empty list with a message when the events break the rules.
std::vector<lunar_month> number_months(const std::vector<long> &moon_days, const std::vector<event> &term_list)
{
    // Which month holds each term: the last one beginning on or before it.
    const std::size_t count = moon_days.size() - 1; // the last new moon only closes a month
    std::vector<int> held(count, 0);
    std::vector<std::size_t> solstice_months;
    std::size_t i = 0;
    for (const event &t : term_list) {
        if (t.day < moon_days[0] || t.day >= moon_days[count])
            continue;
        while (moon_days[i + 1] <= t.day)
            ++i;
        ++held[i];
        if (t.term == WINTER_SOLSTICE)
            solstice_months.push_back(i);
    }
    std::vector<lunar_month> months;
    for (std::size_t s = 0; s + 1 < solstice_months.size(); ++s) {
        const std::size_t a = solstice_months[s];
        const std::size_t b = solstice_months[s + 1];
        std::size_t leap_month = b;
        if (b - a == 13) {
            for (std::size_t j = a + 1; j < b && leap_month == b; ++j) {
                if (held[j] == 0)
                    leap_month = j;
            }
        } else if (b - a != 12) {
            std::fprintf(stderr, "make_lunar_table: %zu months between the winter solstices of %s and %s\n", b - a,
                         date_text(moon_days[a]).c_str(), date_text(moon_days[b]).c_str());
            return {};
        }
        int number = 11;
        for (std::size_t j = a; j < b; ++j) {
            if (j == leap_month) {
                months.push_back({moon_days[j], number + LEAP_OFFSET});
            } else {
                if (j != a)
                    number = number % 12 + 1;
                months.push_back({moon_days[j], number});
            }
        }
    }
    if (!solstice_months.empty())
        months.push_back({moon_days[solstice_months.back()], 11});
    return months;
}

// The old-calendar reading of one day: month code (leap plus LEAP_OFFSET)
// and day of the lunar month.
struct reading {
    int code;
    int day;
};

// Same month (leap included) and same day.
bool operator==(reading a, reading b)
{
    return a.code == b.code && a.day == b.day;
}

// Needs months covering [first, last]. Returns the reading of every day.
std::vector<reading> read_days(const std::vector<lunar_month> &months, long first, long last)
{
    std::vector<reading> days;
    std::size_t i = 0;
    for (long n = first; n <= last; ++n) {
        while (i + 1 < months.size() && months[i + 1].start <= n)
            ++i;
        days.push_back({months[i].code, static_cast<int>(n - months[i].start + 1)});
    }
    return days;
}

struct entry {
    int first_month;
    int first_day;
    int start_day;
    int next_month;
};

// Set by --given-format: read entries as to_lunar() did before first_day
// -1 existed, to show that the check below refuses such a table.
bool given_format = false;

// Reads day `d` of a Gregorian month from its entry, by the rules of
// to_lunar() in calendar/lunar.cpp (which must stay the same as these).
reading decode(const entry &e, int d)
{
    if (d >= e.start_day)
        return {e.next_month, d - e.start_day + 1};
    if (given_format) {
        if (e.first_day == 0 && d == 1)
            return {e.first_month - 1, 30};
        return {e.first_month, d + e.first_day - 1};
    }
    if (e.first_day <= 0) {
        // The 1st closes the month before first_month: day 30 (first_day 0)
        // or day 29 (first_day -1); first_month begins on the 2nd.
        if (d == 1)
            return {e.first_month - 1, 30 + e.first_day};
        return {e.first_month, d - 1};
    }
    return {e.first_month, d + e.first_day - 1};
}

// Needs the readings of one Gregorian month, from its 1st. Returns its entry.
entry encode(const reading *r, int length)
{
    std::vector<int> starts;
    for (int d = 2; d <= length; ++d) {
        if (r[d - 1].day == 1)
            starts.push_back(d);
    }
    if (starts.empty())
        return {r[0].code, r[0].day, NO_NEW_MONTH, NO_NEW_MONTH};
    if (starts.size() == 1)
        return {r[0].code, r[0].day, starts[0], r[starts[0] - 1].code};
    // Two months begin after the 1st: the 1st closes a month, one begins on
    // the 2nd and one on starts[1].
    return {r[1].code, r[0].day - 30, starts[1], r[starts[1] - 1].code};
}

// Returns the number of days of a Gregorian month.
int days_in_month(int y, int m)
{
    const long next = m == 12 ? day_number_of(y + 1, 1, 1) : day_number_of(y, m + 1, 1);
    return static_cast<int>(next - day_number_of(y, m, 1));
}

// "閏06/30" (in UTF-8) or "07/01" for a reading.
std::string reading_text(reading r)
{
    char text[24];
    std::snprintf(text, sizeof text, "%s%02d/%02d", r.code > LEAP_OFFSET ? "\xE9\x96\x8F" : "",
                  r.code > LEAP_OFFSET ? r.code - LEAP_OFFSET : r.code, r.day);
    return text;
}

// Needs the readings from the 1st of `first_year` to the end of `last_year`.
// Returns the entries, or an empty list after naming every month whose
// entry would be misread.
std::vector<entry> make_entries(const std::vector<reading> &days, int first_year, int last_year)
{
    std::vector<entry> entries;
    bool misread = false;
    std::size_t offset = 0;
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = days_in_month(y, m);
            const entry e = encode(&days[offset], length);
            for (int d = 1; d <= length; ++d) {
                const reading got = decode(e, d);
                const reading want = days[offset + static_cast<std::size_t>(d - 1)];
                if (!(got == want)) {
                    std::fprintf(stderr, "make_lunar_table: %04d-%02d cannot be expressed: entry {%d,%d,%d,%d} reads day %d as %s, not %s\n",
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

// Needs one entry per month of the years. Writes the table source to `path`
// in the form of calendar/lunar_table.cpp; returns false after a message if
// the file cannot be written.
bool write_table(const char *path, const std::vector<entry> &entries, int first_year, int last_year)
{
    std::FILE *out = std::fopen(path, "w");
    if (out == nullptr) {
        std::fprintf(stderr, "make_lunar_table: %s: %s\n", path, std::strerror(errno));
        return false;
    }
    std::fprintf(out,
                 "// The old calendar, one entry per Gregorian month from January %d to\n"
                 "// December %d, computed from the Sun and the Moon by\n"
                 "// tools/make_lunar_table.cpp: change that and run it, not this file.\n"
                 "// Each entry is {first_month, first_day, start_day, next_month}; leap\n"
                 "// months are 13-24 and 99 means no lunar month begins after the 1st (see\n"
                 "// calendar.h).\n"
                 "#include \"calendar.h\"\n"
                 "\n"
                 "static_assert(sizeof(lunar_entry) == 4, \"an entry is four bytes\");\n"
                 "\n"
                 "const lunar_entry lunar_table[] = {\n",
                 first_year, last_year);
    std::size_t i = 0;
    for (int y = first_year; y <= last_year; ++y) {
        std::fprintf(out, "   ");
        for (int m = 0; m < 12; ++m, ++i) {
            const entry &e = entries[i];
            std::fprintf(out, " {%2d,%2d,%2d,%2d},", e.first_month, e.first_day, e.start_day, e.next_month);
        }
        std::fprintf(out, " // %d\n", y);
    }
    std::fprintf(out, "};\n"
                      "\n"
                      "static_assert(sizeof lunar_table / sizeof lunar_table[0] == LUNAR_ENTRIES,\n"
                      "              \"one entry for every month of every year covered\");\n");
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "make_lunar_table: %s: %s\n", path, std::strerror(errno));
        return false;
    }
    return true;
}

// Needs a year. Returns the estimated error (seconds) of an event's UT in
// it: the ephemerides and the frames (10 s, and 10 s more per century from
// 2000), plus Delta T (5 s while measured, then growing with the square of
// the years of prediction).
double error_seconds(int y)
{
    const double centuries = std::fabs(y - 2000) / 100.0;
    double error = 10.0 + 10.0 * centuries + 5.0;
    if (y > DELTA_T_KNOWN_UNTIL)
        error += 0.03 * (y - DELTA_T_KNOWN_UNTIL) * (y - DELTA_T_KNOWN_UNTIL);
    return error;
}

// What the month rules read: the JST dates of the new moons, and of the
// principal terms with their index.
struct calendar_input {
    std::vector<long> moon_days;
    std::vector<event> term_list;
};

// Returns the JST dates of the events as found, for number_months().
calendar_input base_input()
{
    calendar_input input;
    for (const event &e : new_moons)
        input.moon_days.push_back(e.day);
    input.term_list = terms;
    return input;
}

const char *const TERM_NAMES[12] = {
    "spring equinox (0)",   "principal term 30",   "principal term 60",  "summer solstice (90)",
    "principal term 120",   "principal term 150",  "autumn equinox (180)", "principal term 210",
    "principal term 240",   "winter solstice (270)", "principal term 300", "principal term 330",
};

// Needs the events and the days [first, last]. Prints every date whose
// reading changes when one event within the error of JST midnight falls on
// the other side of it, with the event, its JST time and the other reading.
void print_uncertain(long first, long last, const std::vector<reading> &base)
{
    std::printf("Dates that could read otherwise within the estimated error:\n");
    auto consider = [&](const event &e, const char *what, auto shifted) {
        const double s = jst_seconds(e.jd_ut);
        const double margin = std::fmin(s, SECONDS_PER_DAY - s);
        const int y = civil_of(e.day).year;
        if (margin >= error_seconds(y))
            return;
        const long other_day = s < SECONDS_PER_DAY / 2 ? e.day - 1 : e.day + 1;
        calendar_input input = base_input();
        shifted(input, other_day);
        const std::vector<reading> alt = read_days(number_months(input.moon_days, input.term_list), first, last);
        std::string changes;
        long changed = 0;
        for (std::size_t i = 0; i < base.size(); ++i) {
            if (base[i] == alt[i])
                continue;
            if (changed < 2 || (alt[i].day == 1 && changed < 60)) {
                if (!changes.empty())
                    changes += ", ";
                changes += date_text(first + static_cast<long>(i)) + " " + reading_text(alt[i]);
            }
            ++changed;
        }
        if (changed == 0)
            return;
        std::printf("- %s %s JST, %s (%.0f s from midnight, error %.0f s): the table reads %s as %s;"
                    " with the event on %s, %ld days read otherwise: %s\n",
                    date_text(e.day).c_str(), time_text(s).c_str(), what, margin, error_seconds(y),
                    date_text(e.day).c_str(), reading_text(base[static_cast<std::size_t>(e.day - first)]).c_str(),
                    date_text(other_day).c_str(), changed, changes.c_str());
    };
    for (std::size_t i = 0; i < new_moons.size(); ++i) {
        consider(new_moons[i], "new moon", [i](calendar_input &input, long d) { input.moon_days[i] = d; });
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        consider(terms[i], TERM_NAMES[terms[i].term], [i](calendar_input &input, long d) { input.term_list[i].day = d; });
    }
}

// Prints the new moons and principal terms of the days [first, last], in
// order of time, with their JST date and time.
void print_events(long first, long last)
{
    std::vector<event> all = new_moons;
    all.insert(all.end(), terms.begin(), terms.end());
    std::sort(all.begin(), all.end(), [](const event &a, const event &b) { return a.jd_ut < b.jd_ut; });
    for (const event &e : all) {
        if (e.day >= first && e.day <= last)
            std::printf("%s %s JST %s\n", date_text(e.day).c_str(), time_text(jst_seconds(e.jd_ut)).c_str(),
                        e.term < 0 ? "new moon" : TERM_NAMES[e.term]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool list_events = false;
    int first_year = DEFAULT_FIRST_YEAR;
    int last_year = DEFAULT_LAST_YEAR;
    const char *output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--years") == 0 && i + 2 < argc) {
            first_year = std::atoi(argv[i + 1]);
            last_year = std::atoi(argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--events") == 0) {
            list_events = true;
        } else if (std::strcmp(argv[i], "--given-format") == 0) {
            given_format = true;
        } else if (output == nullptr && argv[i][0] != '-') {
            output = argv[i];
        } else {
            output = nullptr;
            break;
        }
    }
    if ((output == nullptr && !list_events) || first_year < 1860 || last_year > 2150 || first_year > last_year) {
        std::fprintf(stderr, "usage: make_lunar_table [--years FIRST LAST] OUTPUT.cpp\n"
                             "       make_lunar_table [--years FIRST LAST] --events\n"
                             "(years from 1860 to 2150)\n");
        return 2;
    }

    const long first = day_number_of(first_year, 1, 1);
    const long last = day_number_of(last_year, 12, 31);
    find_events(first, last);
    if (list_events) {
        print_events(first, last);
        return 0;
    }
    const calendar_input input = base_input();
    const std::vector<lunar_month> months = number_months(input.moon_days, input.term_list);
    if (months.empty() || months.front().start > first || months.back().start <= last) {
        std::fprintf(stderr, "make_lunar_table: the months found do not cover the years\n");
        return 1;
    }
    const std::vector<reading> days = read_days(months, first, last);
    const std::vector<entry> entries = make_entries(days, first_year, last_year);
    if (entries.empty()) {
        std::fprintf(stderr, "make_lunar_table: no table written\n");
        return 1;
    }
    print_uncertain(first, last, days);
    return write_table(output, entries, first_year, last_year) ? 0 : 1;
}
