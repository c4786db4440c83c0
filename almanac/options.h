// The almanac edition's command line: one struct of choices, one parser,
// which prints nothing and changes nothing but what it is given: a fault
// comes back as the message to print, for main to print once it has chosen
// the messages' encoding.
#ifndef NANOKA_OPTIONS_H
#define NANOKA_OPTIONS_H

#include <cstddef>
#include <cstring>

#include "color.h"
#include "command_faults.h"
#include "encoding.h"
#include "forms.h"
#include "kinds.h"
#include "nanoka.hpp"
#include "views.h"

// Room for a word of today's in UTF-8 (yesterday, 昨日 ...).
constexpr std::size_t TODAY_WORD_SIZE = 16;

// What the command line asks for.
struct options {
    bool help = false;    // -h, --help
    bool version = false; // -V, --version
    bool list_places = false; // --place=help: the seats --place takes
    view_kind view = view_kind::week;
    bool view_given = false; // a view was asked for (-n, -m, -3, -y), or a bare year or month chose it
    int days = WEEK_DAYS;    // lines of the week and -n views
    bool wall = false;       // --wall: the month views as wall calendars, without a view the month
    bool date_given = false;
    nanoka_date date = {0, 0, 0}; // the DATE operand; day 1 (and month 1) where it gave less
    // A DATE of today's words (今日, tomorrow ...), as given and in UTF-8;
    // date_given once date_from_today has read it with today.
    const char *today_word = nullptr;
    char today_utf8[TODAY_WORD_SIZE] = {};
    color_mode color = color_mode::automatic;
    output_form form = output_form::text;
    bool ics_daily = false; // --ics-daily: an event a day with its old-calendar date
    bool times = false;     // --times: the minute of each term, phase and 雑節 instant; timed events
    encoding_choice encoding = encoding_choice::from_locale;
    mark_kinds shown = USUAL_KINDS; // --kanshi, --choku, --shuku, --senjitsu, --kou and --rekichu add theirs
    // --find, repeated: the search, started at its first group (its state
    // the library's, set by nanoka_filter_start, not zeroed first).
    nanoka_filter find;
    bool find_given = false;
    bool sun = false;               // --sun: sunrise, the Sun's transit, sunset
    bool moon = false;              // --moon: moonrise, the Moon's transit, moonset, its age at noon
    bool twilight = false;          // --twilight: civil, nautical, astronomical twilight, 夜明 and 日暮
    bool azimuth = false;           // --azimuth: the directions of sunrise and sunset, 南中高度
    const char *place = nullptr;    // --place=P, as given; null for NANOKA_PLACE or Tokyo
    // The working days: --workdays=gov|bank|weekday, --add-workdays=N,
    // --count-workdays with a second DATE (`last`, or a word of today's
    // `last_from_today` days from it where `last_today_word`).
    int workdays = NANOKA_WORKDAYS_WEEKDAY;
    bool workdays_given = false;
    bool add_workdays = false;
    long workdays_count = 0; // N of --add-workdays
    bool count_workdays = false;
    nanoka_date last = {0, 0, 0};
    bool last_given = false;
    bool last_today_word = false;
    int last_from_today = 0;
};

// Room for an argument read from Shift_JIS into UTF-8.
constexpr std::size_t ARGUMENT_UTF8_SIZE = 16384;

// Needs an argument, the encoding the arguments come in (the locale's; on
// Windows they come wide, as UTF-8) and room for it in UTF-8. Returns it in
// UTF-8, as the library reads it: itself, or read from Shift_JIS into
// `room` (from_cp932, encoder.h); null for one longer than the room holds.
const char *argument_in_utf8(const char *argument, text_encoding arguments, char (&room)[ARGUMENT_UTF8_SIZE]);

// Needs main's arguments and their encoding. Fills `chosen`
// and returns true, or returns false with the fault in `fault`, `chosen`
// then holding what was read before it (its --encoding among it). --help
// and --version win over anything after them, as GNU programs do.
bool parse_options(int argc, char **argv, text_encoding arguments, options &chosen, command_fault &fault);

// Needs choices whose DATE was a word of today's (`today_word`) and today's
// local date, from the clock. Sets the date it names and returns true, or
// returns false with the fault of a day outside 0001-9999.
bool date_from_today(options &chosen, nanoka_date today, command_fault &fault);

// What a long option as given names among the rows of a table.
struct long_match {
    int row = -1;           // the row it names, or its first candidate; -1 for none
    bool ambiguous = false; // it begins several names and is none of them
};

// Needs the first `length` bytes of a long option's name as given, after
// its "--", and a table whose rows name their option as "--name" (null for
// a row with a short option alone). Returns the row of the name it is, or
// else of the one name it begins, as getopt_long reads them: an exact name
// wins over being the beginning of a longer one.
template <typename ROW, std::size_t ROWS>
long_match match_long_option(const char *given, std::size_t length, const ROW (&rows)[ROWS])
{
    long_match match;
    for (std::size_t i = 0; i < ROWS && length > 0; ++i) {
        const char *name = rows[i].name;
        if (name == nullptr || std::strncmp(name + 2, given, length) != 0)
            continue;
        if (name[2 + length] == '\0')
            return {static_cast<int>(i), false};
        if (match.row >= 0)
            match.ambiguous = true;
        else
            match.row = static_cast<int>(i);
    }
    return match;
}

#endif
