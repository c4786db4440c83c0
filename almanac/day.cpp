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
    // FIRST_QUARTER and LAST_QUARTER map to the phases between them.
    static_assert(PHASE_FIRST_QUARTER == 2 * FIRST_QUARTER && PHASE_LAST_QUARTER == 2 * LAST_QUARTER,
                  "a quarter's phase is twice its number");
    r.moon = r.new_moon ? PHASE_NEW : r.marks.full_moon ? PHASE_FULL : 2 * r.marks.quarter;
    r.zassetsu = zassetsu_on(date.year, date.month, date.day);
    return r;
}

int kanshi_of(const day_record &r)
{
    return kanshi_index(r.date.year, r.date.month, r.date.day);
}
