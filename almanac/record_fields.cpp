// The record's fields for the forms, in the UTF-8 labels of the text lines.
#include "record_fields.h"

#include <cstddef>

#include "kanshi.h"
#include "zassetsu.h"
#include "text.h"

namespace {

// One kanji in UTF-8 is three bytes.
constexpr std::size_t KANJI_BYTES = 3;

const char MOON_NAMES[][KANJI_BYTES * 2 + 1] = {"", "新月", "上弦", "満月", "下弦"};

} // namespace

bool has_old_date(const day_record &r)
{
    return r.old.month != 0;
}

// The one place that reads the record's Moon.
form_moon moon_of(const day_record &r)
{
    switch (r.moon) {
    case PHASE_NEW:
        return form_moon::new_moon;
    case PHASE_FIRST_QUARTER:
        return form_moon::first_quarter;
    case PHASE_FULL:
        return form_moon::full_moon;
    case PHASE_LAST_QUARTER:
        return form_moon::last_quarter;
    default:
        return form_moon::none;
    }
}

const char *moon_name(form_moon phase)
{
    return MOON_NAMES[static_cast<int>(phase)];
}

// The marks as the text lines print them.
const char *moon_mark(form_moon phase)
{
    switch (phase) {
    case form_moon::new_moon:
        return utf8_text.new_moon;
    case form_moon::first_quarter:
        return utf8_text.first_quarter;
    case form_moon::full_moon:
        return utf8_text.full_moon;
    case form_moon::last_quarter:
        return utf8_text.last_quarter;
    default:
        return "";
    }
}

const char *kanshi_name(civil date)
{
    return utf8_text.kanshi[kanshi_index(date.year, date.month, date.day)];
}

// The one place that reads the record's 雑節, in the order a line shows them.
int zassetsu_names(const day_record &r, const char *names[MAX_ZASSETSU])
{
    int count = 0;
    for (int kind = 0; kind < ZASSETSU_COUNT && count < MAX_ZASSETSU; ++kind)
        if ((r.zassetsu & (1u << kind)) != 0)
            names[count++] = utf8_text.zassetsu[kind];
    return count;
}

const char *term_name(const day_record &r)
{
    return r.marks.term == NO_TERM ? nullptr : utf8_text.term[r.marks.term];
}

const char *holiday_name(const day_record &r)
{
    return r.marks.holiday == NO_HOLIDAY ? nullptr : utf8_text.holiday[r.marks.holiday];
}

const char *weekday_name(const day_record &r)
{
    return utf8_text.weekday[r.wday];
}

const char *rokuyo_name(const day_record &r)
{
    return utf8_text.rokuyo[r.old.rokuyo];
}

const char *leap_mark(const day_record &r)
{
    return r.old.leap ? utf8_text.leap : "";
}

const char *kyureki_label()
{
    return utf8_text.kyureki;
}
