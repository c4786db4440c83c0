/* The ABI of libnanoka.so.1: a program built against the frozen header of
 * 1.5.0 (nanoka-1.5.0.h, never edited) runs against the library built now.
 * Each structure the library fills is given at 1.5.0's size, at a later
 * header's larger size, whose members past 1.5.0's the library leaves as
 * they were (but for the day's record, whose members of 1.6.0 it fills
 * where the size reaches them), and at a size too small, which it refuses. Prints a line for
 * each check that fails; the exit status is the count of them. */
#include <stdio.h>
#include <string.h>

#include "nanoka-1.5.0.h"

static int failures = 0;

#define CHECK(what)                                                                                                    \
    do {                                                                                                               \
        if (!(what)) {                                                                                                 \
            ++failures;                                                                                                \
            printf("%s:%d: %s\n", __FILE__, __LINE__, #what);                                                          \
        }                                                                                                              \
    } while (0)

/* What a later header's structures look like: 1.5.0's members, then more. */
#define LATER(type)                                                                                                    \
    struct later_##type {                                                                                              \
        type known;                                                                                                    \
        unsigned char added[64];                                                                                       \
    }
LATER(nanoka_day);
LATER(nanoka_sky);
LATER(nanoka_fault);
LATER(nanoka_date_reading);
LATER(nanoka_place_reading);
LATER(nanoka_seat);

/* Needs the members a later header adds. True when the library left them
 * as they were set, every byte 0xA5. */
static int untouched(const unsigned char *added, size_t size)
{
    size_t i;
    for (i = 0; i < size; ++i)
        if (added[i] != 0xA5)
            return 0;
    return 1;
}

static nanoka_date date_of(int year, int month, int day)
{
    nanoka_date d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

/* A record at 1.5.0's size with bytes after it that the caller's size
 * does not count. */
struct guarded_day {
    nanoka_day known;
    unsigned char after[64];
};

int main(void)
{
    struct later_nanoka_day day;
    struct guarded_day guarded;
    struct later_nanoka_sky sky;
    struct later_nanoka_fault fault;
    struct later_nanoka_date_reading reading;
    struct later_nanoka_place_reading place;
    struct later_nanoka_seat seat;
    nanoka_day exact;
    nanoka_filter filter;
    nanoka_sky_walk walk;
    int found = 0;
    nanoka_date from = {2026, 1, 1};

    /* The library run is 1.5.0's or a later minor version of the same ABI. */
    CHECK(nanoka_version_number() / 10000 == NANOKA_VERSION_MAJOR);
    CHECK(nanoka_version_number() >= NANOKA_VERSION_NUMBER);

    /* A record at 1.5.0's size, and at a later one's: the same members. */
    exact.size = sizeof exact;
    memset(&day, 0xA5, sizeof day);
    day.known.size = sizeof day;
    CHECK(nanoka_day_of(date_of(2026, 10, 1), &exact) == NANOKA_OK);
    CHECK(nanoka_day_of(date_of(2026, 10, 1), &day.known) == NANOKA_OK);
    /* From 1.6.0 the library fills its appended members (gov_closed ...)
     * where the size reaches them: a record of 1.5.0's size is never written
     * past. */
    memset(&guarded, 0xA5, sizeof guarded);
    guarded.known.size = sizeof guarded.known;
    CHECK(nanoka_day_of(date_of(2026, 10, 1), &guarded.known) == NANOKA_OK);
    CHECK(untouched(guarded.after, sizeof guarded.after));
    CHECK(guarded.known.mark_count == exact.mark_count);
    CHECK(day.known.mark_count == exact.mark_count && day.known.senjitsu == exact.senjitsu);
    CHECK(memcmp(day.known.marks, exact.marks, sizeof exact.marks[0] * (size_t)exact.mark_count) == 0);
    CHECK(day.known.old_month == 8 && day.known.old_day == 21 && day.known.rokuyo == NANOKA_BUTSUMETSU);
    exact.size = sizeof exact - 1;
    CHECK(nanoka_day_of(date_of(2026, 10, 1), &exact) == NANOKA_ERROR_ARGUMENT);

    memset(&sky, 0xA5, sizeof sky);
    sky.known.size = sizeof sky;
    /* Tokyo, 暦要項's point: sunrise 6:47 on 2022-12-22 (暦計算室). */
    CHECK(nanoka_sky_of(date_of(2022, 12, 22), (nanoka_place){35.658099, 139.741357}, NANOKA_SKY_SUN, &sky.known) ==
          NANOKA_OK);
    CHECK(sky.known.sunrise == 6 * 60 + 47 && untouched(sky.added, sizeof sky.added));
    sky.known.size = 4;
    CHECK(nanoka_sky_of(date_of(2022, 12, 22), (nanoka_place){35.0, 139.0}, NANOKA_SKY_SUN, &sky.known) ==
          NANOKA_ERROR_ARGUMENT);

    memset(&fault, 0xA5, sizeof fault);
    fault.known.size = sizeof fault;
    memset(&reading, 0xA5, sizeof reading);
    reading.known.size = sizeof reading;
    CHECK(nanoka_read_date("2026-02-30", NANOKA_TAKES_ANY, NULL, &reading.known, &fault.known) == NANOKA_NO_SUCH_DAY);
    CHECK(fault.known.month_days == 28 && untouched(fault.added, sizeof fault.added));
    CHECK(nanoka_read_date("R8.12.20", NANOKA_TAKES_ANY, NULL, &reading.known, &fault.known) == NANOKA_OK);
    CHECK(reading.known.date.year == 2026 && untouched(reading.added, sizeof reading.added));

    memset(&place, 0xA5, sizeof place);
    place.known.size = sizeof place;
    CHECK(nanoka_read_place("Naha", &place.known, NULL) == NANOKA_OK && untouched(place.added, sizeof place.added));
    memset(&seat, 0xA5, sizeof seat);
    seat.known.size = sizeof seat;
    CHECK(nanoka_seat_of(place.known.seat, &seat.known) == NANOKA_OK && strcmp(seat.known.city, "那覇") == 0);
    CHECK(untouched(seat.added, sizeof seat.added));

    /* The opaque structures in 1.5.0's room. */
    filter.size = sizeof filter;
    CHECK(nanoka_filter_start(&filter) == NANOKA_OK && nanoka_filter_add(&filter, "天赦日", NULL) == NANOKA_OK);
    exact.size = sizeof exact;
    CHECK(nanoka_find_next(&filter, &from, date_of(2026, 12, 31), NANOKA_ALL_KINDS, &exact, &found) == NANOKA_OK);
    CHECK(found == 1 && exact.date.month == 3 && exact.date.day == 5);
    walk.size = sizeof walk;
    CHECK(nanoka_sky_walk_start(&walk, (nanoka_place){35.0, 139.0}) == NANOKA_OK);
    walk.size = sizeof walk - 1;
    CHECK(nanoka_sky_walk_start(&walk, (nanoka_place){35.0, 139.0}) == NANOKA_ERROR_ARGUMENT);

    /* The numbers of the kinds, statuses and names are 1.5.0's. */
    CHECK(strcmp(nanoka_kind_field(NANOKA_KIND_SENJITSU), "senjitsu") == 0 && nanoka_kind_count() >= NANOKA_KIND_COUNT);
    CHECK(strcmp(nanoka_status_name(NANOKA_TOO_MANY_WORDS), "NANOKA_TOO_MANY_WORDS") == 0);
    CHECK(strcmp(nanoka_rokuyo_name(NANOKA_BUTSUMETSU), "仏滅") == 0);
    if (failures == 0)
        printf("a program of the 1.5.0 header runs against libnanoka %s\n", nanoka_version());
    return failures;
}
