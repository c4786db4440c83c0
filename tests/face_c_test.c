/* The library's face from C99 (compiled with -std=c99 -pedantic -Wall
 * -Wextra -Werror): each group of its functions on published facts, and
 * what it refuses. Prints a line for each check that fails; the exit
 * status is the count of them, 0 when all hold. */
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <stddef.h>
#include <string.h>

#include "nanoka.h"

static int failures = 0;

#define CHECK(what)                                                                                                    \
    do {                                                                                                               \
        if (!(what)) {                                                                                                 \
            ++failures;                                                                                                \
            printf("%s:%d: %s\n", __FILE__, __LINE__, #what);                                                          \
        }                                                                                                              \
    } while (0)

/* Needs a date. Returns it as a value to compare. */
static long long day_of(int year, int month, int day)
{
    nanoka_date date;
    date.year = year;
    date.month = month;
    date.day = day;
    return nanoka_day_number(date);
}

static nanoka_date date_of(int year, int month, int day)
{
    nanoka_date date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

static int same_date(nanoka_date a, int year, int month, int day)
{
    return a.year == year && a.month == month && a.day == day;
}

/* Needs a record and a kind. Returns whether the record has the mark named `name` of that kind. */
static int has_mark(const nanoka_day *d, int kind, const char *name)
{
    int i;
    for (i = 0; i < d->kind_marks[kind]; ++i)
        if (strcmp(d->marks[d->kind_first[kind] + i].name, name) == 0)
            return 1;
    return 0;
}

static void check_version(void)
{
    CHECK(strcmp(nanoka_version(), NANOKA_VERSION) == 0);
    CHECK(strcmp(NANOKA_VERSION, "1.6.0") == 0);
    CHECK(nanoka_version_number() == NANOKA_VERSION_NUMBER && NANOKA_VERSION_NUMBER == 10600);
    CHECK(NANOKA_VERSION_MAJOR == 1 && NANOKA_VERSION_MINOR == 5 && NANOKA_VERSION_PATCH == 0);
}

/* 1970-01-01 is day 0; 2000-03-01, 11017; 0001-01-01, -719162 (Hinnant's
 * days_from_civil); 2000-01-01 a Saturday, 1970-01-01 a Thursday. */
static void check_dates(void)
{
    CHECK(day_of(1970, 1, 1) == 0 && day_of(2000, 3, 1) == 11017 && day_of(1, 1, 1) == -719162);
    CHECK(same_date(nanoka_date_of_day_number(-719162), 1, 1, 1));
    CHECK(nanoka_weekday(date_of(2000, 1, 1)) == 6 && nanoka_weekday(date_of(1970, 1, 1)) == 4);
    CHECK(nanoka_is_date(date_of(2024, 2, 29)) && !nanoka_is_date(date_of(2023, 2, 29)));
    CHECK(!nanoka_is_date(date_of(2026, 13, 1)) && !nanoka_is_date(date_of(2026, 4, 31)));
    CHECK(nanoka_month_days(2024, 2) == 29 && nanoka_month_days(1900, 2) == 28 && nanoka_month_days(2026, 13) == 0);
    CHECK(same_date(nanoka_next_date(date_of(2024, 2, 28)), 2024, 2, 29));
    CHECK(same_date(nanoka_next_date(date_of(2023, 12, 31)), 2024, 1, 1));
    CHECK(same_date(nanoka_previous_date(date_of(2024, 3, 1)), 2024, 2, 29));
    CHECK(same_date(nanoka_next_date(date_of(2026, 2, 30)), 2026, 2, 30)); /* no real date: as it is */
    CHECK(nanoka_compare_dates(date_of(2026, 1, 2), date_of(2026, 1, 10)) < 0);
    CHECK(nanoka_weekday(date_of(2026, 2, 30)) == -1);
}

/* 2026-02-17: 旧暦1月1日, 先勝, the new moon (NAOJ's new moon of 2026-02-17
 * 21:01 JST); 2026-10-01: 天赦日 and 一粒万倍日 (All About, 新日本カレンダー),
 * 閉, 奎; 2026-12-22: 冬至 (NAOJ 暦要項); 2026-05-05 こどもの日 and 05-06 振替休日
 * (内閣府); 2000-01-01 戊午. */
static void check_records(void)
{
    nanoka_day d;
    char id[NANOKA_MARK_ID_SIZE];
    d.size = sizeof d;
    CHECK(nanoka_day_of(date_of(2026, 2, 17), &d) == NANOKA_OK);
    CHECK(d.old_year == 2026 && d.old_month == 1 && d.old_day == 1 && d.old_leap == 0);
    CHECK(d.rokuyo == NANOKA_SENSHO && strcmp(nanoka_rokuyo_name(d.rokuyo), "先勝") == 0);
    CHECK(d.moon == NANOKA_NEW_MOON && has_mark(&d, NANOKA_KIND_MOON, "新月"));
    CHECK(strcmp(nanoka_line_name(NANOKA_KIND_MOON, d.moon), "●新月") == 0);
    CHECK(d.weekday == 2 && strcmp(nanoka_weekday_name(d.weekday), "火") == 0);

    CHECK(nanoka_day_of(date_of(2026, 10, 1), &d) == NANOKA_OK);
    CHECK(has_mark(&d, NANOKA_KIND_SENJITSU, "天赦日") && has_mark(&d, NANOKA_KIND_SENJITSU, "一粒万倍日"));
    CHECK((d.senjitsu & (1u << NANOKA_TENSHANICHI)) != 0 && (d.senjitsu & (1u << NANOKA_ICHIRYU_MANBAIBI)) != 0);
    CHECK(has_mark(&d, NANOKA_KIND_CHOKU, "閉") && has_mark(&d, NANOKA_KIND_SHUKU, "奎"));
    CHECK(d.kinds == NANOKA_KIND_BIT(nanoka_kind_count()) - 1);
    CHECK(nanoka_mark_id(d.date, d.marks[d.kind_first[NANOKA_KIND_SENJITSU]], id, sizeof id) == NANOKA_OK);
    CHECK(strcmp(id, "senjitsu-20261001-0") == 0);

    CHECK(nanoka_day_of(date_of(2026, 12, 22), &d) == NANOKA_OK);
    CHECK(d.term == 23 && has_mark(&d, NANOKA_KIND_TERM, "冬至"));
    CHECK(nanoka_mark_id(d.date, d.marks[d.kind_first[NANOKA_KIND_TERM]], id, sizeof id) == NANOKA_OK);
    CHECK(strcmp(id, "term-2026-23") == 0);
    CHECK(nanoka_mark_id(d.date, d.marks[d.kind_first[NANOKA_KIND_TERM]], id, 5) == NANOKA_ERROR_SPACE);
    CHECK(strcmp(id, "term") == 0);

    /* 1995-09-09: 重陽 and 十五夜 (旧08/15) at once, in that order; 十五夜's
     * identity names its year and number, not its date. */
    CHECK(nanoka_day_of(date_of(1995, 9, 9), &d) == NANOKA_OK);
    CHECK(d.old_month == 8 && d.old_day == 15 && d.kind_marks[NANOKA_KIND_SEKKU] == 2);
    CHECK(d.marks[d.kind_first[NANOKA_KIND_SEKKU]].index == NANOKA_CHOYO &&
          d.marks[d.kind_first[NANOKA_KIND_SEKKU] + 1].index == NANOKA_JUGOYA);
    CHECK(has_mark(&d, NANOKA_KIND_SEKKU, "重陽") && has_mark(&d, NANOKA_KIND_SEKKU, "十五夜"));
    CHECK(nanoka_mark_id(d.date, d.marks[d.kind_first[NANOKA_KIND_SEKKU] + 1], id, sizeof id) == NANOKA_OK);
    CHECK(strcmp(id, "sekku-1995-5") == 0);
    CHECK(strcmp(nanoka_name_romaji(NANOKA_KIND_SEKKU, NANOKA_DENTOTEKI_TANABATA), "dentotekitanabata") == 0);

    CHECK(nanoka_day_of(date_of(2026, 5, 5), &d) == NANOKA_OK);
    CHECK(has_mark(&d, NANOKA_KIND_HOLIDAY, "こどもの日") && d.day_off == 1 && d.shukujitsu == 1);
    CHECK(nanoka_day_of(date_of(2026, 5, 6), &d) == NANOKA_OK);
    CHECK(has_mark(&d, NANOKA_KIND_HOLIDAY, "振替休日") && d.day_off == 1 && d.shukujitsu == 0);

    /* Fewer kinds: their marks alone, the day's own fields all the same. */
    CHECK(nanoka_day_of_kinds(date_of(2000, 1, 1), NANOKA_KIND_BIT(NANOKA_KIND_KANSHI), &d) == NANOKA_OK);
    CHECK(d.mark_count == 1 && d.kanshi == 54 && strcmp(d.marks[0].name, "戊午") == 0 && d.choku == -1);
    CHECK(strcmp(nanoka_name_romaji(NANOKA_KIND_KANSHI, 54), "tsuchinoeuma") == 0);
    CHECK(nanoka_mark_id(d.date, d.marks[0], id, sizeof id) == NANOKA_ERROR_ARGUMENT);

    /* Outside the old calendar's years: none of it. */
    CHECK(nanoka_day_of(date_of(1872, 12, 31), &d) == NANOKA_OK && d.old_month == 0 && d.rokuyo == -1);
    /* A size short of 1.5.0's record is refused; 1.5.0's own is filled to
     * its end, the members of 1.6.0 left as they were. */
    d.size = offsetof(nanoka_day, kind_marks) + sizeof d.kind_marks - 1;
    CHECK(nanoka_day_of(date_of(2026, 1, 1), &d) == NANOKA_ERROR_ARGUMENT);
    d.size = offsetof(nanoka_day, holiday_status);
    d.gov_closed = d.bank_closed = d.holiday_status = 77;
    d.term_time = d.moon_time = 12345;
    CHECK(nanoka_day_of(date_of(2019, 1, 6), &d) == NANOKA_OK && d.term == 0 && d.gov_closed == 77 &&
          d.bank_closed == 77 && d.holiday_status == 77 && d.term_time == 12345 && d.moon_time == 12345);
    /* The minutes of the 暦要項 for 2019 (国立天文台, 平成31年暦要項): 小寒
     * 0:39 and the new moon 10:28 on 01-06; 入梅 06-11 13:32, 土用 07-20 8:23. */
    d.size = sizeof d;
    CHECK(nanoka_day_of(date_of(2019, 1, 6), &d) == NANOKA_OK && d.term_time == 39 && d.moon_time == 10 * 60 + 28);
    CHECK(nanoka_day_of(date_of(2019, 6, 11), &d) == NANOKA_OK && d.term_time == 13 * 60 + 32 && d.moon_time == -1);
    CHECK(nanoka_day_of(date_of(2019, 7, 20), &d) == NANOKA_OK && d.term_time == 8 * 60 + 23);
    CHECK(nanoka_day_of(date_of(2019, 1, 7), &d) == NANOKA_OK && d.term_time == -1 && d.moon_time == -1);
    CHECK(nanoka_day_of(date_of(1872, 12, 31), &d) == NANOKA_OK && d.term_time == -1 && d.moon_time == -1);
    d.size = sizeof d;
    CHECK(nanoka_day_of(date_of(2026, 2, 29), &d) == NANOKA_ERROR_ARGUMENT);
    CHECK(nanoka_day_of(date_of(2026, 1, 1), NULL) == NANOKA_ERROR_ARGUMENT);
}

/* The kinds and their columns: the 1.2.0 columns first, then 1.3.0's, then 1.6.0's. */
static void check_kinds(void)
{
    const char *const columns[] = {"kanshi", "moon", "term", "zassetsu", "holiday", "choku", "shuku", "senjitsu",
                                   "sekku", "kou"};
    int c;
    CHECK(sizeof columns / sizeof columns[0] == NANOKA_KIND_COUNT);
    CHECK(nanoka_kind_count() == NANOKA_KIND_COUNT);
    for (c = 0; c < NANOKA_KIND_COUNT; ++c) {
        CHECK(strcmp(nanoka_kind_field(nanoka_kind_at_column(c)), columns[c]) == 0);
        CHECK(nanoka_kind_column(nanoka_kind_at_column(c)) == c);
    }
    CHECK(nanoka_kind_every_day(NANOKA_KIND_KANSHI) && !nanoka_kind_every_day(NANOKA_KIND_MOON));
    CHECK(nanoka_kind_several(NANOKA_KIND_ZASSETSU) && !nanoka_kind_several(NANOKA_KIND_TERM));
    CHECK(nanoka_kind_field(NANOKA_KIND_COUNT) == NULL && nanoka_name(NANOKA_KIND_TERM, 24) == NULL);
    CHECK(nanoka_name_count(NANOKA_KIND_TERM) == 24 && strcmp(nanoka_name(NANOKA_KIND_TERM, 0), "小寒") == 0);
    CHECK(strcmp(nanoka_name(NANOKA_KIND_HOLIDAY, 0), "") == 0);
}

/* 令和元年 from 2019-05-01 (元号を改める政令); 1989-01-07 昭和64年. */
static void check_eras(void)
{
    int era = -1;
    int year = 0;
    nanoka_date first;
    nanoka_date last;
    CHECK(nanoka_era_of(date_of(2019, 5, 1), &era, &year) && era == NANOKA_REIWA && year == 1);
    CHECK(nanoka_era_of(date_of(1989, 1, 7), &era, &year) && era == NANOKA_SHOWA && year == 64);
    CHECK(!nanoka_era_of(date_of(1872, 12, 31), &era, &year));
    CHECK(strcmp(nanoka_era_name(NANOKA_HEISEI), "平成") == 0 && nanoka_era_count() == 5);
    CHECK(nanoka_era_days(NANOKA_HEISEI, &first, &last) == NANOKA_OK);
    CHECK(same_date(first, 1989, 1, 8) && same_date(last, 2019, 4, 30));
}

static void check_readers(void)
{
    nanoka_date_reading r;
    nanoka_fault f;
    nanoka_date d;
    nanoka_date today = {2026, 12, 31};
    char message[512];
    int count = 0;
    r.size = sizeof r;
    f.size = sizeof f;
    CHECK(nanoka_read_date("令和8年12月20日", NANOKA_TAKES_ANY, NULL, &r, &f) == NANOKA_OK);
    CHECK(same_date(r.date, 2026, 12, 20) && r.gave == NANOKA_GAVE_DAY && r.from_today == 0);
    CHECK(nanoka_read_date("2027-01", NANOKA_TAKES_ANY, NULL, &r, &f) == NANOKA_OK && r.gave == NANOKA_GAVE_MONTH);
    CHECK(nanoka_read_date("2027-01", NANOKA_TAKES_DAY, NULL, &r, &f) == NANOKA_MONTH_NOT_TAKEN);
    CHECK(nanoka_read_date("明日", NANOKA_TAKES_DAY, NULL, &r, &f) == NANOKA_OK);
    CHECK(r.from_today == 1 && r.days_from_today == 1);
    CHECK(nanoka_read_date("明日", NANOKA_TAKES_DAY, &today, &r, &f) == NANOKA_OK && same_date(r.date, 2027, 1, 1));
    CHECK(nanoka_read_date("2026-02-30", NANOKA_TAKES_ANY, NULL, &r, &f) == NANOKA_NO_SUCH_DAY);
    CHECK(f.status == NANOKA_NO_SUCH_DAY && f.month_days == 28 && f.length == 10);
    CHECK(nanoka_fault_message(&f, NANOKA_ENGLISH, NULL, message, sizeof message) == NANOKA_OK);
    CHECK(strcmp(message, "no such day: '2026-02-30' (its month has 28 days)") == 0);
    CHECK(nanoka_fault_message(&f, NANOKA_JAPANESE, NULL, message, sizeof message) == NANOKA_OK);
    CHECK(strcmp(message, "その日はありません: '2026-02-30' (その月は 28 日まで)") == 0);
    CHECK(nanoka_fault_message(&f, NANOKA_ENGLISH, NULL, message, 8) == NANOKA_ERROR_SPACE);
    CHECK(strcmp(message, "no such") == 0);
    CHECK(nanoka_read_date("昭和64年1月8日", NANOKA_TAKES_ANY, NULL, &r, &f) == NANOKA_OUTSIDE_ERA);
    CHECK(nanoka_fault_message(&f, NANOKA_ENGLISH, "'x'", message, sizeof message) == NANOKA_OK);
    CHECK(strcmp(message, "Showa runs from 1926-12-25 to 1989-01-07: 'x'") == 0);
    CHECK(nanoka_read_old_date("2033-L11-01", &d, &f) == NANOKA_OK && same_date(d, 2033, 12, 22));
    CHECK(nanoka_gregorian_of_old(2026, 7, 1, 1, &d, &f) == NANOKA_OLD_NO_SUCH_LEAP_MONTH && f.leap_month == 0);
    CHECK(nanoka_read_count("0030", 3652059, &count) == 1 && count == 30);
    CHECK(nanoka_read_count("3652060", 3652059, &count) == 0 && nanoka_read_count("", 9, &count) == 0);
    CHECK(strcmp(nanoka_status_name(NANOKA_NO_SUCH_DAY), "NANOKA_NO_SUCH_DAY") == 0);
    CHECK(strcmp(nanoka_status_message(NANOKA_NO_SUCH_DAY, NANOKA_ENGLISH), "no such day") == 0);
    CHECK(strcmp(nanoka_status_name((nanoka_status)999), "NANOKA_UNKNOWN_STATUS") == 0);
    CHECK(nanoka_read_date(NULL, NANOKA_TAKES_ANY, NULL, &r, &f) == NANOKA_ERROR_ARGUMENT);
}

/* The seats at the observatory's points; Tokyo's sunrise on 2020-01-01 at
 * 6:50 (NAOJ), and on 2022-12-22 at 6:47 and its sunset at 16:32 (暦計算室). */
static void check_places_and_sky(void)
{
    nanoka_place_reading r;
    nanoka_fault f;
    nanoka_seat seat;
    nanoka_sky sky;
    nanoka_sky_walk walk;
    char message[512];
    r.size = sizeof r;
    f.size = sizeof f;
    seat.size = sizeof seat;
    sky.size = sizeof sky;
    walk.size = sizeof walk;
    CHECK(nanoka_seat_count() == 47);
    CHECK(nanoka_seat_of(nanoka_default_seat(), &seat) == NANOKA_OK && strcmp(seat.city, "東京") == 0);
    CHECK(nanoka_read_place("札幌市", &r, &f) == NANOKA_OK && r.seat == 0);
    CHECK(nanoka_read_place("35.5,139.25", &r, &f) == NANOKA_OK && r.seat == -1 && r.place.latitude == 35.5);
    CHECK(nanoka_read_place("91,0", &r, &f) == NANOKA_PLACE_RANGE);
    CHECK(nanoka_read_place("Tokio", &r, &f) == NANOKA_UNKNOWN_PLACE);
    CHECK(f.suggestion_count == 1 && strcmp(f.suggestions[0], "Tokyo") == 0);
    CHECK(nanoka_fault_message(&f, NANOKA_ENGLISH, NULL, message, sizeof message) == NANOKA_OK);
    CHECK(strcmp(message, "no such place 'Tokio' (did you mean Tokyo?); --place=help lists the seats") == 0);
    CHECK(nanoka_sky_of(date_of(2020, 1, 1), seat.place, NANOKA_SKY_SUN, &sky) == NANOKA_OK);
    CHECK(sky.sunrise == 6 * 60 + 50 && sky.moonrise == NANOKA_NO_TIME && isnan(sky.moon_age));
    CHECK(nanoka_sky_walk_start(&walk, seat.place) == NANOKA_OK);
    CHECK(nanoka_sky_walk_day(&walk, date_of(2022, 12, 22), NANOKA_SKY_ALL, &sky) == NANOKA_OK);
    CHECK(sky.sunrise == 6 * 60 + 47 && sky.sunset == 16 * 60 + 32 && sky.moon_age_tenths >= 0);
    CHECK(nanoka_sky_of(date_of(2200, 1, 1), seat.place, NANOKA_SKY_ALL, &sky) == NANOKA_OK);
    CHECK(sky.sunrise == NANOKA_NO_TIME && sky.moon_age_tenths == -1);
    CHECK(isnan(sky.sunrise_azimuth) && sky.yoake == NANOKA_NO_TIME);
}

/* Needs positive degrees. Returns them in tenths, as shown. */
static long tenths_of(double degrees)
{
    return (long)(degrees * 10.0 + 0.5);
}

/* The Sun's directions as the observatory's こよみの計算 gives them for
 * 35.007N 135.787E (Kyoto) on 2009-01-01: rising at 117.8°, 32.0° high at
 * transit, setting at 242.2° (quoted with its page's text at
 * net1010.net/2009/01/id_1694/); at 70°N on 2026-06-21 the Sun sets not, so
 * the day has no twilight, and its transit 43.4° high (90 - 70 + 23.44);
 * and what a 1.5.0-sized sky may ask for. */
static void check_twilight_and_directions(void)
{
    nanoka_sky sky;
    nanoka_place kyoto, north;
    kyoto.latitude = 35.007;
    kyoto.longitude = 135.787;
    north.latitude = 70.0;
    north.longitude = 25.0;
    sky.size = sizeof sky;
    CHECK(nanoka_sky_of(date_of(2009, 1, 1), kyoto, NANOKA_SKY_SUN | NANOKA_SKY_DIRECTIONS, &sky) == NANOKA_OK);
    CHECK(tenths_of(sky.sunrise_azimuth) == 1178 && tenths_of(sky.sun_altitude) == 320 &&
          tenths_of(sky.sunset_azimuth) == 2422);
    CHECK(sky.sunrise == 7 * 60 + 5 && sky.sunset == 16 * 60 + 56 && sky.civil_dawn == NANOKA_NO_TIME);
    CHECK(nanoka_sky_of(date_of(2009, 1, 1), kyoto, NANOKA_SKY_TWILIGHT, &sky) == NANOKA_OK);
    CHECK(sky.sunrise == NANOKA_NO_TIME && isnan(sky.sunrise_azimuth));
    CHECK(sky.astronomical_dawn < sky.nautical_dawn && sky.nautical_dawn < sky.yoake && sky.yoake < sky.civil_dawn);
    CHECK(sky.civil_dusk < sky.higure && sky.higure < sky.nautical_dusk && sky.nautical_dusk < sky.astronomical_dusk);
    CHECK(nanoka_sky_of(date_of(2026, 6, 21), north, NANOKA_SKY_ALL, &sky) == NANOKA_OK);
    CHECK(sky.sunrise == NANOKA_NO_TIME && sky.civil_dawn == NANOKA_NO_TIME && sky.astronomical_dusk == NANOKA_NO_TIME);
    CHECK(isnan(sky.sunrise_azimuth) && tenths_of(sky.sun_altitude) == 434);
    /* A walk's twilight and directions are a day's alone, to the last bit. */
    {
        nanoka_sky_walk walk;
        nanoka_sky alone;
        nanoka_date d = date_of(2026, 6, 1);
        int day;
        walk.size = sizeof walk;
        alone.size = sizeof alone;
        CHECK(nanoka_sky_walk_start(&walk, kyoto) == NANOKA_OK);
        for (day = 0; day < 30; ++day, d = nanoka_next_date(d)) {
            memset(&sky, 0, sizeof sky);
            memset(&alone, 0, sizeof alone);
            sky.size = alone.size = sizeof sky;
            CHECK(nanoka_sky_walk_day(&walk, d, NANOKA_SKY_ALL, &sky) == NANOKA_OK);
            CHECK(nanoka_sky_of(d, kyoto, NANOKA_SKY_ALL, &alone) == NANOKA_OK);
            CHECK(memcmp(&sky.civil_dawn, &alone.civil_dawn, sizeof sky - offsetof(nanoka_sky, civil_dawn)) == 0);
        }
    }
    sky.size = offsetof(nanoka_sky, civil_dawn);
    CHECK(nanoka_sky_of(date_of(2009, 1, 1), kyoto, NANOKA_SKY_SUN, &sky) == NANOKA_OK);
    CHECK(nanoka_sky_of(date_of(2009, 1, 1), kyoto, NANOKA_SKY_TWILIGHT, &sky) == NANOKA_ERROR_ARGUMENT);
}

/* The 天赦日 of 2026: 03-05 05-04 05-20 07-19 10-01 12-16 (All About,
 * 新日本カレンダー); with 日 (Sunday) besides, 07-19 alone. */
static void check_search(void)
{
    const nanoka_date expected[] = {{2026, 3, 5}, {2026, 5, 4}, {2026, 5, 20}, {2026, 7, 19}, {2026, 10, 1},
                                    {2026, 12, 16}};
    nanoka_filter filter;
    nanoka_fault f;
    nanoka_day d;
    nanoka_date from = {2026, 1, 1};
    nanoka_date last = {2026, 12, 31};
    char message[512];
    int found = 0;
    int count = 0;
    int kept = 0;
    filter.size = sizeof filter;
    f.size = sizeof f;
    d.size = sizeof d;
    CHECK(nanoka_filter_add(&filter, "天赦日", &f) == NANOKA_ERROR_ARGUMENT); /* not started */
    CHECK(nanoka_filter_start(&filter) == NANOKA_OK);
    CHECK(nanoka_filter_add(&filter, "tenshanichi", &f) == NANOKA_OK);
    while (nanoka_find_next(&filter, &from, last, NANOKA_ALL_KINDS, &d, &found) == NANOKA_OK && found) {
        CHECK(count < 6 && same_date(d.date, expected[count].year, expected[count].month, expected[count].day));
        CHECK(nanoka_filter_names(&filter, d.marks[d.kind_first[NANOKA_KIND_SENJITSU]]));
        ++count;
    }
    CHECK(count == 6 && same_date(from, 2027, 1, 1));
    CHECK(nanoka_filter_keeps(&filter, date_of(2026, 10, 1)) && !nanoka_filter_keeps(&filter, date_of(2026, 10, 2)));
    CHECK(nanoka_filter_add(&filter, "日", &f) == NANOKA_OK);
    CHECK(nanoka_filter_day(&filter, date_of(2026, 7, 19), NANOKA_ALL_KINDS, &d, &kept) == NANOKA_OK && kept);
    CHECK(nanoka_filter_day(&filter, date_of(2026, 10, 1), NANOKA_ALL_KINDS, &d, &kept) == NANOKA_OK && !kept);
    /* A group refused leaves the filter as it was. */
    CHECK(nanoka_filter_add(&filter, "大安,大按", &f) == NANOKA_UNKNOWN_WORD);
    CHECK(f.length == strlen("大按") && strncmp(f.text, "大按", f.length) == 0);
    CHECK(f.suggestion_count == 3 && strcmp(f.suggestions[0], "大安") == 0);
    CHECK(nanoka_fault_message(&f, NANOKA_JAPANESE, NULL, message, sizeof message) == NANOKA_OK);
    CHECK(strcmp(message, "--find の知らない語です: '大按' (大安、大寒、大暑 のことですか。語の一覧はマニュアルに)") == 0);
    CHECK(nanoka_filter_day(&filter, date_of(2026, 7, 19), NANOKA_ALL_KINDS, &d, &kept) == NANOKA_OK && kept);
}

static void check_names_list(void)
{
    const char *const names[] = {"大安", "大寒", "taian"};
    char out[64];
    CHECK(nanoka_list_names(names, 3, NANOKA_ENGLISH, out, sizeof out) == NANOKA_OK);
    CHECK(strcmp(out, "大安, 大寒 or taian") == 0);
    CHECK(nanoka_list_names(names, 3, NANOKA_JAPANESE, out, sizeof out) == NANOKA_OK);
    CHECK(strcmp(out, "大安、大寒、taian") == 0);
    CHECK(nanoka_list_names(names, 2, NANOKA_ENGLISH, out, 11) == NANOKA_ERROR_SPACE && strcmp(out, "大安") == 0);
}

int main(void)
{
    check_version();
    check_dates();
    check_records();
    check_kinds();
    check_eras();
    check_readers();
    check_places_and_sky();
    check_twilight_and_directions();
    check_search();
    check_names_list();
    if (failures == 0)
        printf("the face from C99: every check holds\n");
    return failures;
}
