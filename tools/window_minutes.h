// The minutes of the checks against DE431 (sky_check, twilight_check): an
// instant as seconds from the start of a day's window, which opens 30 s
// before 00:00 JST so that an event rounded up to 00:00 is the day's.
#ifndef NANOKA_WINDOW_MINUTES_H
#define NANOKA_WINDOW_MINUTES_H

#include <cmath>

constexpr double EARLY = 30.0; // the window's start before 00:00 JST, s

// Needs seconds after 00:00 JST. Returns how far they lie from the edge
// of the minute they round to.
inline double from_edge(double s)
{
    const double r = std::fmod(s + EARLY, 60.0);
    return std::fmin(r, 60.0 - r);
}

// Needs an instant (or NaN). Returns its minute, or -1.
inline int minute_of(double s)
{
    return std::isnan(s) ? -1 : static_cast<int>(std::floor((s + EARLY) / 60.0));
}

#endif
