// twilight_check: holds the program's twilight and the Sun's directions
// (sky/sky.h: sun_day_on) against DE431: the Swiss Ephemeris 2.10 with its
// DE431 files (Debian's libswe-dev and swe-data; AGPL, so a development
// tool and a test only, never linked into the program).
//
// The reference, with the table generator's ΔT (tools/delta_t.cpp) handed
// to it for the day (swe_set_delta_t_userdef), the observer at sea level:
// - twilight: the Swiss Ephemeris' own search (swe_rise_trans_true_hor) of
//   the centre (SE_BIT_DISC_CENTER), without refraction
//   (SE_BIT_NO_REFRACTION), on a horizon at -6°, -12°, -18° and -7°21′40″,
//   topocentric, the first crossing from the day's window's start;
// - the directions: its sunrise and sunset as sky_check takes them (the
//   upper limb at -35′08″), and its transit (SE_CALC_MTRANSIT), where
//   swe_azalt gives the apparent topocentric centre's azimuth (from the
//   south, turned to the north) and true altitude.
//
//   twilight_check EPHE_DIR [--years FIRST LAST] [--step N] [--places NAMES]
//                  [--bound SECONDS] [--degrees BOUND] [--edges]
//
// Every N-th year of FIRST-LAST (default 2025-2028) for each place (seats'
// names as find_place() takes them, or LAT:LON, comma-separated; by default
// Tokyo, Sapporo and Naha): prints for each event how many were compared,
// the largest difference, how many reference instants lie within 2 s of a
// minute's edge and at how many of those the program shows another minute;
// with --edges, those days. Exits 1 when an instant differs by more than
// BOUND seconds (default 2), an angle by more than the degrees' bound
// (default 0.05: the tenth a degree is shown to), or a minute, a tenth or
// an event's presence differs away from an edge.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "delta_t.h"
#include "sky.h"
#include "sky_places.h"
#include "sky_walk.h"
#include "window_minutes.h"

// Last: it defines macros (DEG among them) that other headers' names are.
#include <swephexp.h>

namespace {

constexpr double JD_UNIX_EPOCH = 2440587.5;
constexpr double JST_DAYS = 9.0 / 24.0;
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr double REFRACTION = 35.0 / 60.0 + 8.0 / 3600.0; // degrees
constexpr double EDGE = 2.0;                              // seconds
constexpr double TENTH_EDGE = 0.001;                      // degrees from a tenth's edge
// 国立天文台 こよみ用語解説: the depressions of the centre.
constexpr double DEPRESSIONS[TWILIGHT_COUNT] = {6.0, 12.0, 18.0, 7.0 + 21.0 / 60.0 + 40.0 / 3600.0};

struct tally {
    std::string name;
    long compared = 0;
    long edges = 0;
    long differing = 0;
    long failures = 0;
    double largest = 0.0;
};

// Needs an angle in degrees. Returns its tenths as shown, and how far it
// lies from the edge of the tenth it rounds to.
long tenth_of(double a)
{
    return std::isnan(a) ? -100000 : std::lround(a * 10.0);
}
double from_tenth_edge(double a)
{
    const double r = std::fmod(std::fabs(a) * 10.0 + 0.5, 1.0);
    return std::fmin(r, 1.0 - r) / 10.0;
}

// Needs the two values of an event, whether they are angles, the bound,
// and where. Counts the comparison; prints a failure, or with `list` an
// edge shown otherwise.
void compare(tally &t, double ours, double ref, bool angle, double bound, bool list, civil date, const char *where)
{
    if (std::isnan(ours) && std::isnan(ref))
        return;
    const double shown = std::isnan(ref) ? ours : ref;
    const bool edge = angle ? from_tenth_edge(shown) < TENTH_EDGE : from_edge(shown) < EDGE;
    const bool differs = angle ? tenth_of(ours) != tenth_of(ref) : minute_of(ours) != minute_of(ref);
    bool failed;
    if (std::isnan(ours) != std::isnan(ref)) {
        failed = !edge;
    } else {
        ++t.compared;
        double d = ours - ref;
        if (angle)
            d = std::remainder(d, 360.0);
        t.largest = std::fmax(t.largest, std::fabs(d));
        failed = std::fabs(d) > bound || (!edge && differs);
    }
    if (edge)
        ++t.edges;
    if (edge && differs)
        ++t.differing;
    if (failed)
        ++t.failures;
    if ((list && edge && differs) || failed)
        std::printf("%s %04d-%02d-%02d %s %s: ours %.4f, DE431 %.4f\n", failed ? "FAIL" : "edge", date.year, date.month,
                    date.day, where, t.name.c_str(), ours, ref);
}

// The reference's events of a day.
struct reference_day {
    double dawn[TWILIGHT_COUNT], dusk[TWILIGHT_COUNT];
    double rise_azimuth, set_azimuth, transit_altitude;
};

// Needs the window's start, a search's flags, the horizon's altitude and
// the place. Returns the first such event from the start, in seconds after
// 00:00 JST, or NaN for none before the window's end; where `found_jd` is
// not null, sets it to the event's JD.
double swiss_event(double t0, int32 flags, double horizon, const place &p, double *found_jd = nullptr)
{
    double where[3] = {p.longitude, p.latitude, 0.0};
    double found[10];
    char error[AS_MAXCH];
    const int32 got = swe_rise_trans_true_hor(t0, SE_SUN, nullptr, SEFLG_SWIEPH, flags, where, 0.0, 0.0, horizon,
                                              found, error);
    if (got == ERR) {
        std::fprintf(stderr, "twilight_check: %s\n", error);
        std::exit(2);
    }
    const double seconds = (found[0] - t0) * SECONDS_PER_DAY - EARLY;
    if (got != 0 || !(seconds < SECONDS_PER_DAY - EARLY))
        return NAN;
    if (found_jd != nullptr)
        *found_jd = found[0];
    return seconds;
}

// Needs an instant and the place. Sets the apparent topocentric Sun's
// azimuth from the north and its true altitude there.
void sun_horizontal(double jd, const place &p, double &azimuth, double &altitude)
{
    double x[6], az[3];
    char error[AS_MAXCH];
    const int32 got = swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_TOPOCTR, x, error);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "twilight_check: the DE431 files are not read (%s)\n", error);
        std::exit(2);
    }
    double where[3] = {p.longitude, p.latitude, 0.0};
    swe_azalt(jd, SE_EQU2HOR, where, 0.0, 0.0, x, az);
    azimuth = std::fmod(az[0] + 180.0, 360.0);
    altitude = az[1];
}

reference_day reference_on(civil date, const place &p)
{
    reference_day out;
    const double t0 = JD_UNIX_EPOCH + static_cast<double>(days_from_civil(date.year, date.month, date.day)) - JST_DAYS -
                      EARLY / SECONDS_PER_DAY;
    swe_set_delta_t_userdef(delta_t(2000.0 + (t0 + 0.5 - 2451545.0) / 365.25) / SECONDS_PER_DAY);
    const int32 centre = SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
    for (int d = 0; d < TWILIGHT_COUNT; ++d) {
        out.dawn[d] = swiss_event(t0, SE_CALC_RISE | centre, -DEPRESSIONS[d], p);
        out.dusk[d] = swiss_event(t0, SE_CALC_SET | centre, -DEPRESSIONS[d], p);
    }
    double jd = 0.0, unused = 0.0;
    out.rise_azimuth = out.set_azimuth = out.transit_altitude = NAN;
    if (!std::isnan(swiss_event(t0, SE_CALC_RISE | SE_BIT_NO_REFRACTION, -REFRACTION, p, &jd)))
        sun_horizontal(jd, p, out.rise_azimuth, unused);
    if (!std::isnan(swiss_event(t0, SE_CALC_SET | SE_BIT_NO_REFRACTION, -REFRACTION, p, &jd)))
        sun_horizontal(jd, p, out.set_azimuth, unused);
    if (!std::isnan(swiss_event(t0, SE_CALC_MTRANSIT, 0.0, p, &jd)))
        sun_horizontal(jd, p, unused, out.transit_altitude);
    return out;
}

struct checked_place {
    std::string name;
    place where;
};

// Needs a comma-separated list of seats' names or LAT:LON. Returns the places.
std::vector<checked_place> places_of(const char *names)
{
    std::vector<checked_place> out;
    const std::string list = names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        const std::size_t colon = name.find(':');
        if (colon != std::string::npos) {
            out.push_back({name, {std::atof(name.c_str()), std::atof(name.c_str() + colon + 1)}});
        } else {
            const named_place *p = find_place(name.c_str());
            if (p == nullptr) {
                std::fprintf(stderr, "twilight_check: no place '%s'\n", name.c_str());
                std::exit(2);
            }
            out.push_back({p->romaji, p->where});
        }
        start = comma + 1;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: twilight_check EPHE_DIR [--years FIRST LAST] [--step N] [--places NAMES] "
                             "[--bound SECONDS] [--degrees BOUND] [--edges]\n");
        return 2;
    }
    int first = 2025, last = 2028, step = 1;
    double bound = EDGE, degrees = 0.05;
    bool list = false;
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
        } else if (std::strcmp(argv[i], "--degrees") == 0 && i + 1 < argc) {
            degrees = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--edges") == 0) {
            list = true;
        } else {
            std::fprintf(stderr, "twilight_check: unexpected argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (first < SKY_YEARS.first || last > SKY_YEARS.last || first > last || step < 1 || !(bound > 0.0) ||
        !(degrees > 0.0)) {
        std::fprintf(stderr, "twilight_check: years within %d-%d, a step from 1, bounds above 0\n", SKY_YEARS.first,
                     SKY_YEARS.last);
        return 2;
    }
    swe_set_ephe_path(argv[1]);
    const char *twilight_names[TWILIGHT_COUNT] = {"civil", "nautical", "astronomical", "yoake/higure"};
    tally t[2 * TWILIGHT_COUNT + 3];
    for (int d = 0; d < TWILIGHT_COUNT; ++d) {
        t[2 * d].name = std::string(twilight_names[d]) + " dawn";
        t[2 * d + 1].name = std::string(twilight_names[d]) + " dusk";
    }
    t[2 * TWILIGHT_COUNT].name = "sunrise azimuth";
    t[2 * TWILIGHT_COUNT + 1].name = "sunset azimuth";
    t[2 * TWILIGHT_COUNT + 2].name = "transit altitude";
    for (const checked_place &cp : places_of(names)) {
        swe_set_topo(cp.where.longitude, cp.where.latitude, 0.0);
        sky_walk walk = sky_walk_at(cp.where);
        for (int y = first; y <= last; y += step)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= month_length(y, m); ++d) {
                    const civil date = {y, m, d};
                    const sun_day ours = sun_day_on(date, walk, true, true);
                    const reference_day ref = reference_on(date, cp.where);
                    for (int k = 0; k < TWILIGHT_COUNT; ++k) {
                        compare(t[2 * k], ours.twilight.dawn[k], ref.dawn[k], false, bound, list, date, cp.name.c_str());
                        compare(t[2 * k + 1], ours.twilight.dusk[k], ref.dusk[k], false, bound, list, date,
                                cp.name.c_str());
                    }
                    const sun_directions &o = ours.directions;
                    compare(t[2 * TWILIGHT_COUNT], o.rise_azimuth, ref.rise_azimuth, true, degrees, list, date,
                            cp.name.c_str());
                    compare(t[2 * TWILIGHT_COUNT + 1], o.set_azimuth, ref.set_azimuth, true, degrees, list, date,
                            cp.name.c_str());
                    compare(t[2 * TWILIGHT_COUNT + 2], o.transit_altitude, ref.transit_altitude, true, degrees, list,
                            date, cp.name.c_str());
                }
    }
    swe_close();
    long failures = 0;
    for (const tally &k : t) {
        std::printf("%-20s %7ld compared, largest difference %.4f, %ld at an edge (%ld shown otherwise), %ld failed\n",
                    k.name.c_str(), k.compared, k.largest, k.edges, k.differing, k.failures);
        failures += k.failures;
    }
    return failures == 0 ? 0 : 1;
}
