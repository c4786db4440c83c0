// The library's face: the C functions of nanoka.h over the day model, the
// readers, the search and the Sun and the Moon. Each checks what the caller
// gives, fills the caller's structures as far as this version's members
// reach, and keeps nothing.
#include "nanoka.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "date_forms.h"
#include "date_input.h"
#include "day.h"
#include "era.h"
#include "face_dates.h"
#include "find.h"
#include "gregorian.h"
#include "holidays.h"
#include "lunar.h"
#include "marks.h"
#include "messages.h"
#include "names.h"
#include "place_input.h"
#include "sky.h"
#include "sky_places.h"
#include "sky_walk.h"
#include "zassetsu.h"
#include "text_out.h"
#include "workdays.h"

// These checks let the code below pass numbers between the C header and the calendar with no
// translation table: a caller's kind indexes MARK_KINDS as it is, and sets is read at the header's
// kinds. A renumbering on one side that moves a number compared here stops the build, instead of
// giving callers another kind's names.
static_assert(NANOKA_KIND_COUNT == MARK_KIND_COUNT, "the header's kinds are the table's");
static_assert(NANOKA_KIND_SENJITSU == static_cast<int>(mark_kind::senjitsu) &&
                  NANOKA_KIND_SEKKU == static_cast<int>(mark_kind::sekku) &&
                  NANOKA_KIND_KOU == static_cast<int>(mark_kind::kou) &&
                  NANOKA_KIND_MOON == static_cast<int>(mark_kind::moon) &&
                  NANOKA_KIND_HOLIDAY == static_cast<int>(mark_kind::holiday),
              "the header's numbers of the kinds are the table's");
// The header's room may be larger than the table needs, but not smaller: write_day_marks is handed
// the record's arrays without their lengths, so nothing at run time would stop it at their end.
static_assert(NANOKA_MAX_MARKS >= MAX_MARKS && NANOKA_MAX_KINDS >= MARK_KIND_COUNT, "room for every mark and kind");
static_assert(NANOKA_MAX_GROUPS == MAX_FIND_GROUPS && NANOKA_MAX_TESTS == MAX_DAY_TESTS, "the search's limits");
// Times and phases go to the caller unchanged, such as the Moon's rise into moonrise and the day's
// phase into day.moon, so both sides have to number them alike.
static_assert(NANOKA_NO_TIME == NO_TIME && static_cast<int>(NANOKA_NEW_MOON) == static_cast<int>(PHASE_NEW) &&
                  static_cast<int>(NANOKA_LAST_QUARTER) == static_cast<int>(PHASE_LAST_QUARTER),
              "the header's numbers are the calendar's");
static_assert(static_cast<int>(NANOKA_BUTSUMETSU) == static_cast<int>(BUTSUMETSU) &&
                  static_cast<int>(NANOKA_HASSEN) == static_cast<int>(HASSEN) &&
                  static_cast<int>(NANOKA_DENTOTEKI_TANABATA) == static_cast<int>(DENTOTEKI_TANABATA) &&
                  static_cast<int>(NANOKA_REIWA) == static_cast<int>(REIWA),
              "the header's names are the calendar's");
static_assert(static_cast<int>(NANOKA_NYUBAI) == static_cast<int>(NYUBAI) &&
                  static_cast<int>(NANOKA_HANGESHO) == static_cast<int>(HANGESHO) &&
                  static_cast<int>(NANOKA_DOYO_IRI) == static_cast<int>(DOYO_IRI),
              "the timed 雑節 are the calendar's");

namespace {

// Needs a structure of the caller's, its size first. True when it is there
// and at least as large as this version's: a larger one, of a later
// header, is filled as far as this version's members reach.
template <typename T>
bool sized(const T *p)
{
    return p != nullptr && p->size >= sizeof(T);
}

// 1.5.0's record ended with kind_marks: a caller built with its header
// gives that size, and is filled as far as it reaches.
constexpr std::size_t DAY_SIZE_1_5_0 =
    (offsetof(nanoka_day, kind_marks) + NANOKA_MAX_KINDS + alignof(nanoka_day) - 1) / alignof(nanoka_day) *
    alignof(nanoka_day);
// As a plain function this is chosen over the template for a nanoka_day, so such a record is
// measured against 1.5.0's size and not against sizeof. That size is the end of kind_marks rounded
// up to the record's alignment, as a compiler pads a structure: an end of 405 with an alignment of
// 4 gives (405 + 3) / 4 * 4 = 408. Members past it may be written only after reaches has said yes.
bool sized(const nanoka_day *p)
{
    return p != nullptr && p->size >= DAY_SIZE_1_5_0;
}

// Needs a record of the caller's and the end of a member's offset. True
// when the caller's size holds that member.
bool reaches(const nanoka_day &day, std::size_t end)
{
    return day.size >= end;
}

// Needs a calendar as the caller gives it. True for one of the three.
bool known_calendar(int calendar)
{
    return calendar == NANOKA_WORKDAYS_WEEKDAY || calendar == NANOKA_WORKDAYS_GOV || calendar == NANOKA_WORKDAYS_BANK;
}

workday_calendar calendar_of(int calendar)
{
    static_assert(NANOKA_WORKDAYS_WEEKDAY == static_cast<int>(workday_calendar::weekday) &&
                      NANOKA_WORKDAYS_GOV == static_cast<int>(workday_calendar::gov) &&
                      NANOKA_WORKDAYS_BANK == static_cast<int>(workday_calendar::bank),
                  "the header's numbers of the calendars are the calendar's");
    // The cast checks nothing, so a caller's number has to pass known_calendar first, as it does
    // in the C functions that take a calendar.
    return static_cast<workday_calendar>(calendar);
}

static_assert(static_cast<int>(NANOKA_HOLIDAY_LAW) == static_cast<int>(HOLIDAY_STATUS_LAW) &&
                  static_cast<int>(NANOKA_HOLIDAY_GAZETTED) == static_cast<int>(HOLIDAY_STATUS_GAZETTED) &&
                  static_cast<int>(NANOKA_HOLIDAY_COMPUTED) == static_cast<int>(HOLIDAY_STATUS_COMPUTED),
              "the header's numbers of what fixes a holiday are the calendar's");

// Needs a day the calendars answer for, its weekday and its holiday.
// Returns 1 when the calendar closes it, else 0.
int closed_flag(workday_calendar calendar, civil c, int wday, int holiday)
{
    return closed_on(calendar, c.year, c.month, c.day, wday, holiday) ? 1 : 0;
}

// Needs a real date and its old-calendar date (month not 0). Returns the
// old year: that of the old month 1 that begins in January or February, so
// that the old months 10 to 12 of a Gregorian January or February are the
// year before's (no old month lies six or more months ahead of its days).
int old_year_of(civil date, const old_date &old)
{
    constexpr int HALF_A_YEAR = 6;
    // On 9 February 2024 the old month is 12, and 2 < 12 - 6 holds, so the old year is 2023. On 10
    // February 2024 the old month is 1, and 2 < 1 - 6 fails, so it is 2024. A December day in old
    // month 11 stays in its own year, since 12 < 5 fails.
    return date.month < old.month - HALF_A_YEAR ? date.year - 1 : date.year;
}

// Needs a set of a kind's names. Returns the index of its first, or -1.
int first_of(name_set names)
{
    return names != 0 ? lowest_name(names) : -1;
}

// Needs a day's facts, its weekday, the kinds wanted, those a search's look
// found with their names (0 and null for none), and the caller's record.
// Fills the record: its fields, and its marks in line order, each with its
// name, from one reading of the day's kinds (write_day_marks).
void fill_day(const day_facts &f, int wday, mark_kinds wanted, mark_kinds found, const name_set *names,
              nanoka_day &day)
{
    // The record's size is read but not written here: it is the caller's, and the reaches checks
    // further down depend on it. Everything written before those checks must lie within 1.5.0's
    // record.
    const civil date = f.date;
    day.date = date_of(date);
    day.weekday = wday;
    day.day_number = f.days;
    // A month of 0 means the old calendar has no date for this day. The old date's numbers are
    // then 0, but the rokuyo is -1, because 0 is a rokuyo with a name of its own.
    const old_date &old = f.old;
    const bool in_old = old.month != 0;
    day.old_year = in_old ? old_year_of(date, old) : 0;
    day.old_month = old.month;
    day.old_day = in_old ? old.day : 0;
    day.old_leap = in_old && old.leap ? 1 : 0;
    day.rokuyo = in_old ? old.rokuyo : -1;
    // The day off follows from the holiday alone: a Saturday or Sunday without one gives 0. The
    // shukujitsu flag is narrower, as it also needs is_shukujitsu to accept the holiday, so a day
    // can be off with that flag at 0.
    const int holiday = f.almanac.holiday;
    day.holiday = holiday;
    day.day_off = holiday != NO_HOLIDAY ? 1 : 0;
    day.shukujitsu = holiday != NO_HOLIDAY && is_shukujitsu(holiday) ? 1 : 0;
    day.term = f.almanac.term;
    // A kind that a search matched is told even when the caller did not ask for it, so the record
    // shows why the day was kept. The callers that search take the wanted kinds out of found
    // first, so the two sets do not overlap: wanted 0011 and found 0100 give kinds 0111.
    const mark_kinds kinds = wanted | found;
    day.kinds = kinds;
    // The array has no initial values, and the lines below read kinds from it whether or not they
    // were asked for. They count on write_day_marks to set those entries too, with an empty set
    // becoming -1 through first_of.
    name_set sets[MARK_KIND_COUNT];
    const int count = write_day_marks(f, kinds, found, names, sets, day.marks, day.kind_first, day.kind_marks);
    day.mark_count = count;
    // The room for later kinds holds no marks.
    std::memset(day.kind_first + MARK_KIND_COUNT, 0, NANOKA_MAX_KINDS - MARK_KIND_COUNT);
    // The array kind_marks ends where 1.5.0's members end, so clearing it to its full length stays
    // inside the smallest record that sized accepts.
    std::memset(day.kind_marks + MARK_KIND_COUNT, 0, NANOKA_MAX_KINDS - MARK_KIND_COUNT);
    day.kanshi = first_of(sets[NANOKA_KIND_KANSHI]);
    day.choku = first_of(sets[NANOKA_KIND_CHOKU]);
    day.shuku = first_of(sets[NANOKA_KIND_SHUKU]);
    // These two kinds are given as whole sets, a bit for each name, while the three above are
    // given as the index of one name. The cast keeps as many names as an unsigned has bits.
    day.zassetsu = static_cast<unsigned>(sets[NANOKA_KIND_ZASSETSU]);
    day.senjitsu = static_cast<unsigned>(sets[NANOKA_KIND_SENJITSU]);
    // The Moon comes with the day's almanac, asked for or not.
    const name_set moon = (kinds & kind_bit(mark_kind::moon)) != 0
                              ? sets[NANOKA_KIND_MOON]
                              : MARK_KINDS[NANOKA_KIND_MOON].collect(f, ALL_NAMES);
    day.moon = moon != 0 ? lowest_name(moon) : NO_PHASE;
    // 1.6.0's members, where the caller's record holds them.
    if (reaches(day, offsetof(nanoka_day, bank_closed) + sizeof day.bank_closed)) {
        // Outside the years of the working-day calendars both flags are -1, which is neither open
        // (0) nor closed (1). The test has to come first, since closed_flag needs a day the
        // calendars answer for.
        const bool in_years = in_workday_years(date.year, date.month, date.day);
        day.gov_closed = in_years ? closed_flag(workday_calendar::gov, date, wday, holiday) : -1;
        day.bank_closed = in_years ? closed_flag(workday_calendar::bank, date, wday, holiday) : -1;
    }
    // The hour of the day's events, from the generated table.
    if (reaches(day, offsetof(nanoka_day, moon_time) + sizeof day.moon_time)) {
        const day_minutes minutes = minutes_on(date.year, date.month, date.day);
        day.term_time = minutes.term;
        day.moon_time = minutes.moon;
    }
    // Each later member is tested by its own end, so a caller whose header lies between two
    // versions gets the members it has room for. A day without a holiday gives 0 here, and
    // holiday_status_of is not asked about it.
    if (reaches(day, offsetof(nanoka_day, holiday_status) + sizeof day.holiday_status))
        day.holiday_status = holiday != NO_HOLIDAY ? holiday_status_of(date.year, date.month, date.day, holiday) : 0;
}

// Needs a real date. True when the calendars answer for it.
bool in_workdays(nanoka_date d)
{
    return in_workday_years(d.year, d.month, d.day);
}

// Needs a calendar and a day number of the calendars' days. True when the
// calendar closes it.
bool closed_day(workday_calendar calendar, day_number days)
{
    // The date, weekday and holiday are all worked out again from the day number, so a walk over
    // days needs to carry only that number. It does not test the range itself: the loops below
    // compare with the first and last day before they call it.
    const civil c = civil_from_days(days);
    return closed_on(calendar, c.year, c.month, c.day, weekday_of_days(days), marks_on(c.year, c.month, c.day).holiday);
}

// The ends of the calendars as day numbers let the walks below test their range by comparing
// integers, without turning each day back into a date.
constexpr day_number WORKDAYS_FIRST_DAY = days_from_civil(WORKDAYS_FIRST_YEAR, 1, 1);
constexpr day_number WORKDAYS_LAST_DAY = days_from_civil(WORKDAYS_LAST_YEAR, DECEMBER, 31);

// Needs a caller's set of kinds. Returns those of the table among them.
mark_kinds kinds_of(unsigned kinds)
{
    // Bits with no kind in this table are dropped, so a caller with a later header can ask for
    // kinds unknown here and still gets the ones that are known.
    return kinds & ALL_KINDS;
}

// Needs a kind as the caller gives it. True for one of the table's.
bool known_kind(int kind)
{
    return kind >= 0 && kind < MARK_KIND_COUNT;
}

// Needs a fault of the caller's, or null, and a status. Clears it and
// sets the status and the text at fault; returns the status.
nanoka_status start_fault(nanoka_fault *fault, nanoka_status status, const char *text, std::size_t length)
{
    if (fault == nullptr)
        return status;
    // Clearing the structure would also clear the caller's size, so it is kept aside and put back.
    // The clearing covers this version's members alone; anything a larger structure holds after
    // them is left as it was.
    const std::size_t size = fault->size;
    std::memset(fault, 0, sizeof *fault);
    fault->size = size;
    fault->status = status;
    // The fault keeps the pointer and not a copy. The caller's text has to live as long as the
    // fault is used, since nanoka_fault_message reads it again to quote it.
    fault->text = text;
    fault->length = length;
    // The clearing above leaves zeros, but 0 is an era's index, so an absent era is marked with
    // -1. The same mark says that what the text may be was not told.
    fault->takes = -1;
    fault->era = -1;
    return status;
}

// Needs a fault of a date reading, the text read and what it may be.
// Fills the caller's fault; returns its status.
nanoka_status date_fault_to(const date_reading &r, const char *text, int takes, bool old, nanoka_fault *fault)
{
    // There is no default branch, so a date_fault without a case of its own leaves with this first
    // value. A new fault needs its case here, and a message in message_of if it also brings a new
    // status.
    nanoka_status status = NANOKA_NOT_A_DATE;
    switch (r.fault) {
    case date_fault::none:
    case date_fault::not_a_date:
        status = old ? NANOKA_NOT_AN_OLD_DATE : NANOKA_NOT_A_DATE;
        break;
    case date_fault::month_not_taken:
        status = NANOKA_MONTH_NOT_TAKEN;
        break;
    case date_fault::year_not_taken:
        status = NANOKA_YEAR_NOT_TAKEN;
        break;
    case date_fault::year_range:
        status = NANOKA_YEAR_RANGE;
        break;
    case date_fault::no_such_month:
        status = NANOKA_NO_SUCH_MONTH;
        break;
    case date_fault::no_such_day:
        status = NANOKA_NO_SUCH_DAY;
        break;
    case date_fault::before_calendar:
        status = NANOKA_BEFORE_CALENDAR;
        break;
    case date_fault::outside_era:
        status = NANOKA_OUTSIDE_ERA;
        break;
    case date_fault::old_no_such_day:
        status = NANOKA_OLD_NO_SUCH_DAY;
        break;
    case date_fault::old_no_such_leap_month:
        status = NANOKA_OLD_NO_SUCH_LEAP_MONTH;
        break;
    case date_fault::old_outside_table:
        status = NANOKA_OLD_OUTSIDE_TABLE;
        break;
    }
    if (fault == nullptr)
        return status;
    // The text is null when the date came as numbers, from nanoka_gregorian_of_old, and strlen may
    // not be given null. The length is then 0, which nanoka_fault_message takes and quotes as an
    // empty text.
    start_fault(fault, status, text, text != nullptr ? std::strlen(text) : 0);
    // What the text may be matters for one status only: message_of uses it to choose among the
    // three messages for a text that is not a date.
    fault->takes = status == NANOKA_NOT_A_DATE ? takes : -1;
    fault->year = r.year;
    fault->month = r.month;
    fault->month_days = r.month_days;
    fault->leap = r.leap ? 1 : 0;
    fault->leap_month = r.leap_month;
    fault->era = r.era;
    fault->era_first = date_of(r.era_days.first);
    fault->era_last = date_of(r.era_days.last);
    // An era whose last day equals LAST_ERA_DAY is marked as open, and message_of then picks the
    // message that tells where the era begins instead of the one for a closed span.
    fault->era_open = r.era != NO_ERA && r.era_days.last == LAST_ERA_DAY ? 1 : 0;
    fault->old_first_year = r.old_years.first;
    fault->old_last_year = r.old_years.last;
    return status;
}

// Needs names near a text. Sets them as the fault's suggestions.
void suggest(const name_list &near, nanoka_fault *fault)
{
    if (fault == nullptr)
        return;
    // Names are added after those already counted, so start_fault has to run first to set the
    // count to 0. The pointers are stored as they are, and names beyond the fault's room are left
    // out.
    for (int i = 0; i < near.count && i < NANOKA_MAX_SUGGESTIONS; ++i)
        fault->suggestions[fault->suggestion_count++] = near.names[i];
}

// A filter's state in the caller's storage, marked as started.
struct filter_state {
    std::uint32_t started;
    day_filter filter;
    // The probe is worked out from the filter beside it and goes stale when that filter changes.
    // Whoever alters the filter must set the probe again with probe_of, as nanoka_filter_start and
    // nanoka_filter_add do, since keeps_day is given both.
    day_probe probe;
};
constexpr std::uint32_t FILTER_STARTED = 0x6E6B6669; // "nkfi"
// The caller sets aside the storage by its own header, so the state cannot grow past that room
// without writing over the caller's memory. A larger day_filter or day_probe has to fail here, at
// build time.
static_assert(sizeof(filter_state) <= sizeof(nanoka_filter::state), "a filter's state in 1.5.0's room");
static_assert(alignof(filter_state) <= alignof(decltype(nanoka_filter::state)), "a filter's state aligned");

// Needs a caller's filter. Returns its state, or null for one not started.
const filter_state *state_of(const nanoka_filter *filter)
{
    if (!sized(filter))
        return nullptr;
    // The state was made in these bytes by placement new, and launder gives a pointer through
    // which that object may be read. A right size does not show that the filter was started, so
    // the mark is compared as well.
    const filter_state *state = std::launder(reinterpret_cast<const filter_state *>(filter->state.bytes));
    return state->started == FILTER_STARTED ? state : nullptr;
}

// A walk's state in the caller's storage, marked as started.
struct walk_state {
    std::uint32_t started;
    sky_walk walk;
};
constexpr std::uint32_t WALK_STARTED = 0x6E6B776B; // "nkwk"
static_assert(sizeof(walk_state) <= sizeof(nanoka_sky_walk::state), "a walk's state in 1.5.0's room");
static_assert(alignof(walk_state) <= alignof(decltype(nanoka_sky_walk::state)), "a walk's state aligned");

// Needs a place. True when its latitude and longitude are in range.
bool on_earth(nanoka_place p)
{
    // Both ends count as in range, so the poles and 180 degrees east or west are taken. A NaN
    // fails these comparisons and is refused with them, which a test written as "not below and not
    // above" would let through.
    return p.latitude >= -90.0 && p.latitude <= 90.0 && p.longitude >= -180.0 && p.longitude <= 180.0;
}

// 1.5.0's nanoka_sky ends at its Moon's age: a sky this large is taken,
// and 1.6.0's members are written only where they are asked for.
constexpr std::size_t SKY_SIZE_1_5 = offsetof(nanoka_sky, moon_age) + sizeof(double);
static_assert(offsetof(nanoka_sky, civil_dawn) >= SKY_SIZE_1_5, "1.6.0's members after 1.5.0's");
constexpr unsigned SKY_1_6 = NANOKA_SKY_TWILIGHT | NANOKA_SKY_DIRECTIONS;

// Needs a caller's sky and what it asks for. True when its size holds what
// is asked: 1.5.0's members, and this version's where they are asked for.
bool sky_sized(const nanoka_sky *sky, unsigned what)
{
    // The same sky can pass when the Sun's times are asked for and be refused once twilight or
    // directions are added. fill_sky relies on this test, as it writes the later members without
    // looking at the size.
    return sky != nullptr && sky->size >= ((what & SKY_1_6) != 0 ? sizeof(nanoka_sky) : SKY_SIZE_1_5);
}

// Needs a degree value of sun_directions. Returns it for the face, -0.0 as 0.
double degrees_of(double d)
{
    // Negative zero compares equal to zero and so comes back as plain 0.0. A NaN compares unequal
    // and passes through, so a direction that is absent stays absent.
    return d == 0.0 ? 0.0 : d;
}

// Needs a date and what to compute. Fills the sky from the walk.
void fill_sky(civil date, unsigned what, sky_walk &walk, nanoka_sky &sky)
{
    // All of 1.5.0's members are set to absent first, so whatever is not asked for does not keep a
    // value from an earlier day when the caller uses one sky again.
    sky.sunrise = sky.sun_transit = sky.sunset = NO_TIME;
    sky.moonrise = sky.moon_transit = sky.moonset = NO_TIME;
    sky.moon_age_tenths = NO_AGE;
    sky.moon_age = std::numeric_limits<double>::quiet_NaN();
    const bool twilight = (what & NANOKA_SKY_TWILIGHT) != 0, directions = (what & NANOKA_SKY_DIRECTIONS) != 0;
    // Asking for either group clears the members of both, which the size allows, since sky_sized
    // wants the full structure for either one. With neither asked for, these members are left
    // untouched, because the caller's sky may end before them.
    if (twilight || directions) {
        sky.civil_dawn = sky.civil_dusk = sky.nautical_dawn = sky.nautical_dusk = NO_TIME;
        sky.astronomical_dawn = sky.astronomical_dusk = sky.yoake = sky.higure = NO_TIME;
        sky.sunrise_azimuth = sky.sunset_azimuth = sky.sun_altitude = std::numeric_limits<double>::quiet_NaN();
    }
    // One reading of the Sun serves its times, twilight and directions. Asking for twilight alone
    // still needs that reading, but sunrise, transit and sunset then stay at NO_TIME, as they were
    // not asked for.
    if ((what & (NANOKA_SKY_SUN | SKY_1_6)) != 0) {
        const sun_day sun = sun_day_on(date, walk, twilight, directions);
        if ((what & NANOKA_SKY_SUN) != 0) {
            sky.sunrise = minute_of_instant(sun.times.rise);
            sky.sun_transit = minute_of_instant(sun.times.transit);
            sky.sunset = minute_of_instant(sun.times.set);
        }
        if (twilight) {
            const sun_twilight &t = sun.twilight;
            sky.civil_dawn = minute_of_instant(t.dawn[CIVIL_TWILIGHT]);
            sky.civil_dusk = minute_of_instant(t.dusk[CIVIL_TWILIGHT]);
            sky.nautical_dawn = minute_of_instant(t.dawn[NAUTICAL_TWILIGHT]);
            sky.nautical_dusk = minute_of_instant(t.dusk[NAUTICAL_TWILIGHT]);
            sky.astronomical_dawn = minute_of_instant(t.dawn[ASTRONOMICAL_TWILIGHT]);
            sky.astronomical_dusk = minute_of_instant(t.dusk[ASTRONOMICAL_TWILIGHT]);
            sky.yoake = minute_of_instant(t.dawn[YOAKE_HIGURE]);
            sky.higure = minute_of_instant(t.dusk[YOAKE_HIGURE]);
        }
        if (directions) {
            sky.sunrise_azimuth = degrees_of(sun.directions.rise_azimuth);
            sky.sunset_azimuth = degrees_of(sun.directions.set_azimuth);
            sky.sun_altitude = degrees_of(sun.directions.transit_altitude);
        }
    }
    if ((what & NANOKA_SKY_MOON) != 0) {
        const moon_times moon = moon_times_on(date, walk);
        // The Moon's times are stored as they come, while the Sun's above are turned from instants
        // into minutes first.
        sky.moonrise = moon.rise;
        sky.moon_transit = moon.transit;
        sky.moonset = moon.set;
        // The age is taken from the date alone, without the walk or its place. The tenths are made
        // from the value just stored, so the two members cannot disagree about the day.
        sky.moon_age = moon_age_at_noon(date);
        sky.moon_age_tenths = moon_age_tenths_of(sky.moon_age);
    }
}

// Needs the facts of a date. Returns them for its marks' identities.
day_facts facts_of(civil date)
{
    // Apart from the date and the day number all is left at zero, which is enough for naming an
    // event but not for fill_day: that reads the old date and the almanac, and takes facts from
    // facts_of_date or facts_of_look.
    day_facts f{};
    f.date = date;
    f.days = days_from_civil(date.year, date.month, date.day);
    return f;
}

// Room for a word of a message: a number, a date, an era's name, names.
constexpr std::size_t WORD_SIZE = 256;
// Room for the text at fault as the library quotes it.
constexpr std::size_t QUOTE_SIZE = 1024;

using word_out = text_out<WORD_SIZE>;

// Needs the fault's text and room. Writes it between single quotes:
// printable ASCII as it is but the backslash, a whole character of UTF-8
// as it is, every other byte as \xHH; as much as fits. Returns whether all did.
bool quote(const char *text, std::size_t length, text_out<QUOTE_SIZE> &out)
{
    constexpr char HEX[] = "0123456789ABCDEF";
    constexpr std::size_t LONGEST_ESCAPE = 4;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    out.add('\'');
    std::size_t i = 0;
    // More than five bytes must be left for another round: up to four for an escape such as \xHH
    // or for the longest UTF-8 character, and one for the closing quote. The text is thus cut
    // between characters, and the quote still closes.
    while (i < length && out.room() > LONGEST_ESCAPE + 1) {
        const unsigned char c = p[i];
        // The lead byte gives the length, and each byte after it must be a continuation byte
        // within the text, or the length falls back to 0. E6 97 A5 is copied as three bytes; E6 97
        // at the end of the text is written \xE6\x97. Bytes such as C0 or F5 begin nothing and are
        // escaped.
        std::size_t whole = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        for (std::size_t k = 1; k < whole; ++k)
            if (i + k >= length || (p[i + k] & 0xC0) != 0x80)
                whole = 0;
        if (whole > 0) {
            out.add(text + i, whole);
            i += whole;
        } else if (c >= ' ' && c <= '~' && c != '\\') {
            out.add(static_cast<char>(c));
            ++i;
        } else {
            // A backslash in the text also comes here and is written \x5C, so a backslash in the
            // result begins an escape and cannot be mistaken for one that the text held.
            out.put("\\x");
            out.add(HEX[c >> 4]);
            out.add(HEX[c & 0xF]);
            ++i;
        }
    }
    out.add('\'');
    return i == length;
}

// Needs a fault. Returns its message, by its status and facts.
library_message message_of(const nanoka_fault &f)
{
    switch (f.status) {
    case NANOKA_NOT_A_DATE:
        return f.takes == NANOKA_TAKES_YEAR_OR_DAY    ? LIBRARY_NOT_YEAR
               : f.takes == NANOKA_TAKES_MONTH_OR_DAY ? LIBRARY_NOT_MONTH
                                                      : LIBRARY_NOT_DATE;
    case NANOKA_MONTH_NOT_TAKEN:
        return LIBRARY_MONTH_NOT_TAKEN;
    case NANOKA_YEAR_NOT_TAKEN:
        return LIBRARY_YEAR_NOT_TAKEN;
    case NANOKA_YEAR_RANGE:
        return LIBRARY_YEAR_RANGE;
    case NANOKA_NO_SUCH_MONTH:
        return LIBRARY_NO_SUCH_MONTH;
    case NANOKA_NO_SUCH_DAY:
        return LIBRARY_NO_SUCH_DAY;
    case NANOKA_BEFORE_CALENDAR:
        return LIBRARY_BEFORE_CALENDAR;
    case NANOKA_OUTSIDE_ERA:
        return f.era_open != 0 ? LIBRARY_ERA_FROM : LIBRARY_OUTSIDE_ERA;
    case NANOKA_OLD_NO_SUCH_DAY:
        return LIBRARY_OLD_NO_SUCH_DAY;
    case NANOKA_OLD_NO_SUCH_LEAP_MONTH:
        return f.leap_month == 0 ? LIBRARY_OLD_NO_LEAP_MONTH : LIBRARY_OLD_OTHER_LEAP_MONTH;
    case NANOKA_OLD_OUTSIDE_TABLE:
        return LIBRARY_OLD_OUTSIDE_TABLE;
    case NANOKA_NOT_AN_OLD_DATE:
        return LIBRARY_NOT_OLD_DATE;
    case NANOKA_UNKNOWN_PLACE:
        return f.suggestion_count > 0 ? LIBRARY_UNKNOWN_PLACE_NEAR : LIBRARY_UNKNOWN_PLACE;
    case NANOKA_PLACE_RANGE:
        return LIBRARY_PLACE_RANGE;
    case NANOKA_UNKNOWN_WORD:
        return f.suggestion_count > 0 ? LIBRARY_FIND_UNKNOWN_NEAR : LIBRARY_FIND_UNKNOWN;
    case NANOKA_TOO_MANY_GROUPS:
        return LIBRARY_FIND_TOO_MANY;
    case NANOKA_TOO_MANY_WORDS:
        return LIBRARY_FIND_TOO_MANY_WORDS;
    default:
        break;
    }
    // The count is no message's number and stands for "none". A status without a case above, such
    // as NANOKA_OK, ends here, and nanoka_fault_message answers it with an argument error.
    return LIBRARY_MESSAGE_COUNT;
}

// Needs a date. Writes it as YYYY-MM-DD.
const char *date_text(nanoka_date date, word_out &out)
{
    out.add_date(date.year, date.month, date.day, "-");
    return out.finish();
}

// Needs a number. Writes it as %d does.
const char *number_text(int number, word_out &out)
{
    out.add_number(number);
    return out.finish();
}

} // namespace

extern "C" {

const char *nanoka_version(void)
{
    return NANOKA_VERSION;
}

int nanoka_version_number(void)
{
    return NANOKA_VERSION_NUMBER;
}

const char *nanoka_status_name(nanoka_status status)
{
    return status_name(status);
}

const char *nanoka_status_message(nanoka_status status, nanoka_language language)
{
    return status_text(status, language);
}

int nanoka_kind_count(void)
{
    return MARK_KIND_COUNT;
}

const char *nanoka_kind_field(int kind)
{
    return known_kind(kind) ? MARK_KINDS[kind].field : nullptr;
}

int nanoka_kind_every_day(int kind)
{
    return known_kind(kind) && MARK_KINDS[kind].every_day ? 1 : 0;
}

int nanoka_kind_several(int kind)
{
    return known_kind(kind) && MARK_KINDS[kind].several ? 1 : 0;
}

int nanoka_kind_column(int kind)
{
    return known_kind(kind) ? MARK_KINDS[kind].form_rank : -1;
}

int nanoka_kind_at_column(int column)
{
    return column >= 0 && column < MARK_KIND_COUNT ? static_cast<int>(FORM_ORDER.kinds[column]) : -1;
}

int nanoka_name_count(int kind)
{
    // An unknown kind has 0 names, so a caller's loop over the names runs no rounds and needs no
    // test of its own.
    return known_kind(kind) ? MARK_KINDS[kind].name_count : 0;
}

const char *nanoka_name(int kind, int index)
{
    return known_kind(kind) && index >= 0 && index < MARK_KINDS[kind].name_count ? MARK_KINDS[kind].names[index]
                                                                                   : nullptr;
}

const char *nanoka_line_name(int kind, int index)
{
    return known_kind(kind) && index >= 0 && index < MARK_KINDS[kind].name_count ? MARK_KINDS[kind].line_names[index]
                                                                                   : nullptr;
}

const char *nanoka_name_romaji(int kind, int index)
{
    return known_kind(kind) && index >= 0 && index < MARK_KINDS[kind].name_count ? MARK_KINDS[kind].romaji[index]
                                                                                   : nullptr;
}

const char *nanoka_weekday_name(int weekday)
{
    return weekday >= 0 && weekday < DAYS_PER_WEEK ? WEEKDAY_NAMES[weekday] : nullptr;
}

const char *nanoka_weekday_romaji(int weekday)
{
    return weekday >= 0 && weekday < DAYS_PER_WEEK ? WEEKDAY_ROMAJI[weekday] : nullptr;
}

const char *nanoka_rokuyo_name(int rokuyo)
{
    return rokuyo >= 0 && rokuyo < ROKUYO_COUNT ? ROKUYO_NAMES[rokuyo] : nullptr;
}

const char *nanoka_rokuyo_romaji(int rokuyo)
{
    return rokuyo >= 0 && rokuyo < ROKUYO_COUNT ? ROKUYO_ROMAJI[rokuyo] : nullptr;
}

int nanoka_era_count(void)
{
    return ERA_COUNT;
}

const char *nanoka_era_name(int era)
{
    return era >= 0 && era < ERA_COUNT ? ERA_NAMES[era] : nullptr;
}

int nanoka_era_of(nanoka_date date, int *era, int *era_year)
{
    if (!real(date) || era == nullptr || era_year == nullptr)
        return 0;
    // The parameter era_year hides the type of the same name, so the type has to be written with
    // its leading colons. The caller's two numbers are set only when an era is found; on a return
    // of 0 they keep what they held.
    const ::era_year found = era_of(civil_of(date));
    if (found.era == NO_ERA)
        return 0;
    *era = found.era;
    *era_year = found.year;
    return 1;
}

nanoka_status nanoka_era_days(int era, nanoka_date *first, nanoka_date *last)
{
    if (era < 0 || era >= ERA_COUNT || first == nullptr || last == nullptr)
        return NANOKA_ERROR_ARGUMENT;
    const date_range days = era_days(era);
    *first = date_of(days.first);
    *last = date_of(days.last);
    return NANOKA_OK;
}

void nanoka_old_calendar_years(int *first, int *last, int *first_whole, int *last_whole)
{
    // Two spans are told: the years of the table, and those of old_years_held, which are also the
    // years a fault for a date outside the table reports. A pointer may be null when the caller
    // does not want that number.
    const year_span whole = old_years_held();
    if (first != nullptr)
        *first = lunar_years.first;
    if (last != nullptr)
        *last = lunar_years.last;
    if (first_whole != nullptr)
        *first_whole = whole.first;
    if (last_whole != nullptr)
        *last_whole = whole.last;
}

nanoka_status nanoka_day_of(nanoka_date date, nanoka_day *day)
{
    return nanoka_day_of_kinds(date, NANOKA_ALL_KINDS, day);
}

nanoka_status nanoka_day_of_kinds(nanoka_date date, unsigned kinds, nanoka_day *day)
{
    if (!sized(day) || !real(date))
        return NANOKA_ERROR_ARGUMENT;
    const civil c = civil_of(date);
    const day_number days = days_from_civil(c.year, c.month, c.day);
    // No search comes before this, so found is 0 and there are no names from a look; the marks
    // come from the wanted kinds alone.
    fill_day(facts_of_date(c, days), weekday_of_days(days), kinds_of(kinds), 0, nullptr, *day);
    return NANOKA_OK;
}

nanoka_status nanoka_mark_id(nanoka_date date, nanoka_mark mark, char *out, size_t size)
{
    if (!real(date) || !known_kind(mark.kind) || out == nullptr || size == 0)
        return NANOKA_ERROR_ARGUMENT;
    const mark_kind_row &row = MARK_KINDS[mark.kind];
    // A 雑節's identity reads the almanac's table, which holds its years alone.
    const bool in_table = date.year >= ALMANAC_YEARS.first && date.year <= ALMANAC_YEARS.last;
    // A kind without an event_name function gives its marks no identity, and asking for one is an
    // argument error. The index can be tested only now, because its limit belongs to the kind's
    // own row.
    if (row.event_name == nullptr || mark.index < 0 || mark.index >= row.name_count ||
        (row.kind == mark_kind::zassetsu && !in_table))
        return NANOKA_ERROR_ARGUMENT;
    char name[EVENT_NAME_SIZE];
    row.event_name(facts_of(civil_of(date)), mark.index, name);
    const std::size_t length = std::strlen(name);
    // One byte is kept for the ending zero. A name of 10 bytes in a room of 8 gives its first 7
    // and an error of space; it needs a room of 11 to come whole. A size of 0 was refused above,
    // so size - 1 cannot wrap around.
    const std::size_t fits = length < size ? length : size - 1;
    std::memcpy(out, name, fits);
    out[fits] = '\0';
    return fits == length ? NANOKA_OK : NANOKA_ERROR_SPACE;
}

nanoka_status nanoka_gregorian_of_old(int year, int month, int leap, int day, nanoka_date *date, nanoka_fault *fault)
{
    if (date == nullptr || (fault != nullptr && !sized(fault)))
        return NANOKA_ERROR_ARGUMENT;
    date_reading r{};
    // The year, month and leap flag asked for go into the reading first, so that a fault can tell
    // them although no text was read.
    r.year = year;
    r.month = month;
    r.leap = leap != 0;
    // The month is tested here because old_date_fault has no value for a month out of range. The
    // day is passed on as it is: gregorian_of_old judges it and gives the month's length with a
    // refusal.
    if (month < 1 || month > MONTHS_PER_YEAR) {
        r.fault = date_fault::no_such_month;
        return date_fault_to(r, nullptr, -1, true, fault);
    }
    const old_date_day found = gregorian_of_old(year, month, leap != 0, day);
    switch (found.fault) {
    case old_date_fault::none:
        *date = date_of(found.date);
        return NANOKA_OK;
    case old_date_fault::no_such_day:
        r.fault = date_fault::old_no_such_day;
        r.month_days = found.month_days;
        break;
    case old_date_fault::no_such_leap_month:
        r.fault = date_fault::old_no_such_leap_month;
        r.leap_month = found.leap_month;
        break;
    case old_date_fault::outside_table:
        r.fault = date_fault::old_outside_table;
        r.old_years = old_years_held();
        break;
    }
    return date_fault_to(r, nullptr, -1, true, fault);
}

nanoka_status nanoka_read_date(const char *text, int takes, const nanoka_date *today, nanoka_date_reading *reading,
                               nanoka_fault *fault)
{
    if (text == nullptr || !sized(reading) || takes < NANOKA_TAKES_DAY || takes > NANOKA_TAKES_ANY ||
        (today != nullptr && !real(*today)) || (fault != nullptr && !sized(fault)))
        return NANOKA_ERROR_ARGUMENT;
    static_assert(static_cast<int>(date_takes::any) == NANOKA_TAKES_ANY &&
                      static_cast<int>(date_takes::year_or_day) == NANOKA_TAKES_YEAR_OR_DAY,
                  "the header's numbers of what a text may be");
    date_reading r = read_date(text, static_cast<date_takes>(takes));
    const bool from_today = r.fault == date_fault::none && r.from_today;
    // The count is kept before r may be replaced by the date worked out from the caller's today.
    // Without a today from the caller, the date that read_date itself gave stands.
    const int days_from_today = r.days_from_today;
    if (from_today && today != nullptr)
        r = day_from_today(days_from_today, civil_of(*today));
    // One test serves both readings: the text's own, and the day counted from the caller's today,
    // which can fail in its turn. The caller's reading is written only after it, so a fault leaves
    // that structure as it was.
    if (r.fault != date_fault::none)
        return date_fault_to(r, text, takes, false, fault);
    reading->date = date_of(r.date);
    static_assert(static_cast<int>(date_precision::month) == NANOKA_GAVE_MONTH &&
                      static_cast<int>(date_precision::year) == NANOKA_GAVE_YEAR,
                  "the header's numbers of how much a text gave");
    reading->gave = static_cast<int>(r.precision);
    reading->from_today = from_today ? 1 : 0;
    // A count of 0 is also a valid distance, so the caller has to look at from_today to know
    // whether the text was counted from today at all.
    reading->days_from_today = from_today ? days_from_today : 0;
    return NANOKA_OK;
}

nanoka_status nanoka_read_old_date(const char *text, nanoka_date *date, nanoka_fault *fault)
{
    if (text == nullptr || date == nullptr || (fault != nullptr && !sized(fault)))
        return NANOKA_ERROR_ARGUMENT;
    const date_reading r = read_old_date(text);
    if (r.fault != date_fault::none)
        return date_fault_to(r, text, -1, true, fault);
    *date = date_of(r.date);
    return NANOKA_OK;
}

int nanoka_read_count(const char *text, int most, int *value)
{
    if (text == nullptr || value == nullptr)
        return 0;
    const digit_run run = digits_at(text, false);
    // The digits must reach the end of the text, so "12a" is refused, as are an empty text and
    // "0". With most at 31, "31" gives 31 and "32" gives nothing; value is left alone on a
    // refusal.
    if (run.digits == 0 || *run.end != '\0' || run.value < 1 || run.value > most)
        return 0;
    *value = run.value;
    return 1;
}

int nanoka_seat_count(void)
{
    return PLACE_COUNT;
}

int nanoka_default_seat(void)
{
    // The index is the distance from the start of PLACES, so default_place has to return a
    // reference to an element of that array and not to a copy.
    return static_cast<int>(&default_place() - PLACES);
}

nanoka_status nanoka_seat_of(int seat, nanoka_seat *out)
{
    if (seat < 0 || seat >= PLACE_COUNT || !sized(out))
        return NANOKA_ERROR_ARGUMENT;
    const named_place &p = PLACES[seat];
    out->city = p.kanji;
    out->prefecture = p.prefecture;
    out->city_romaji = p.romaji;
    out->prefecture_romaji = p.prefecture_romaji;
    out->place = {p.where.latitude, p.where.longitude};
    return NANOKA_OK;
}

nanoka_status nanoka_read_place(const char *text, nanoka_place_reading *reading, nanoka_fault *fault)
{
    if (text == nullptr || !sized(reading) || (fault != nullptr && !sized(fault)))
        return NANOKA_ERROR_ARGUMENT;
    const place_reading r = read_place(text);
    if (r.fault == place_fault::none) {
        reading->place = {r.where.latitude, r.where.longitude};
        reading->seat = r.seat;
        return NANOKA_OK;
    }
    const nanoka_status status = r.fault == place_fault::out_of_range ? NANOKA_PLACE_RANGE : NANOKA_UNKNOWN_PLACE;
    // This comes before suggest, which counts on the cleared number of suggestions. Both accept a
    // null fault, so the status is returned either way.
    start_fault(fault, status, text, std::strlen(text));
    suggest(r.near, fault);
    return status;
}

nanoka_status nanoka_sky_of(nanoka_date date, nanoka_place place, unsigned what, nanoka_sky *sky)
{
    if (!real(date) || !on_earth(place) || !sky_sized(sky, what))
        return NANOKA_ERROR_ARGUMENT;
    // This walk lasts for one call. A caller that wants many days at one place can keep a walk in
    // its own storage with nanoka_sky_walk_start and pass it to nanoka_sky_walk_day.
    sky_walk walk = sky_walk_at({place.latitude, place.longitude});
    fill_sky(civil_of(date), what, walk, *sky);
    return NANOKA_OK;
}

nanoka_status nanoka_sky_walk_start(nanoka_sky_walk *walk, nanoka_place place)
{
    if (!sized(walk) || !on_earth(place))
        return NANOKA_ERROR_ARGUMENT;
    // Placement new builds the state inside the caller's bytes and asks for no memory itself.
    // Starting the same walk again replaces the state, which is how it is given another place.
    walk_state *state = new (walk->state.bytes) walk_state;
    state->started = WALK_STARTED;
    state->walk = sky_walk_at({place.latitude, place.longitude});
    return NANOKA_OK;
}

nanoka_status nanoka_sky_walk_day(nanoka_sky_walk *walk, nanoka_date date, unsigned what, nanoka_sky *sky)
{
    if (!sized(walk) || !real(date) || !sky_sized(sky, what))
        return NANOKA_ERROR_ARGUMENT;
    walk_state *state = std::launder(reinterpret_cast<walk_state *>(walk->state.bytes));
    // The size is set by the caller and may be right for a walk that was not started, so the mark
    // is tested too. fill_sky takes the walk as something it may change, so two threads should not
    // use one walk at the same time.
    if (state->started != WALK_STARTED)
        return NANOKA_ERROR_ARGUMENT;
    fill_sky(civil_of(date), what, state->walk, *sky);
    return NANOKA_OK;
}

nanoka_status nanoka_filter_start(nanoka_filter *filter)
{
    if (!sized(filter))
        return NANOKA_ERROR_ARGUMENT;
    filter_state *state = new (filter->state.bytes) filter_state;
    state->started = FILTER_STARTED;
    // The probe is made for the empty filter as well, so the filter can be asked about days before
    // a group has been added.
    state->probe = probe_of(state->filter);
    return NANOKA_OK;
}

nanoka_status nanoka_filter_add(nanoka_filter *filter, const char *words, nanoka_fault *fault)
{
    if (state_of(filter) == nullptr || words == nullptr || (fault != nullptr && !sized(fault)))
        return NANOKA_ERROR_ARGUMENT;
    filter_state *state = std::launder(reinterpret_cast<filter_state *>(filter->state.bytes));
    // A group refused leaves the filter as it was.
    const day_filter before = state->filter;
    const char *at_fault = words;
    std::size_t length = 0;
    // The reading works on the filter itself and may have changed it by the time a word is
    // refused, hence the copy above. On a refusal at_fault and length mark the part of words at
    // fault; that part is told by its length and need not end in a zero byte.
    const find_reading reading = add_find_group(state->filter, words, at_fault, length);
    if (reading == find_reading::added) {
        state->probe = probe_of(state->filter);
        return NANOKA_OK;
    }
    state->filter = before;
    // Whatever is neither an unknown word nor one group too many is told as too many words, so a
    // new find_reading needs a branch of its own here.
    const nanoka_status status = reading == find_reading::unknown_word    ? NANOKA_UNKNOWN_WORD
                                 : reading == find_reading::too_many_groups ? NANOKA_TOO_MANY_GROUPS
                                                                          : NANOKA_TOO_MANY_WORDS;
    start_fault(fault, status, at_fault, length);
    if (status == NANOKA_UNKNOWN_WORD)
        suggest(names_near_word(at_fault, length), fault);
    return status;
}

int nanoka_filter_keeps(const nanoka_filter *filter, nanoka_date date)
{
    const filter_state *state = state_of(filter);
    // A filter not started or a date that is not real gives the same 0 as a day the filter drops.
    // A caller that has to tell them apart can use nanoka_filter_day, which returns a status and
    // gives the answer in kept.
    if (state == nullptr || !real(date))
        return 0;
    const civil c = civil_of(date);
    const day_number days = days_from_civil(c.year, c.month, c.day);
    day_look look;
    return keeps_day(state->filter, state->probe, c, days, weekday_of_days(days), look) ? 1 : 0;
}

int nanoka_filter_names(const nanoka_filter *filter, nanoka_mark mark)
{
    const filter_state *state = state_of(filter);
    if (state == nullptr || !known_kind(mark.kind) || mark.index < 0 || mark.index >= MARK_KINDS[mark.kind].name_count)
        return 0;
    // The index has been compared with the kind's number of names before it is narrowed to an
    // unsigned char, so the cast loses nothing while a kind has at most 256 names.
    return names_mark(state->filter, {static_cast<mark_kind>(mark.kind), static_cast<unsigned char>(mark.index)}) ? 1
                                                                                                                 : 0;
}

nanoka_status nanoka_filter_day(const nanoka_filter *filter, nanoka_date date, unsigned kinds, nanoka_day *day,
                                int *kept)
{
    const filter_state *state = state_of(filter);
    if (state == nullptr || !real(date) || !sized(day) || kept == nullptr)
        return NANOKA_ERROR_ARGUMENT;
    const civil c = civil_of(date);
    const day_number days = days_from_civil(c.year, c.month, c.day);
    const int wday = weekday_of_days(days);
    day_look look;
    *kept = keeps_day(state->filter, state->probe, c, days, wday, look) ? 1 : 0;
    // The record is filled for a kept day alone; otherwise it keeps its old contents, so kept has
    // to be read first. The facts come from the look that the search has already made. Kinds the
    // caller wants are taken out of the found ones: wanted 0011 and found 0110 pass on 0100.
    if (*kept != 0)
        fill_day(facts_of_look(look), wday, kinds_of(kinds), look.kinds_found & ~kinds_of(kinds), look.names, *day);
    return NANOKA_OK;
}

nanoka_status nanoka_find_next(const nanoka_filter *filter, nanoka_date *from, nanoka_date last, unsigned kinds,
                               nanoka_day *day, int *found)
{
    const filter_state *state = state_of(filter);
    // The day after the last is where the walk stops: it must be a date.
    if (state == nullptr || from == nullptr || !real(*from) || !real(last) || !sized(day) || found == nullptr ||
        (last.year == INT_MAX && last.month == DECEMBER && last.day == 31))
        return NANOKA_ERROR_ARGUMENT;
    *found = 0;
    civil c = civil_of(*from);
    day_number days = days_from_civil(c.year, c.month, c.day);
    const day_number end = days_from_civil(last.year, last.month, last.day);
    // The walk includes the last day and stops after the first day kept. From 1 May to 31 May with
    // 5 May kept, from becomes 6 May, so the same call again goes on from there. With none kept it
    // becomes 1 June and found is 0. A from after last is returned unchanged, with found 0.
    for (; days <= end && *found == 0; ++days) {
        const int wday = weekday_of_days(days);
        day_look look;
        if (keeps_day(state->filter, state->probe, c, days, wday, look)) {
            fill_day(facts_of_look(look), wday, kinds_of(kinds), look.kinds_found & ~kinds_of(kinds), look.names,
                     *day);
            *found = 1;
        }
        // The date and the day number must move together, also in the round that found a day: from
        // is set from this date after the loop, and without the step the next call would find the
        // same day again.
        c = next_date(c);
    }
    *from = date_of(c);
    return NANOKA_OK;
}

int nanoka_filter_reads_workdays(const nanoka_filter *filter)
{
    const filter_state *state = state_of(filter);
    return state != nullptr && reads_workdays(state->filter) ? 1 : 0;
}

void nanoka_workday_days(nanoka_date *first, nanoka_date *last)
{
    if (first != nullptr)
        *first = {WORKDAYS_FIRST_YEAR, 1, 1};
    if (last != nullptr)
        *last = {WORKDAYS_LAST_YEAR, DECEMBER, 31};
}

int nanoka_last_gazetted_year(void)
{
    return LAST_GAZETTED_YEAR;
}

const char *nanoka_gazette_source(void)
{
    return LAST_GAZETTED_SOURCE;
}

int nanoka_closed(nanoka_date date, int calendar)
{
    // The result has three values, and -1 is true in a C condition, so a caller has to compare
    // with 1 to learn that a day is closed.
    if (!real(date) || !known_calendar(calendar) || !in_workdays(date))
        return -1;
    return closed_day(calendar_of(calendar), days_from_civil(date.year, date.month, date.day)) ? 1 : 0;
}

nanoka_status nanoka_next_workday(nanoka_date date, int calendar, nanoka_date *out)
{
    return nanoka_add_workdays(date, 0, calendar, out);
}

nanoka_status nanoka_add_workdays(nanoka_date date, long n, int calendar, nanoka_date *out)
{
    if (!real(date) || !known_calendar(calendar) || out == nullptr)
        return NANOKA_ERROR_ARGUMENT;
    // A real date outside the calendars' years gets a status of its own, apart from the argument
    // error, so that a caller can tell a wrong call from a date the calendars cannot answer for.
    if (!in_workdays(date))
        return NANOKA_OUTSIDE_WORKDAYS;
    const workday_calendar which = calendar_of(calendar);
    day_number days = days_from_civil(date.year, date.month, date.day);
    // n = 0: the date, or the next working day, as a deadline moves (行政機関の休日に関する法律 第2条:
    // 行政機関の休日の翌日をもつてその期限とみなす; 民法 第142条: その翌日に満了する), past a run of days off.
    const int step = n < 0 ? -1 : 1;
    long left = n < 0 ? -n : n;
    if (n == 0)
        while (days <= WORKDAYS_LAST_DAY && closed_day(which, days))
            ++days;
    // The starting day is not counted, open or closed. With Saturday and Sunday closed and the
    // days around them open, 1 from a Friday or from that Saturday gives Monday, and -1 from
    // Monday gives Friday.
    while (left > 0 && days >= WORKDAYS_FIRST_DAY && days <= WORKDAYS_LAST_DAY) {
        days += step;
        // The range is tested again after the step, because closed_day needs a day of the
        // calendars. A step past either end counts nothing and ends the loop with days just
        // outside.
        if (days >= WORKDAYS_FIRST_DAY && days <= WORKDAYS_LAST_DAY && !closed_day(which, days))
            --left;
    }
    // Both loops signal a walk that ran out by leaving days one past an end. This also covers n =
    // 0 when the days off reach the calendars' last day; out is not written then.
    if (days < WORKDAYS_FIRST_DAY || days > WORKDAYS_LAST_DAY)
        return NANOKA_OUTSIDE_WORKDAYS;
    *out = date_of(civil_from_days(days));
    return NANOKA_OK;
}

nanoka_status nanoka_count_workdays(nanoka_date from, nanoka_date to, int calendar, long long *count)
{
    if (!real(from) || !real(to) || !known_calendar(calendar) || count == nullptr)
        return NANOKA_ERROR_ARGUMENT;
    if (!in_workdays(from) || !in_workdays(to))
        return NANOKA_OUTSIDE_WORKDAYS;
    const workday_calendar which = calendar_of(calendar);
    day_number first = days_from_civil(from.year, from.month, from.day);
    day_number last = days_from_civil(to.year, to.month, to.day);
    // The two dates may come in either order: they are swapped if need be, and the count is the
    // same and not negative.
    if (first > last) {
        const day_number later = first;
        first = last;
        last = later;
    }
    long long open = 0;
    // Both ends are counted. Five open days from Monday to Friday give 5, and the same date twice
    // gives 1 if it is open and 0 if it is closed.
    for (day_number days = first; days <= last; ++days)
        open += closed_day(which, days) ? 0 : 1;
    *count = open;
    return NANOKA_OK;
}

nanoka_status nanoka_fault_message(const nanoka_fault *fault, nanoka_language language, const char *shown, char *out,
                                   size_t size)
{
    // A fault without text is accepted when its length is 0, as for dates given as numbers, or
    // when the caller brings its own words in shown, since the fault's text is then not read.
    if (!sized(fault) || out == nullptr || size == 0 || (fault->text == nullptr && fault->length > 0 && shown == nullptr))
        return NANOKA_ERROR_ARGUMENT;
    const library_message id = message_of(*fault);
    if (id == LIBRARY_MESSAGE_COUNT)
        return NANOKA_ERROR_ARGUMENT;
    // %1 the text at fault; %2, %3 and %4 the facts the message tells.
    text_out<QUOTE_SIZE> quoted;
    bool whole = true;
    // Words given in shown go into the message as they are, without quotes or escapes. Otherwise
    // the fault's text is quoted here, and whole remembers whether all of it fitted.
    if (shown == nullptr) {
        whole = quote(fault->text != nullptr ? fault->text : "", fault->length, quoted);
        shown = quoted.finish();
    }
    // Each fact has a buffer of its own because words holds pointers until fill_words reads them
    // at the end; one shared buffer would make a later fact write over an earlier one.
    word_out second;
    word_out third;
    word_out fourth;
    const char *words[4] = {shown, "", "", ""};
    switch (id) {
    case LIBRARY_NO_SUCH_DAY:
    case LIBRARY_OLD_NO_SUCH_DAY:
        words[1] = number_text(fault->month_days, second);
        break;
    case LIBRARY_OUTSIDE_ERA:
    case LIBRARY_ERA_FROM:
        // The fault lies in the caller's memory and may not be as the library left it, so the era
        // is tested before it chooses a message. The sum below also needs the eras' messages to
        // follow one another in the order of the eras' numbers.
        if (fault->era < 0 || fault->era >= ERA_COUNT)
            return NANOKA_ERROR_ARGUMENT;
        words[1] = library_text(static_cast<library_message>(LIBRARY_ERA_MEIJI + fault->era), language);
        words[2] = date_text(fault->era_first, third);
        words[3] = date_text(fault->era_last, fourth);
        break;
    case LIBRARY_OLD_NO_LEAP_MONTH:
        words[1] = number_text(fault->year, second);
        break;
    case LIBRARY_OLD_OTHER_LEAP_MONTH:
        words[1] = number_text(fault->year, second);
        // The third word is the leap month the year does have, and the fourth is the month that
        // was asked for. Asking for a leap month 4 in a year whose leap month is 2 gives 2 and
        // then 4.
        words[2] = number_text(fault->leap_month, third);
        words[3] = number_text(fault->month, fourth);
        break;
    case LIBRARY_OLD_OUTSIDE_TABLE:
        words[1] = number_text(fault->old_first_year, second);
        words[2] = number_text(fault->old_last_year, third);
        break;
    case LIBRARY_UNKNOWN_PLACE_NEAR:
    case LIBRARY_FIND_UNKNOWN_NEAR: {
        // The count is the caller's to change as well, so it is held to the array's room, and a
        // null among the names is refused before list_names reads them. It is above 0 here, since
        // message_of chooses these two messages only then.
        const int count = fault->suggestion_count < NANOKA_MAX_SUGGESTIONS ? fault->suggestion_count
                                                                           : NANOKA_MAX_SUGGESTIONS;
        for (int i = 0; i < count; ++i)
            if (fault->suggestions[i] == nullptr)
                return NANOKA_ERROR_ARGUMENT;
        list_names(fault->suggestions, count, language, second.text, WORD_SIZE);
        words[1] = second.text;
        break;
    }
    default:
        break;
    }
    // fill_words stands first so that it runs even when the quoted text was cut. The caller then
    // gets a message together with the error of space, which tells of a cut in either the quote or
    // the message.
    whole = fill_words(out, size, library_text(id, language), words, 4) && whole;
    return whole ? NANOKA_OK : NANOKA_ERROR_SPACE;
}

nanoka_status nanoka_list_names(const char *const *names, int count, nanoka_language language, char *out,
                                size_t size)
{
    // No names at all is a valid list, and names may then be null. A size of 0 is refused, as in
    // the other functions that write text into the caller's room.
    if ((names == nullptr && count > 0) || count < 0 || out == nullptr || size == 0)
        return NANOKA_ERROR_ARGUMENT;
    for (int i = 0; i < count; ++i)
        if (names[i] == nullptr)
            return NANOKA_ERROR_ARGUMENT;
    return list_names(names, count, language, out, size) ? NANOKA_OK : NANOKA_ERROR_SPACE;
}

} // extern "C"
