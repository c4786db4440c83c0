// fit_tidal: measures the generator's lunar phases against DE431 and fits
// the tidal correction (events.cpp) to them. A development tool and a test:
// it links the Swiss Ephemeris (AGPL), which nothing that ships and not the
// generator itself ever does.
//
// The reference: the Swiss Ephemeris 2.10 with its DE431-derived files
// (Debian's libswe-dev and swe-data), apparent geocentric longitudes of the
// Sun and the Moon of date, in TT. The generator's side: ELP 2000-82B and
// ERFA's Sun through the generator's own frames (astronomy.cpp).
//
//   fit_tidal EPHE_DIR [STEP]
//       every STEP-th lunation, new and full moon, 1873-2100: prints the fit
//       of (ELP - DE431) in TT to c0 + c1 T + c2 T^2 seconds (T in Julian
//       centuries from J2000), its residual, and how far the generator's
//       corrected instants lie from DE431
//   fit_tidal EPHE_DIR STEP --check BOUND
//       exits 1 when any corrected instant lies more than BOUND seconds
//       from DE431's, or the reference files are not those of DE431
//
// Measured over all 5640 phases of 1873-2100: ELP - DE431 = -0.2253
// - 0.7806 T - 1.8922 T^2 s, residual sd 0.020 s, at most 0.069 s; the
// generator with that correction lies -0.069 s to +0.057 s from DE431
// (with the correction centred on 1955 it lay -1.153 s to +0.819 s).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "astronomy.h"
#include "delta_t.h"
#include "events.h"

// Last: it defines macros (DEG among them) that our headers' names are.
#include <swephexp.h>

namespace {

// 1873-01-01 and 2100-12-31, in TT: the years of the table.
constexpr double FIRST_JD = 2405159.5;
constexpr double LAST_JD = 2488433.5;

// Needs an instant in TT and a body. Returns its apparent longitude of
// date from the Swiss Ephemeris' files; exits when they are not read.
double swe_longitude(double jde, int body)
{
    double x[6];
    char error[AS_MAXCH];
    const int32 got = swe_calc(jde, body, SEFLG_SWIEPH, x, error);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "fit_tidal: the DE431 files are not read (%s)\n", error);
        std::exit(EXIT_FAILURE);
    }
    return x[0];
}

// Needs a lunation number (k + 0.5 for a full moon). Returns DE431's
// instant of that phase, in TT.
double de431_phase(double k)
{
    const double phase = k - std::floor(k) > 0.25 ? 180.0 : 0.0;
    auto offset = [phase](double t) {
        return wrap180(swe_longitude(t, SE_MOON) - swe_longitude(t, SE_SUN) - phase);
    };
    return solve(offset, phase_estimate(k), MEAN_PHASE_RATE);
}

// One phase: its instant from ELP (uncorrected) and DE431, and the
// generator's corrected instant (its UT plus Delta T), all TT.
struct sample {
    double elp;
    double de431;
    double corrected;
};

// Needs the samples. Solves the least squares of (elp - de431) seconds
// against 1, T, T^2 and returns the coefficients.
std::vector<double> fit(const std::vector<sample> &s)
{
    constexpr int N = 3;
    double a[N][N + 1] = {};
    for (const sample &x : s) {
        const double t = (x.elp - J2000) / DAYS_PER_CENTURY;
        const double basis[N] = {1.0, t, t * t};
        const double r = (x.elp - x.de431) * SECONDS_PER_DAY;
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j)
                a[i][j] += basis[i] * basis[j];
            a[i][N] += basis[i] * r;
        }
    }
    for (int i = 0; i < N; ++i) // Gauss-Jordan: the normal matrix is positive definite
        for (int j = 0; j < N; ++j)
            if (j != i) {
                const double f = a[j][i] / a[i][i];
                for (int k = 0; k <= N; ++k)
                    a[j][k] -= f * a[i][k];
            }
    return {a[0][N] / a[0][0], a[1][N] / a[1][1], a[2][N] / a[2][2]};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--check") == 0)) {
        std::fprintf(stderr, "usage: fit_tidal EPHE_DIR [STEP [--check BOUND]]\n");
        return 2;
    }
    swe_set_ephe_path(argv[1]);
    const int step = argc >= 3 ? std::atoi(argv[2]) : 1;
    const double bound = argc == 5 ? std::atof(argv[4]) : 0.0;
    if (step < 1 || (argc == 5 && !(bound > 0.0))) {
        std::fprintf(stderr, "fit_tidal: STEP is a whole number from 1, BOUND seconds above 0\n");
        return 2;
    }

    std::vector<sample> samples;
    moon_light light;
    const double k_first = std::ceil((FIRST_JD - FIRST_MEAN_NEW_MOON) / MEAN_LUNATION);
    for (double k = k_first; phase_estimate(k) < LAST_JD; k += step) {
        for (double phase : {0.0, 0.5}) {
            const double elp = phase_instant(k + phase, light);
            const event e = event_at(phase == 0.0 ? NEW_MOON : FULL_MOON, 0, elp);
            const double corrected = e.jd_ut + delta_t(decimal_year(elp)) / SECONDS_PER_DAY;
            samples.push_back({elp, de431_phase(k + phase), corrected});
        }
    }
    swe_close();

    const std::vector<double> c = fit(samples);
    double sum2 = 0.0, worst_fit = 0.0, low = 0.0, high = 0.0;
    const sample *worst = &samples[0];
    for (const sample &x : samples) {
        const double t = (x.elp - J2000) / DAYS_PER_CENTURY;
        const double r = (x.elp - x.de431) * SECONDS_PER_DAY - (c[0] + c[1] * t + c[2] * t * t);
        sum2 += r * r;
        worst_fit = std::fmax(worst_fit, std::fabs(r));
        const double d = (x.corrected - x.de431) * SECONDS_PER_DAY;
        low = std::fmin(low, d);
        high = std::fmax(high, d);
        if (std::fabs(d) > std::fabs((worst->corrected - worst->de431) * SECONDS_PER_DAY))
            worst = &x;
    }
    std::printf("%zu phases, 1873-2100\n", samples.size());
    std::printf("ELP - DE431 (TT) = %.4f %+.4f T %+.4f T^2 s; residual sd %.3f s, largest %.3f s\n", c[0], c[1],
                c[2], std::sqrt(sum2 / static_cast<double>(samples.size())), worst_fit);
    std::printf("generator (corrected) - DE431: %+.3f s to %+.3f s; the farthest at %.2f\n", low, high,
                decimal_year(worst->de431));
    if (argc == 5 && std::fmax(-low, high) > bound) {
        std::fprintf(stderr, "fit_tidal: the generator's phases lie up to %.3f s from DE431, beyond %.3f s\n",
                     std::fmax(-low, high), bound);
        return 1;
    }
    return 0;
}
