// The record's fields for the forms, in the UTF-8 labels of the text lines.
#include "record_fields.h"

#include <cstddef>

#include "kanshi.h"
#include "text.h"

namespace {

// One kanji in UTF-8 is three bytes.
constexpr std::size_t KANJI_BYTES = 3;
constexpr std::size_t KANSHI_NAME_SIZE = 2 * KANJI_BYTES + 1;

constexpr char STEMS[][KANJI_BYTES + 1] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr char BRANCHES[][KANJI_BYTES + 1] = {"子", "丑", "寅", "卯", "辰", "巳",
                                          "午", "未", "申", "酉", "戌", "亥"};
static_assert(sizeof STEMS / sizeof STEMS[0] == STEM_COUNT, "ten stems");
static_assert(sizeof BRANCHES / sizeof BRANCHES[0] == BRANCH_COUNT, "twelve branches");

// The 60 names, each its stem and its branch taken in step, made by the
// compiler.
struct kanshi_names {
    char name[KANSHI_COUNT][KANSHI_NAME_SIZE] = {};

    constexpr kanshi_names()
    {
        for (int i = 0; i < KANSHI_COUNT; ++i) {
            for (std::size_t k = 0; k < KANJI_BYTES; ++k) {
                name[i][k] = STEMS[kanshi_stem(i)][k];
                name[i][KANJI_BYTES + k] = BRANCHES[kanshi_branch(i)][k];
            }
        }
    }
};

constexpr kanshi_names KANSHI_NAMES;

const char MOON_NAMES[][KANJI_BYTES * 2 + 1] = {"", "新月", "上弦", "満月", "下弦"};

} // namespace

bool has_old_date(const day_record &r)
{
    return r.old.month != 0;
}

// The one place that reads the record's Moon. The quarter moons come with
// the record's phase field: connect them here.
moon_phase moon_of(const day_record &r)
{
    if (r.new_moon)
        return moon_phase::new_moon;
    if (r.marks.full_moon)
        return moon_phase::full_moon;
    return moon_phase::none;
}

const char *moon_name(moon_phase phase)
{
    return MOON_NAMES[static_cast<int>(phase)];
}

// The quarter moons print as their names until the text lines have marks
// for them: connect those here with the record's phase field.
const char *moon_mark(moon_phase phase)
{
    switch (phase) {
    case moon_phase::new_moon:
        return utf8_text.new_moon;
    case moon_phase::full_moon:
        return utf8_text.full_moon;
    default:
        return moon_name(phase);
    }
}

const char *kanshi_name(civil date)
{
    return KANSHI_NAMES.name[kanshi_index(date.year, date.month, date.day)];
}

// The one place that reads the record's 雑節: the record holds none yet, so
// a day has none. Connect the record's 雑節 field here (names in UTF-8,
// in the order of the year, at most MAX_ZASSETSU).
int zassetsu_names(const day_record &r, const char *names[MAX_ZASSETSU])
{
    static_cast<void>(r);
    static_cast<void>(names);
    return 0;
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
