/* nanoka.h: the Japanese calendar of a day, for C and C++ programs.
 *
 * For a Gregorian date: its weekday, its old-calendar date (旧暦) and
 * rokuyō, its 干支, 十二直, 二十八宿 and 選日, its solar term, the Moon's
 * phase, its 雑節 and its holiday, each mark with its name in UTF-8; for a
 * date and a place, the times of the Sun and the Moon and the Moon's age.
 * The readers of a date text and of a place, and the search by words, as
 * the command nanoka takes them, with its messages in English and in
 * Japanese.
 *
 * C99, and C++ unchanged. Every name starts with nanoka_ or NANOKA_. No
 * function keeps state between calls, reads the clock or the environment,
 * prints or allocates: the caller's structures hold everything, and any
 * number of threads may call any function at once, each with structures
 * of its own (a filter or a place may be shared once made, read-only).
 *
 * The structures the library fills carry their size as their first
 * member: set it to sizeof the structure before the call. A later minor
 * version appends members; it fills those of a program built against an
 * earlier header as far as its size reaches, and refuses a size below
 * this version's (1.5.0's) with NANOKA_ERROR_ARGUMENT. Numbers of kinds,
 * names and statuses never change; new ones are appended. doc/library.md
 * says more, with whole examples. */
#ifndef NANOKA_H
#define NANOKA_H

#include <stddef.h>

#define NANOKA_VERSION_MAJOR 1
#define NANOKA_VERSION_MINOR 5
#define NANOKA_VERSION_PATCH 0
#define NANOKA_VERSION "1.6.0"
#define NANOKA_VERSION_NUMBER 10600

/* What each function of the library is marked with: exported from a
 * Windows DLL as it is built (NANOKA_BUILDING_DLL), the one visible name of
 * an ELF library built with every other name hidden. */
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(NANOKA_BUILDING_DLL)
#define NANOKA_API __declspec(dllexport)
#else
#define NANOKA_API
#endif
#elif defined(__GNUC__)
#define NANOKA_API __attribute__((visibility("default")))
#else
#define NANOKA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the library's version, "1.6.0", and as a number, 10600: the
 * library the program runs with, which may be later than its header. */
NANOKA_API const char *nanoka_version(void);
NANOKA_API int nanoka_version_number(void);

/* ---- Statuses ---------------------------------------------------------- */

/* What a call came to: NANOKA_OK, or why not. */
typedef enum nanoka_status {
    NANOKA_OK = 0,
    NANOKA_ERROR_ARGUMENT = 1, /* a null pointer, a size below 1.5.0's, a number out of range, no real date */
    NANOKA_ERROR_SPACE = 2,    /* the caller's room too small: the text written is cut */

    /* Reading a date (nanoka_read_date, nanoka_read_old_date, nanoka_gregorian_of_old). */
    NANOKA_NOT_A_DATE = 10,             /* no form of a date, or not wholly one */
    NANOKA_MONTH_NOT_TAKEN = 11,        /* a month alone where a day (or a year or a day) is taken */
    NANOKA_YEAR_NOT_TAKEN = 12,         /* a year alone where a day (or a month or a day) is taken */
    NANOKA_YEAR_RANGE = 13,             /* a Gregorian year outside 0001-9999 */
    NANOKA_NO_SUCH_MONTH = 14,          /* a month outside 1-12 */
    NANOKA_NO_SUCH_DAY = 15,            /* a day its month has not */
    NANOKA_BEFORE_CALENDAR = 16,        /* 明治 before 明治6年1月1日 (1873-01-01), the old calendar's */
    NANOKA_OUTSIDE_ERA = 17,            /* a date, month or year outside its era */
    NANOKA_OLD_NO_SUCH_DAY = 18,        /* a day its old-calendar month has not */
    NANOKA_OLD_NO_SUCH_LEAP_MONTH = 19, /* a leap month its old year has not */
    NANOKA_OLD_OUTSIDE_TABLE = 20,      /* an old year the table does not hold whole */
    NANOKA_NOT_AN_OLD_DATE = 21,        /* no form of an old-calendar date */

    /* Reading a place (nanoka_read_place). */
    NANOKA_UNKNOWN_PLACE = 30, /* no seat's name, and not LAT,LON */
    NANOKA_PLACE_RANGE = 31,   /* LAT,LON past ±90 or ±180 */

    /* Reading the words of a search (nanoka_filter_add). */
    NANOKA_UNKNOWN_WORD = 40,    /* a word that names nothing */
    NANOKA_TOO_MANY_GROUPS = 41, /* more groups than NANOKA_MAX_GROUPS */
    NANOKA_TOO_MANY_WORDS = 42,  /* the groups name more than NANOKA_MAX_TESTS things */

    /* Working days (nanoka_add_workdays, nanoka_count_workdays), 1.6.0. */
    NANOKA_OUTSIDE_WORKDAYS = 50, /* a day outside 1989-01-01 .. 2100-12-31, the working-day calendars' */

    /* Not a status: it makes every int a value of the type, in C++ too, so
     * that a status of a later library is one here. */
    NANOKA_STATUS_RANGE_ = 0x7FFFFFFF
} nanoka_status;

/* The languages of the messages. */
typedef enum nanoka_language {
    NANOKA_ENGLISH = 0,
    NANOKA_JAPANESE = 1,
    NANOKA_LANGUAGE_RANGE_ = 0x7FFFFFFF /* not a language: every int a value of the type */
} nanoka_language;

/* Needs a status. Returns its name, "NANOKA_NO_SUCH_DAY", and what it
 * says in general, "no such day" or 「その日はありません」 (UTF-8); for a
 * status the library does not know, "NANOKA_UNKNOWN_STATUS" and a text
 * that says so. */
NANOKA_API const char *nanoka_status_name(nanoka_status status);
NANOKA_API const char *nanoka_status_message(nanoka_status status, nanoka_language language);

/* ---- Dates --------------------------------------------------------------- */

/* A date of the proleptic Gregorian calendar, of any year an int holds. */
typedef struct nanoka_date {
    int year;
    int month; /* 1-12 */
    int day;   /* 1-31 */
} nanoka_date;

/* Needs a date. Returns 1 when it is a real date, else 0. */
NANOKA_API int nanoka_is_date(nanoka_date date);

/* Needs a year and a month. Returns the month's days, 28-31; 0 for a
 * month outside 1-12. */
NANOKA_API int nanoka_month_days(int year, int month);

/* Needs a real date. Returns its day number: days since 1970-01-01,
 * negative before; 0 for a date that is not real. */
NANOKA_API long long nanoka_day_number(nanoka_date date);

/* Needs a day number whose year an int holds. Returns its date; {0, 0, 0}
 * for one past the years an int holds. */
NANOKA_API nanoka_date nanoka_date_of_day_number(long long days);

/* Needs a real date. Returns its weekday, 0 = Sunday .. 6 = Saturday; -1
 * for a date that is not real. */
NANOKA_API int nanoka_weekday(nanoka_date date);

/* Needs a real date. Returns the day after it, or before it; the date
 * itself for one that is not real or has none (the last or first day of
 * the years an int holds). */
NANOKA_API nanoka_date nanoka_next_date(nanoka_date date);
NANOKA_API nanoka_date nanoka_previous_date(nanoka_date date);

/* Needs two dates. Returns -1, 0 or 1 as a is before, the same as or after b. */
NANOKA_API int nanoka_compare_dates(nanoka_date a, nanoka_date b);

/* ---- Kinds of marks and their names --------------------------------------- */

/* The kinds of marks a day may have. Their numbers never change; a later
 * version adds kinds after these, whose marks a record then holds too. */
enum {
    NANOKA_KIND_KANSHI = 0,   /* 干支, every day one of 60 */
    NANOKA_KIND_CHOKU = 1,    /* 十二直, every day of 1873-2100 */
    NANOKA_KIND_SHUKU = 2,    /* 二十八宿, every day */
    NANOKA_KIND_MOON = 3,     /* the Moon's phase: 新月, 上弦, 満月, 下弦 */
    NANOKA_KIND_TERM = 4,     /* the 24 solar terms (二十四節気) */
    NANOKA_KIND_ZASSETSU = 5, /* 雑節, several a day */
    NANOKA_KIND_HOLIDAY = 6,  /* the national holiday or day off */
    NANOKA_KIND_SENJITSU = 7, /* 選日, several a day */
    /* 1.6.0 */
    NANOKA_KIND_SEKKU = 8,    /* the days a wall calendar names: 五節句, 十五夜, 十三夜, 伝統的七夕 */
    NANOKA_KIND_KOU = 9       /* 七十二候, on the day each begins: 0 芹乃栄 (小寒's 初候) .. 71 */
};
/* The kinds of this header; nanoka_kind_count() gives those of the library run. */
#define NANOKA_KIND_COUNT 10
/* The forms' columns (the command's CSV and JSON, Python's records) are the
 * day's own, the first NANOKA_KIND_COLUMNS_1_5 kinds' columns (1.5.0's),
 * gov_closed, bank_closed, term_time and moon_time, the later kinds'
 * columns (nanoka_kind_at_column), then holiday_status. */
#define NANOKA_KIND_COLUMNS_1_5 8
/* Room for kinds in a record's arrays by kind, for every later version. */
#define NANOKA_MAX_KINDS 32
/* A set of kinds: NANOKA_KIND_BIT(kind) for each; every kind the library knows. */
#define NANOKA_KIND_BIT(kind) (1u << (kind))
#define NANOKA_ALL_KINDS 0xFFFFFFFFu

/* The names of some kinds by their numbers (nanoka_name's index). */
enum { NANOKA_NEW_MOON = 1, NANOKA_FIRST_QUARTER = 2, NANOKA_FULL_MOON = 3, NANOKA_LAST_QUARTER = 4 };
enum { NANOKA_TAIAN = 0, NANOKA_SHAKKO = 1, NANOKA_SENSHO = 2, NANOKA_TOMOBIKI = 3, NANOKA_SENBU = 4,
       NANOKA_BUTSUMETSU = 5 };
enum {
    NANOKA_TENSHANICHI = 0, NANOKA_ICHIRYU_MANBAIBI = 1, NANOKA_FUJOJUBI = 2, NANOKA_SANRINBO = 3,
    NANOKA_TORA_NO_HI = 4, NANOKA_MI_NO_HI = 5, NANOKA_TSUCHINOTO_MI_NO_HI = 6, NANOKA_KINOE_NE_NO_HI = 7,
    NANOKA_TENICHI_TENJO = 8, NANOKA_JIPPOGURE = 9, NANOKA_HASSEN = 10
};
enum {
    NANOKA_JINJITSU = 0, NANOKA_JOSHI = 1, NANOKA_TANGO = 2, NANOKA_SHICHISEKI = 3, NANOKA_CHOYO = 4,
    NANOKA_JUGOYA = 5, NANOKA_JUSANYA = 6, NANOKA_DENTOTEKI_TANABATA = 7
};
/* The 雑節 that are instants of the Sun's longitude, whose minute a record's
 * term_time holds (1.6.0). */
enum { NANOKA_NYUBAI = 7, NANOKA_HANGESHO = 8, NANOKA_DOYO_IRI = 9 };
enum { NANOKA_MEIJI = 0, NANOKA_TAISHO = 1, NANOKA_SHOWA = 2, NANOKA_HEISEI = 3, NANOKA_REIWA = 4 };

/* Returns the kinds the library knows (8 in 1.5.0, 10 from 1.6.0). */
NANOKA_API int nanoka_kind_count(void);

/* Need a kind. Return its field, as the CSV column and the JSON key of
 * the command's forms ("kanshi"), or null for no such kind; whether every
 * day has one (1 or 0); whether a day may have several; the rank of its
 * column among the kinds' in the forms (0 first), and the kind at a rank. */
NANOKA_API const char *nanoka_kind_field(int kind);
NANOKA_API int nanoka_kind_every_day(int kind);
NANOKA_API int nanoka_kind_several(int kind);
NANOKA_API int nanoka_kind_column(int kind);
NANOKA_API int nanoka_kind_at_column(int column);

/* Need a kind and an index of its names. Return how many names it has;
 * the name (UTF-8) as the forms write it (新月), as a line shows it
 * (●新月; the same but for the Moon), and in romaji (ASCII, as a search
 * takes it: shingetsu); null for no such name. The index 0 of the Moon and
 * of the holidays is no mark, its name "". */
NANOKA_API int nanoka_name_count(int kind);
NANOKA_API const char *nanoka_name(int kind, int index);
NANOKA_API const char *nanoka_line_name(int kind, int index);
NANOKA_API const char *nanoka_name_romaji(int kind, int index);

/* Need a weekday (0 = Sunday), a rokuyō (NANOKA_TAIAN ..) or an era
 * (NANOKA_MEIJI ..). Return its name, 日 or nichiyobi, 大安 or taian, 明治;
 * null for none such. */
NANOKA_API const char *nanoka_weekday_name(int weekday);
NANOKA_API const char *nanoka_weekday_romaji(int weekday);
NANOKA_API const char *nanoka_rokuyo_name(int rokuyo);
NANOKA_API const char *nanoka_rokuyo_romaji(int rokuyo);
NANOKA_API int nanoka_era_count(void);
NANOKA_API const char *nanoka_era_name(int era);

/* Needs a real date, and where to put its era and its year in the era
 * (元年 is 1). Returns 1 with both set, from 1873-01-01 (明治6年) on; 0
 * before, or for a date that is not real. A day two eras share is the new
 * one's. */
NANOKA_API int nanoka_era_of(nanoka_date date, int *era, int *era_year);

/* Needs an era. Sets the first and the last day a date may be written in
 * it here (令和 to 9999-12-31); NANOKA_ERROR_ARGUMENT for no such era. */
NANOKA_API nanoka_status nanoka_era_days(int era, nanoka_date *first, nanoka_date *last);

/* Sets the Gregorian years the old calendar's table covers, 1873 and 2100,
 * and the old years it holds whole, from their first day to their last
 * (1873 and 2099; nanoka_gregorian_of_old reads those). */
NANOKA_API void nanoka_old_calendar_years(int *first, int *last, int *first_whole, int *last_whole);

/* ---- A day's record ------------------------------------------------------ */

/* The most marks a record holds, with room for later kinds. */
#define NANOKA_MAX_MARKS 40

/* One mark of a day: its kind, its index in the kind's names, and its
 * name as the forms write it (nanoka_name's). */
typedef struct nanoka_mark {
    int kind;
    int index;
    const char *name;
} nanoka_mark;

/* Everything the calendar says of one day. Fields of a kind not asked
 * for, or the day has none of, are -1 (0 for sets and the holiday). */
typedef struct nanoka_day {
    size_t size; /* set by the caller: sizeof(nanoka_day) */
    nanoka_date date;
    int weekday;          /* 0 = Sunday .. 6 = Saturday */
    long long day_number; /* days since 1970-01-01 */
    /* The old calendar, 1873-2100: old_month 0 on other days. */
    int old_year;
    int old_month; /* 1-12 */
    int old_day;   /* 1-30 */
    int old_leap;  /* 1 in a leap month */
    int rokuyo;    /* NANOKA_TAIAN .. NANOKA_BUTSUMETSU, -1 outside the old calendar */
    /* The day's mark of each kind that has one a day, by its index. */
    int kanshi;           /* 0 (甲子) .. 59 */
    int choku;            /* 0 (建) .. 11 */
    int shuku;            /* 0 (角) .. 27 */
    int moon;             /* NANOKA_NEW_MOON .. NANOKA_LAST_QUARTER, 0 for none */
    int term;             /* 0 (小寒) .. 23 (冬至) */
    unsigned zassetsu;    /* the 雑節 as bits, 1u << index */
    int holiday;          /* the holiday's index, 0 for none */
    int day_off;          /* 1 on a holiday or another day off its law makes */
    int shukujitsu;       /* 1 on a 祝日 (before 1948-07-20, a 祝日 or 祭日) */
    unsigned senjitsu;    /* the 選日 as bits, 1u << NANOKA_TENSHANICHI .. */
    unsigned kinds;       /* the kinds whose marks the record holds */
    int mark_count;
    nanoka_mark marks[NANOKA_MAX_MARKS]; /* in the order a line shows them */
    /* By kind: where its marks begin in `marks`, and how many there are. */
    unsigned char kind_first[NANOKA_MAX_KINDS];
    unsigned char kind_marks[NANOKA_MAX_KINDS];
    /* From 1.6.0, each member filled where the caller's size reaches it, so
     * that a record that ends earlier costs less. What fixes the day's
     * holiday: NANOKA_HOLIDAY_LAW ..; 0 for no holiday. */
    int holiday_status;
    /* 1.6.0: the days off of offices and banks, 1989-01-01 .. 2100-12-31;
     * -1 on other days. */
    int gov_closed;  /* 1 on a 行政機関の休日, 0 on a day the offices work */
    int bank_closed; /* 1 on a 銀行の休日, 0 on a day the banks open */
    /* 1.6.0, the hour of the day's events: the minutes after 00:00 JST of
     * its solar term's or 雑節's instant (土用入り, 入梅, 半夏生: the Sun's
     * longitudes), and of its new, quarter or full moon's, rounded to the
     * nearest minute as the national almanac (暦要項) prints them, 1873-2100;
     * 1440 for an instant from 23:59:30 on, which stays on its day; -1 for
     * none. Filled where the caller's size reaches them. */
    int term_time;
    int moon_time;
} nanoka_day;

/* Needs a real date and a record (size set). Fills the record with every
 * kind's marks, or those of `kinds` alone (NANOKA_KIND_BIT of each): a
 * record of fewer kinds costs less. The date, weekday, old calendar,
 * moon, term, holiday, day_off and shukujitsu are always filled. */
NANOKA_API nanoka_status nanoka_day_of(nanoka_date date, nanoka_day *day);
NANOKA_API nanoka_status nanoka_day_of_kinds(nanoka_date date, unsigned kinds, nanoka_day *day);

/* Room for a mark's identity. */
#define NANOKA_MARK_ID_SIZE 64

/* Needs a date, one of its marks (from its record) and room. Writes the
 * mark's identity, as the command's iCalendar events take it before
 * "@nanoka": what the mark is rather than the day it falls on, so that it
 * stays where a computed date moves: "term-2026-23" (a term by its year and
 * number), "moon-1892-2" (a phase by its lunation), "zassetsu-2025-10-7-2",
 * "holiday-2019-18-9", "senjitsu-20261001-0". NANOKA_ERROR_ARGUMENT for a
 * kind whose marks have none (the 干支, 直 and 宿: every day has one). */
NANOKA_API nanoka_status nanoka_mark_id(nanoka_date date, nanoka_mark mark, char *out, size_t size);

/* ---- Old calendar -------------------------------------------------------- */

/* Facts of a fault, for its message: set by the readers where they give a
 * status other than NANOKA_OK; null where the caller needs none. */
#define NANOKA_MAX_SUGGESTIONS 3
typedef struct nanoka_fault {
    size_t size; /* set by the caller: sizeof(nanoka_fault) */
    nanoka_status status;
    const char *text;   /* the text at fault, in the caller's text: the word of a search */
    size_t length;      /* its bytes */
    int takes;          /* NANOKA_NOT_A_DATE: what was taken (NANOKA_TAKES_...); -1 for an old date */
    int year;           /* the Gregorian year (the old year, for an old date) */
    int month;          /* the month as written (1-12 for an old one) */
    int month_days;     /* the days the month has */
    int leap;           /* a leap month was asked for */
    int leap_month;     /* the old year's leap month, 0 for none */
    int era;            /* the era written, -1 for none */
    nanoka_date era_first; /* the days the era is counted here */
    nanoka_date era_last;
    int era_open;       /* the era runs on past the years read (令和) */
    int old_first_year; /* the old years the table holds whole */
    int old_last_year;
    int suggestion_count;                          /* names near the word or place, nearest first */
    const char *suggestions[NANOKA_MAX_SUGGESTIONS]; /* UTF-8, in kanji, or in romaji for ASCII */
} nanoka_fault;

/* Needs an old year, a month 1-12, whether its leap month (1 or 0) and a
 * day. Sets its Gregorian date; or returns NANOKA_OLD_NO_SUCH_DAY,
 * NANOKA_OLD_NO_SUCH_LEAP_MONTH, NANOKA_OLD_OUTSIDE_TABLE or
 * NANOKA_NO_SUCH_MONTH, with the facts in `fault` where it is not null. */
NANOKA_API nanoka_status nanoka_gregorian_of_old(int year, int month, int leap, int day, nanoka_date *date,
                                                 nanoka_fault *fault);

/* ---- Reading a date ------------------------------------------------------- */

/* What a text may be: a day; a month or a day; a year or a day; any. */
enum { NANOKA_TAKES_DAY = 0, NANOKA_TAKES_MONTH_OR_DAY = 1, NANOKA_TAKES_YEAR_OR_DAY = 2, NANOKA_TAKES_ANY = 3 };
/* How much of a date a text gave. */
enum { NANOKA_GAVE_DAY = 0, NANOKA_GAVE_MONTH = 1, NANOKA_GAVE_YEAR = 2 };

typedef struct nanoka_date_reading {
    size_t size;      /* set by the caller: sizeof(nanoka_date_reading) */
    nanoka_date date; /* the day; the first day of the month or year given */
    int gave;         /* NANOKA_GAVE_DAY, _MONTH or _YEAR */
    int from_today;   /* 1: a word of today's (今日, tomorrow ...) */
    int days_from_today; /* -1, 0 or 1 for such a word */
} nanoka_date_reading;

/* Needs a text in UTF-8, what it may be (NANOKA_TAKES_...), today's date
 * or null, a reading (size set) and a fault or null. Reads every form the
 * command takes: Gregorian (2026-12-20, 2026/12/20, 20261220, 2026年12月20日,
 * 2026-12, 2026年, wide digits too), 和暦 (令和8年12月20日, 令和元年5月1日,
 * R8.12.20, 令和8年, R8), the old calendar after 旧 or 旧暦 (旧2027-08-15,
 * 旧2033-閏11-01) and 今日, 明日, 昨日, today, tomorrow, yesterday. A word of
 * today's is a date where today is given; without it the reading says
 * which day from today it names, for the caller to read again with
 * today. Returns the first fault found: the form, then what is taken,
 * then whether the calendar has the date. */
NANOKA_API nanoka_status nanoka_read_date(const char *text, int takes, const nanoka_date *today,
                                          nanoka_date_reading *reading, nanoka_fault *fault);

/* Needs a text in UTF-8, an old-calendar date YYYY-MM-DD or YYYY-LMM-DD
 * (閏 for L, 旧 or 旧暦 before it, or any form of a day read_date takes
 * after 旧). Sets its Gregorian date, or returns the fault. */
NANOKA_API nanoka_status nanoka_read_old_date(const char *text, nanoka_date *date, nanoka_fault *fault);

/* Needs a text of plain decimal digits and the most it may be. Returns 1
 * with `value` set where it is a whole number from 1 to `most`; else 0. */
NANOKA_API int nanoka_read_count(const char *text, int most, int *value);

/* ---- Places, the Sun and the Moon ---------------------------------------- */

/* A place on the Earth: degrees, north and east positive. */
typedef struct nanoka_place {
    double latitude;  /* -90 to 90 */
    double longitude; /* -180 to 180 */
} nanoka_place;

/* A prefecture's seat (県庁所在地), at the national observatory's point. */
typedef struct nanoka_seat {
    size_t size;               /* set by the caller: sizeof(nanoka_seat) */
    const char *city;          /* 札幌 (UTF-8) */
    const char *prefecture;    /* 北海道 */
    const char *city_romaji;   /* Sapporo */
    const char *prefecture_romaji; /* Hokkaido */
    nanoka_place place;
} nanoka_seat;

/* Returns the seats' count (47, in the order of the prefectures' codes)
 * and the default's number (東京, at the observatory's point of 暦要項). */
NANOKA_API int nanoka_seat_count(void);
NANOKA_API int nanoka_default_seat(void);
/* Needs a seat's number and a seat (size set). Fills it. */
NANOKA_API nanoka_status nanoka_seat_of(int seat, nanoka_seat *out);

typedef struct nanoka_place_reading {
    size_t size;        /* set by the caller: sizeof(nanoka_place_reading) */
    nanoka_place place;
    int seat;           /* the seat's number, or -1 for LAT,LON */
} nanoka_place_reading;

/* Needs a text in UTF-8: a seat's city or prefecture in kanji (札幌,
 * 札幌市, 北海道) or romaji (any case), or LAT,LON in decimal degrees. Sets
 * the place; or returns NANOKA_UNKNOWN_PLACE, with the seats nearest the
 * name as suggestions, or NANOKA_PLACE_RANGE. */
NANOKA_API nanoka_status nanoka_read_place(const char *text, nanoka_place_reading *reading, nanoka_fault *fault);

/* Minutes after 00:00 JST of a day where it has no such event. */
#define NANOKA_NO_TIME (-1)
/* What of the sky to compute: the Sun, the Moon, and from 1.6.0 the
 * twilight and the Sun's directions. NANOKA_SKY_ALL is 3u in 1.5.0's
 * header; a program asking for NANOKA_SKY_TWILIGHT or NANOKA_SKY_DIRECTIONS
 * gives a nanoka_sky of this header's size. */
#define NANOKA_SKY_SUN 1u
#define NANOKA_SKY_MOON 2u
#define NANOKA_SKY_TWILIGHT 4u
#define NANOKA_SKY_DIRECTIONS 8u
#define NANOKA_SKY_ALL 15u

/* The Sun and the Moon of a day at a place, as the national observatory
 * defines them (doc/almanac.md): minutes after 00:00 JST, for the days of
 * 1873-2100; outside them, or not asked for, NANOKA_NO_TIME. */
typedef struct nanoka_sky {
    size_t size; /* set by the caller: sizeof(nanoka_sky) */
    int sunrise;
    int sun_transit;
    int sunset;
    int moonrise;
    int moon_transit;
    int moonset;
    int moon_age_tenths; /* the age at 12:00 JST in tenths of a day, -1 for none */
    double moon_age;     /* the same in days, unrounded; NaN for none */
    /* 1.6.0: twilight (NANOKA_SKY_TWILIGHT), minutes after 00:00 JST: the
     * Sun's centre 6° (civil), 12° (nautical), 18° (astronomical) and
     * 7°21′40″ (夜明, 日暮) below the horizon, rising and setting;
     * NANOKA_NO_TIME for a day without it (a polar day or night). */
    int civil_dawn;
    int civil_dusk;
    int nautical_dawn;
    int nautical_dusk;
    int astronomical_dawn;
    int astronomical_dusk;
    int yoake;
    int higure;
    /* 1.6.0: the Sun's directions (NANOKA_SKY_DIRECTIONS), degrees: its
     * centre's azimuth at sunrise and at sunset, from the north through the
     * east, 0 to 360, and its true altitude at transit (南中高度); NaN for a
     * day without the event. */
    double sunrise_azimuth;
    double sunset_azimuth;
    double sun_altitude;
} nanoka_sky;

/* Needs a real date, a place, what to compute (NANOKA_SKY_...) and a sky
 * (size set: 1.5.0's size at least, this header's where the twilight or
 * the directions are asked for). Fills it; 1.6.0's members only where one
 * of them is asked for (then all of them, those not asked NANOKA_NO_TIME
 * and NaN), so that a program of 1.5.0's header has its own bytes after
 * 1.5.0's members left as they were. */
NANOKA_API nanoka_status nanoka_sky_of(nanoka_date date, nanoka_place place, unsigned what, nanoka_sky *sky);

/* A walk over consecutive days at one place, in the caller's storage: each
 * day's search starts where the day before's ended, so that a run of days
 * costs a third of as many days alone. Its state is the library's own. */
typedef struct nanoka_sky_walk {
    size_t size; /* set by the caller: sizeof(nanoka_sky_walk) */
    union {
        unsigned char bytes[1024];
        double for_alignment;
        long long for_alignment_too;
        void *for_alignment_also;
    } state;
} nanoka_sky_walk;

/* Needs a walk (size set) and a place. Starts it there. */
NANOKA_API nanoka_status nanoka_sky_walk_start(nanoka_sky_walk *walk, nanoka_place place);
/* Needs a started walk, a real date, what to compute and a sky (size
 * set). Fills it as nanoka_sky_of does, to the last bit, whatever the
 * order of the days; the day after the last one asked costs least. */
NANOKA_API nanoka_status nanoka_sky_walk_day(nanoka_sky_walk *walk, nanoka_date date, unsigned what,
                                             nanoka_sky *sky);

/* ---- Working days (1.6.0) ------------------------------------------------- */

/* The calendars of working days, each by the law of its period from
 * 1989-01-01, when 行政機関の休日に関する法律 took effect, to 2100-12-31:
 * the weekdays (Saturdays, Sundays and every 休日 off, common practice);
 * the government offices (行政機関の休日: Sundays, the second and fourth
 * Saturdays to 1992-04-30 and every Saturday from 1992-05-01, every 休日,
 * 12-29 to 01-03); the banks (銀行法施行令 第5条第1項: Sundays, every
 * Saturday from 1989-02-01 and the second and third before, every 休日,
 * 01-01 to 01-03 and 12-31 from 1993). doc/almanac.md cites each rule. */
enum { NANOKA_WORKDAYS_WEEKDAY = 0, NANOKA_WORKDAYS_GOV = 1, NANOKA_WORKDAYS_BANK = 2 };

/* What fixes a holiday's date: the law's text; the equinox of a year whose
 * 暦要項 the gazette (官報) had announced when the library was built; our
 * computation of a later year's equinox, or a 振替休日 or 国民の休日 that
 * follows from one. */
enum { NANOKA_HOLIDAY_LAW = 1, NANOKA_HOLIDAY_GAZETTED = 2, NANOKA_HOLIDAY_COMPUTED = 3 };

/* Sets the first and the last day the calendars answer for. */
NANOKA_API void nanoka_workday_days(nanoka_date *first, nanoka_date *last);

/* Returns the last year whose equinoxes the gazette had announced when the
 * library was built (2027), and its source, "官報 2026-02-02, 令和9年暦要項". */
NANOKA_API int nanoka_last_gazetted_year(void);
NANOKA_API const char *nanoka_gazette_source(void);

/* Needs a real date and a calendar (NANOKA_WORKDAYS_...). Returns 1 on a
 * day off of that calendar, 0 on a working day; -1 outside its days or for
 * no such calendar. */
NANOKA_API int nanoka_closed(nanoka_date date, int calendar);

/* Needs a real date, a calendar and where to put a date. Sets the first
 * working day on or after the date, as a deadline that falls on a day off
 * moves (行政機関の休日に関する法律 第2条; 民法 第142条). */
NANOKA_API nanoka_status nanoka_next_workday(nanoka_date date, int calendar, nanoka_date *out);

/* Needs a real date, a count, a calendar and where to put a date. Sets the
 * nth working day after the date (before it for n below 0); for n = 0, the
 * date itself or, on a day off, the next working day. NANOKA_OUTSIDE_WORKDAYS
 * where the date or the day found lies outside the calendars' days. */
NANOKA_API nanoka_status nanoka_add_workdays(nanoka_date date, long n, int calendar, nanoka_date *out);

/* Needs two real dates, a calendar and where to put a count. Sets the
 * working days from the first to the second, both included, in whichever
 * order they are given. NANOKA_OUTSIDE_WORKDAYS where either lies outside. */
NANOKA_API nanoka_status nanoka_count_workdays(nanoka_date from, nanoka_date to, int calendar, long long *count);

/* ---- The search ------------------------------------------------------------ */

/* The most groups of words a filter holds, and the most things they name. */
#define NANOKA_MAX_GROUPS 16
#define NANOKA_MAX_TESTS 128

/* A search, in the caller's storage: groups of words, one of each group
 * true of a day it keeps. Its state is the library's own. */
typedef struct nanoka_filter {
    size_t size; /* set by the caller: sizeof(nanoka_filter) */
    union {
        unsigned char bytes[8192];
        double for_alignment;
        long long for_alignment_too;
        void *for_alignment_also;
    } state;
} nanoka_filter;

/* Needs a filter (size set). Empties it: it keeps every day. */
NANOKA_API nanoka_status nanoka_filter_start(nanoka_filter *filter);

/* Needs a started filter, one group of words in UTF-8, "WORD[,WORD...]",
 * and a fault or null. Adds the group: a day is kept when one of its words
 * is true of it, as of every other group. A word is a name of a mark, a
 * rokuyō or a weekday (大安, 天赦日, 満月, 日), 祝日 (a 祝日), 休日 (any day
 * off), 閉庁日 or 開庁日 (a day the government offices close or work), 銀行休業日
 * or 銀行営業日 (the banks), 平日 (a weekday no 休日), 旧08/15 or 旧閏06/01 (an
 * old-calendar day), 直:危 or 宿:危 (one kind);
 * in ASCII, the same in romaji, in any case, spaces, hyphens and
 * apostrophes aside (taian, Ichiryu-manbaibi, kyu08/15, choku:ayabu).
 * Returns NANOKA_UNKNOWN_WORD (the word in fault->text, the names nearest
 * it as suggestions), NANOKA_TOO_MANY_GROUPS or NANOKA_TOO_MANY_WORDS. */
NANOKA_API nanoka_status nanoka_filter_add(nanoka_filter *filter, const char *words, nanoka_fault *fault);

/* Need a filter and a real date. Return 1 when the filter keeps the day,
 * else 0; and whether a word of the filter names the mark (the mark
 * itself, or a holiday by 祝日 or 休日), else 0. Cheap: the day is tested on
 * what the words read of it alone. */
NANOKA_API int nanoka_filter_keeps(const nanoka_filter *filter, nanoka_date date);
NANOKA_API int nanoka_filter_names(const nanoka_filter *filter, nanoka_mark mark);

/* Needs a filter, a real date, the kinds wanted and a record (size set).
 * Sets `kept` to whether the filter keeps the day, and for a day kept
 * fills the record with the kinds wanted and the marks the words name. */
NANOKA_API nanoka_status nanoka_filter_day(const nanoka_filter *filter, nanoka_date date, unsigned kinds,
                                           nanoka_day *day, int *kept);

/* Needs a filter, the first date to look at, the last, the kinds wanted
 * and a record (size set). Sets `found` to whether a day from `*from` to
 * `last` is kept; fills the record of the first such and moves `*from` to
 * the day after it, or past `last` where none. Called again, it goes on. */
NANOKA_API nanoka_status nanoka_find_next(const nanoka_filter *filter, nanoka_date *from, nanoka_date last,
                                          unsigned kinds, nanoka_day *day, int *found);

/* Needs a filter. Returns 1 when a word of it reads the working-day
 * calendars (閉庁日, 開庁日, 銀行休業日, 銀行営業日, 平日), which know no day
 * outside nanoka_workday_days: a search over such days finds none. 1.6.0. */
NANOKA_API int nanoka_filter_reads_workdays(const nanoka_filter *filter);

/* ---- Messages ---------------------------------------------------------------- */

/* Needs a fault a reader set, a language, the text at fault as the
 * message is to show it (null: the library quotes fault->text itself:
 * 'text', a byte that prints not as \xHH) and room. Writes the whole
 * message as the command prints it, its "nanoka: " and "(see nanoka
 * --help)" aside, in UTF-8: "no such day: '2026-02-30' (its month has 28
 * days)". NANOKA_ERROR_SPACE where it is cut. */
NANOKA_API nanoka_status nanoka_fault_message(const nanoka_fault *fault, nanoka_language language, const char *shown,
                                              char *out, size_t size);

/* Needs names, their count, a language and room. Writes them as a message
 * lists them: "A, B or C", 「A、B、C」. NANOKA_ERROR_SPACE where one did
 * not fit whole (those before it are written). */
NANOKA_API nanoka_status nanoka_list_names(const char *const *names, int count, nanoka_language language, char *out,
                                           size_t size);

#ifdef __cplusplus
}
#endif

#endif
