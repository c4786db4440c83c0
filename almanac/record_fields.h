// The fields of a day's record as the forms (CSV, JSON, iCalendar) write
// them, always in UTF-8. Every form reads a record through these functions
// only, so that a field the record gains is connected here and nowhere else.
#ifndef NANOKA_RECORD_FIELDS_H
#define NANOKA_RECORD_FIELDS_H

#include "day.h"

// The Moon's phase marked on a day, at most one.
enum class form_moon { none, new_moon, first_quarter, full_moon, last_quarter };

// The most 雑節 one day can have.
constexpr int MAX_ZASSETSU = 4;

// Needs a record. True when its date is inside the old calendar's years.
bool has_old_date(const day_record &r);

// Needs a record. Returns the phase of the Moon marked on its day.
form_moon moon_of(const day_record &r);

// Needs a phase other than none. Returns its name: 新月 上弦 満月 下弦.
const char *moon_name(form_moon phase);

// Needs a phase other than none. Returns its mark as the text lines print it.
const char *moon_mark(form_moon phase);

// Needs a real date of the years 1-9999. Returns its day's 干支, 甲子 .. 癸亥.
const char *kanshi_name(civil date);

// Needs a record and room for MAX_ZASSETSU names. Fills `names` with the
// 雑節 of its day in the order of the year and returns how many.
int zassetsu_names(const day_record &r, const char *names[MAX_ZASSETSU]);

// Needs a record. Returns its solar term's name, or nullptr.
const char *term_name(const day_record &r);

// Needs a record. Returns its holiday by the name its law gives it, or nullptr.
const char *holiday_name(const day_record &r);

// Needs a record. Returns the name of its weekday, 日 .. 土.
const char *weekday_name(const day_record &r);

// Needs a record inside the old calendar's years. Returns its rokuyō's name.
const char *rokuyo_name(const day_record &r);

// Needs a record inside the old calendar's years. Returns 閏 in a leap
// month, else "".
const char *leap_mark(const day_record &r);

// 旧暦, as the text lines begin the old-calendar date.
const char *kyureki_label();

#endif
