// One date's record, from the pure functions of calendar/.
#include "day.h"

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
    return r;
}
