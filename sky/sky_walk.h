// The Sun and the Moon over a run of days at one place. A day's window
// ends where the next day's begins (sky_rise_set.cpp): a walk keeps the end
// of the last day it computed, so that over consecutive days each end is
// computed once, where sun_times_on() and moon_times_on() (sky.h) compute
// both ends of every day. The results are theirs to the last bit, whatever
// the order of the days asked; a day that does not follow the last one
// asked is computed afresh. The walk is the caller's object: the library
// keeps no state between calls, and each thread keeps its own walk.
#ifndef NANOKA_SKY_WALK_H
#define NANOKA_SKY_WALK_H

#include "sky.h"
#include "sky_track.h"

struct sky_walk {
    place where;
    bool observed;           // `observer` is set, from the first day served
    sky::observer observer;  // of `where`
    bool held[2];            // by body (sky::SUN, sky::MOON): an end is kept
    sky::window_end ends[2]; // the end of the last day computed, by body
};

// Needs a place. Returns a walk there that holds no day yet; it computes
// nothing before it is asked for a day.
sky_walk sky_walk_at(const place &p);

// Need a real date and a walk. Return what sun_times_on(), moon_times_on(),
// sun_instants_on() and moon_instants_on() return for the date at the
// walk's place, and keep the day's end in the walk.
sun_times sun_times_on(civil date, sky_walk &walk);
moon_times moon_times_on(civil date, sky_walk &walk);
sky_instants sun_instants_on(civil date, sky_walk &walk);
sky_instants moon_instants_on(civil date, sky_walk &walk);

// Needs a real date, a walk and whether to compute the twilight and the
// directions. Returns the Sun's day (sky.h) at the walk's place: its times
// those of sun_instants_on() to the last bit, the window's ends shared.
sun_day sun_day_on(civil date, sky_walk &walk, bool twilight, bool directions);

#endif
