// One date's record, from the pure functions of calendar/.
#include "day.h"

#include "kanshi.h"
#include "zassetsu.h"

namespace {
constexpr int NEW_MOON_DAY = 1;
}

day_record record_of(civil date, int wday)
{
    day_record r;
    r.date = date;
    r.wday = wday;
    r.old = old_date_on(date.year, date.month, date.day);
    r.new_moon = r.old.month != 0 && r.old.day == NEW_MOON_DAY;
    r.marks = marks_on(date.year, date.month, date.day);
    // The old calendar's first day is the day of the new moon (the table's
    // months begin on it); the quarters and the full moon are the almanac's.
    r.moon = NO_PHASE;
    if (r.new_moon)
        r.moon = PHASE_NEW;
    else if (r.marks.full_moon)
        r.moon = PHASE_FULL;
    else if (r.marks.quarter == FIRST_QUARTER)
        r.moon = PHASE_FIRST_QUARTER;
    else if (r.marks.quarter == LAST_QUARTER)
        r.moon = PHASE_LAST_QUARTER;
    r.zassetsu = zassetsu_on(date.year, date.month, date.day);
    r.kanshi = kanshi_index(date.year, date.month, date.day);
    return r;
}
