// Which days a view shows, apart from how it shows them, so that every form
// of output takes the same days.
#ifndef NANOKA_VIEWS_H
#define NANOKA_VIEWS_H

#include "gregorian.h"
#include "options.h"

// A run of consecutive dates.
struct day_span {
    civil first;
    int count;
};

// Needs a view, a real date of the years 1 to 9999 and, for the week and -n
// views, the number of days. Returns the days the view shows: from the date
// for the week and -n; the date's month; the months before and after it as
// well (those of the years 1 to 9999); or the date's year.
day_span days_of_view(view_kind view, civil date, int days);

#endif
