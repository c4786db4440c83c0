// sky_check: holds the program's sunrise, sunset, moonrise, moonset and
// transits (sky/sky.h) against an independent computation of the same
// definitions on DE431: the Swiss Ephemeris 2.10 with its DE431 files
// (Debian's libswe-dev and swe-data; AGPL, so a development tool and a
// test only, never linked into the program or the generator).
//
// The reference: the Swiss Ephemeris' own rise, set and transit search
// (swe_rise_trans_true_hor, swe_rise_trans with SE_CALC_MTRANSIT), with
// the table generator's ΔT (tools/delta_t.cpp) handed to it for the day
// (swe_set_delta_t_userdef), the observer at sea level, no refraction of
// its model (SE_BIT_NO_REFRACTION) and the horizon at -35′08″ instead:
// the upper limb of the Sun, the centre of the Moon (SE_BIT_DISC_CENTER),
// topocentric. With --own-search, a root search of its own on
// swe_calc_ut's apparent topocentric places (SEFLG_TOPOCTR) and apparent
// sidereal time instead: the true altitude of the centre at -35′08″ (the
// Sun's less 959.63″/Δ), the hour angle at 0, on an hourly grid to 1 ms.
//
//   sky_check EPHE_DIR [--years FIRST LAST] [--step N] [--places NAMES]
//             [--bound SECONDS] [--edges] [--own-search]
//
// Every N-th year of FIRST-LAST (default 1873-2100, every year) for each
// place (names as find_place() takes them, comma-separated, or "all"; by
// default Tokyo, Sapporo and Naha): prints, for each event, how many were
// compared, the largest difference, how many reference instants lie within
// 2 s of a minute's edge and at how many of those the program shows
// another minute; with --edges, those days. Exits 1
// when an instant differs by more than BOUND seconds (default 2), or a
// minute or an event's presence differs away from an edge.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "delta_t.h"
#include "sky.h"
#include "sky_places.h"
#include "window_minutes.h"

// Last: it defines macros (DEG among them) that other headers' names are.
#include <swephexp.h>

namespace {

constexpr double JD_UNIX_EPOCH = 2440587.5;
constexpr double JST_DAYS = 9.0 / 24.0;
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double REFRACTION = 35.0 / 60.0 + 8.0 / 3600.0; // degrees
constexpr double SUN_SEMIDIAMETER = 959.63 / 3600.0;      // degrees at 1 AU
constexpr double EDGE = 2.0;                      // seconds
constexpr double GRID_DAYS = 1.0 / 24.0;
constexpr double RADIANS = 3.14159265358979323846 / 180.0;

// The reference body at one instant: its true topocentric altitude less
// that of rising, and its hour angle (degrees, -180 to 180).
struct reference_point {
    double above;
    double hour_angle;
};

reference_point reference_at(double jd_ut, int body, const place &p)
{
    const double year = 2000.0 + (jd_ut - 2451545.0) / 365.25;
    swe_set_delta_t_userdef(delta_t(year) / SECONDS_PER_DAY);
    double x[6];
    char error[AS_MAXCH];
    const int32 got = swe_calc_ut(jd_ut, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, x, error);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "sky_check: the DE431 files are not read (%s)\n", error);
        std::exit(2);
    }
    const double h0 = body == SE_SUN ? -REFRACTION - SUN_SEMIDIAMETER / x[2] : -REFRACTION;
    const double hour_angle = std::remainder(swe_sidtime(jd_ut) * 15.0 + p.longitude - x[0], 360.0);
    const double lat = p.latitude * RADIANS, dec = x[1] * RADIANS;
    const double sin_h = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hour_angle * RADIANS);
    return {std::asin(sin_h) / RADIANS - h0, hour_angle};
}

// Needs a function of JD and a bracket with a sign change. Returns the
// root to a millisecond, by the Illinois variant of regula falsi.
template <class F> double refine(F f, double a, double b)
{
    double fa = f(a), fb = f(b);
    int side = 0;
    for (int i = 0; i < 60 && (b - a) * SECONDS_PER_DAY > 0.001; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc < 0.0) == (fb < 0.0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa *= 0.5;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb *= 0.5;
            side = 1;
        }
    }
    return 0.5 * (a + b);
}

// Needs a body, a date and a place. Returns the reference's events of the
// day, as sky.h's seconds after 00:00 JST (the first of each).
sky_instants reference_on(int body, civil date, const place &p)
{
    sky_instants out = {NAN, NAN, NAN};
    const double t0 = JD_UNIX_EPOCH + static_cast<double>(days_from_civil(date.year, date.month, date.day)) - JST_DAYS -
                      EARLY / SECONDS_PER_DAY;
    auto seconds = [t0](double jd) { return (jd - t0) * SECONDS_PER_DAY - EARLY; };
    reference_point before = reference_at(t0, body, p);
    for (int i = 1; i <= 24; ++i) {
        const double a = t0 + (i - 1) * GRID_DAYS, b = t0 + i * GRID_DAYS;
        const reference_point after = reference_at(b, body, p);
        if (before.hour_angle < 0.0 && after.hour_angle >= 0.0 && after.hour_angle - before.hour_angle < 180.0 &&
            std::isnan(out.transit))
            out.transit = seconds(refine([&](double t) { return reference_at(t, body, p).hour_angle; }, a, b));
        if ((before.above < 0.0) != (after.above < 0.0)) {
            double &slot = before.above < 0.0 ? out.rise : out.set;
            if (std::isnan(slot))
                slot = seconds(refine([&](double t) { return reference_at(t, body, p).above; }, a, b));
        }
        before = after;
    }
    return out;
}

// Needs a body, a date and a place. Returns the Swiss Ephemeris' search's
// events of the day: the first of each from the window's start, if
// before its end.
sky_instants swiss_on(int body, civil date, const place &p)
{
    sky_instants out = {NAN, NAN, NAN};
    const double t0 = JD_UNIX_EPOCH + static_cast<double>(days_from_civil(date.year, date.month, date.day)) - JST_DAYS -
                      EARLY / SECONDS_PER_DAY;
    swe_set_delta_t_userdef(delta_t(2000.0 + (t0 + 0.5 - 2451545.0) / 365.25) / SECONDS_PER_DAY);
    double where[3] = {p.longitude, p.latitude, 0.0};
    const int32 disc = body == SE_MOON ? SE_BIT_DISC_CENTER : 0;
    const int32 kinds[3] = {SE_CALC_RISE | SE_BIT_NO_REFRACTION | disc, SE_CALC_MTRANSIT, SE_CALC_SET | SE_BIT_NO_REFRACTION | disc};
    double *slots[3] = {&out.rise, &out.transit, &out.set};
    for (int k = 0; k < 3; ++k) {
        double found[10];
        char error[AS_MAXCH];
        const int32 got = swe_rise_trans_true_hor(t0, body, nullptr, SEFLG_SWIEPH, kinds[k], where, 0.0, 0.0,
                                                  -REFRACTION, found, error);
        if (got == ERR) {
            std::fprintf(stderr, "sky_check: %s\n", error);
            std::exit(2);
        }
        const double seconds = (found[0] - t0) * SECONDS_PER_DAY - EARLY;
        if (got == 0 && seconds < SECONDS_PER_DAY - EARLY)
            *slots[k] = seconds;
    }
    return out;
}

// What one kind of event gave.
struct tally {
    const char *name;
    long compared = 0;
    long edges = 0;
    long differing = 0; // at an edge, a minute or a presence not DE431's
    long failures = 0;
    double largest = 0.0;
};

// Needs the two instants of an event and where to count. Counts it.
void compare(tally &t, double ours, double ref, double bound, bool list, civil date, const char *where)
{
    if (std::isnan(ours) && std::isnan(ref))
        return;
    const double shown = std::isnan(ref) ? ours : ref;
    const bool edge = from_edge(shown) < EDGE;
    bool failed = false;
    if (std::isnan(ours) != std::isnan(ref)) {
        failed = !edge;
    } else {
        ++t.compared;
        const double d = ours - ref;
        t.largest = std::fmax(t.largest, std::fabs(d));
        failed = std::fabs(d) > bound || (!edge && minute_of(ours) != minute_of(ref));
    }
    const bool differs = minute_of(ours) != minute_of(ref);
    if (edge)
        ++t.edges;
    if (edge && differs)
        ++t.differing;
    if (failed)
        ++t.failures;
    if ((list && edge && differs) || failed)
        std::printf("%s %04d-%02d-%02d %s: ours %.2f s, DE431 %.2f s (minutes %d, %d)\n", failed ? "FAIL" : "edge",
                    date.year, date.month, date.day, where, ours, ref, minute_of(ours), minute_of(ref));
}

// Needs a comma-separated list of names. Returns the places.
std::vector<const named_place *> places_of(const char *names)
{
    std::vector<const named_place *> out;
    if (std::strcmp(names, "all") == 0) {
        for (const named_place &p : PLACES)
            out.push_back(&p);
        return out;
    }
    std::string list = names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const named_place *p = find_place(list.substr(start, comma - start).c_str());
        if (p == nullptr) {
            std::fprintf(stderr, "sky_check: no place '%s'\n", list.substr(start, comma - start).c_str());
            std::exit(2);
        }
        out.push_back(p);
        start = comma + 1;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sky_check EPHE_DIR [--years FIRST LAST] [--step N] [--places NAMES|all] "
                             "[--bound SECONDS] [--edges] [--own-search]\n");
        return 2;
    }
    int first = SKY_YEARS.first, last = SKY_YEARS.last, step = 1;
    double bound = EDGE;
    bool list = false, own = false;
    const char *names = "Tokyo,Sapporo,Naha";
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--years") == 0 && i + 2 < argc) {
            first = std::atoi(argv[++i]);
            last = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--step") == 0 && i + 1 < argc) {
            step = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--places") == 0 && i + 1 < argc) {
            names = argv[++i];
        } else if (std::strcmp(argv[i], "--bound") == 0 && i + 1 < argc) {
            bound = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--edges") == 0) {
            list = true;
        } else if (std::strcmp(argv[i], "--own-search") == 0) {
            own = true;
        } else {
            std::fprintf(stderr, "sky_check: unexpected argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (first < SKY_YEARS.first || last > SKY_YEARS.last || first > last || step < 1 || !(bound > 0.0)) {
        std::fprintf(stderr, "sky_check: years within %d-%d, a step from 1, a bound above 0\n", SKY_YEARS.first,
                     SKY_YEARS.last);
        return 2;
    }
    swe_set_ephe_path(argv[1]);
    tally t[6] = {{"sunrise"}, {"sun transit"}, {"sunset"}, {"moonrise"}, {"moon transit"}, {"moonset"}};
    for (const named_place *np : places_of(names)) {
        swe_set_topo(np->where.longitude, np->where.latitude, 0.0);
        for (int y = first; y <= last; y += step)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= month_length(y, m); ++d) {
                    const civil date = {y, m, d};
                    const sky_instants sun = sun_instants_on(date, np->where), moon = moon_instants_on(date, np->where);
                    const sky_instants rs = own ? reference_on(SE_SUN, date, np->where) : swiss_on(SE_SUN, date, np->where);
                    const sky_instants rm = own ? reference_on(SE_MOON, date, np->where) : swiss_on(SE_MOON, date, np->where);
                    const double ours[6] = {sun.rise, sun.transit, sun.set, moon.rise, moon.transit, moon.set};
                    const double refs[6] = {rs.rise, rs.transit, rs.set, rm.rise, rm.transit, rm.set};
                    for (int k = 0; k < 6; ++k)
                        compare(t[k], ours[k], refs[k], bound, list, date, (std::string(np->romaji) + " " + t[k].name).c_str());
                }
    }
    swe_close();
    long failures = 0;
    for (const tally &k : t) {
        std::printf("%-13s %7ld compared, largest difference %.3f s, %ld within %.0f s of a minute's edge "
                    "(%ld of another minute), %ld failed\n",
                    k.name, k.compared, k.largest, k.edges, EDGE, k.differing, k.failures);
        failures += k.failures;
    }
    return failures == 0 ? 0 : 1;
}
