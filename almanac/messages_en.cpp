// The almanac edition's messages in English, in the order of message_id; a
// reason left empty is the one strerror gives.
#include "messages.h"

namespace {

constexpr char ENGLISH[] =
    // usage
    "usage: nanoka [OPTION]... [DATE]\n"
    "Prints seven days, from today or from DATE, each with the old calendar\n"
    "(kyureki) and its rokuyo, the phases of the moon, the solar terms, the\n"
    "zassetsu and the national holidays of Japan.\n"
    "  DATE            a local date (0001 to 9999): YYYY-MM-DD, YYYY/MM/DD,\n"
    "                  2027-1-3 or 20270103, an era date such as R8.12.20 or\n"
    "                  H31.4.30, or as Japanese writes it, or an old-calendar\n"
    "                  date after --old; today, tomorrow, yesterday. A year or a\n"
    "                  month alone (2027, 2027-01) is its year's or month's view\n"
    "  -n, --days=N    N days instead of seven (from DATE, to 9999-12-31 at most)\n"
    "  -m, --month     the month of DATE (or YYYY-MM, R8.12) as a calendar grid\n"
    "  -3              the month before, this one and the one after\n"
    "  -y, --year      the twelve months of the year of DATE (or YYYY, R8)\n"
    "  --wall          -m, -3 or -y (with none, -m) as wall calendars: each day's\n"
    "                  cell holds its rokuyo, old-calendar day and first mark\n"
    "  --old=DATE      DATE in the old calendar, YYYY-MM-DD, or YYYY-LMM-DD for a\n"
    "                  day of a leap month (2033-L11-01)\n"
    "  --find=WORDS    only the days one of the comma-separated WORDS is true of;\n"
    "                  repeated, each --find must have one. A WORD is a name as\n"
    "                  the lines show it (a rokuyo, a weekday, a term, a phase, a\n"
    "                  zassetsu, a choku, a shuku, a senjitsu, a holiday, a\n"
    "                  named day), in kanji or in romaji (taian, doyobi,\n"
    "                  risshun, tenshanichi, jugoya), or a word the manual page\n"
    "                  lists (heijitsu: a working weekday, heichobi,\n"
    "                  ginkokyugyobi ...); with no view, 366 days\n"
    "  --color[=WHEN]  Sundays and days off red, Saturdays blue, today reversed;\n"
    "                  WHEN, after the '=' alone, is auto (on a terminal, unless\n"
    "                  NO_COLOR or TERM=dumb), always or never\n"
    "  --kanshi        the day's kanshi (sexagenary cycle) on each line\n"
    "  --choku         the day's choku, one of the twelve\n"
    "  --shuku         the day's shuku, one of the 28 lunar mansions\n"
    "  --senjitsu      the day's senjitsu (tenshanichi, ichiryumanbaibi ...)\n"
    "  --kou           the kou (one of the 72 seasons) on the day it begins\n"
    "  --rekichu       all five: --kanshi --choku --shuku --senjitsu --kou\n"
    "  --sun           the day's sunrise, the Sun's transit and sunset (JST)\n"
    "  --moon          the day's moonrise, the Moon's transit, moonset and its\n"
    "                  age at noon\n"
    "  --twilight      civil, nautical and astronomical twilight, yoake and\n"
    "                  higure (the Sun 6, 12, 18 and 7.36 degrees down); the\n"
    "                  lines show yoake and higure, the forms all\n"
    "  --azimuth       the directions of sunrise and sunset (degrees from\n"
    "                  north through east) and the Sun's altitude at transit\n"
    "  --times         the JST minute of each solar term, phase of the moon and\n"
    "                  zassetsu instant (doyo, nyubai, hangesho) after its name,\n"
    "                  rounded as the national almanac prints it; with\n"
    "                  --format=ics, the terms' and phases' events at that time\n"
    "  --place=P       where: a prefecture's seat (Tokyo, Sapporo, Naha, or in\n"
    "                  kanji; --place=help lists them) or LAT,LON in degrees,\n"
    "                  north and east positive; by default NANOKA_PLACE, else\n"
    "                  Tokyo\n"
    "  --format=FORM   text (the default), csv, json, jsonl (JSON Lines), ics\n"
    "                  (iCalendar): the days for other programs, in UTF-8 (a CSV\n"
    "                  in Shift_JIS with --encoding=shift_jis); or html, a page\n"
    "                  to read and print (A4, a month a page), always UTF-8\n"
    "  --ics-daily     with --format=ics, an event a day with its old-calendar date\n"
    "  --workdays=CAL  the working days of --add-workdays and --count-workdays:\n"
    "                  weekday (the default: no Saturday, Sunday or holiday), gov\n"
    "                  (the government offices) or bank, each by the law of its\n"
    "                  time, from 1989-01-01 to 2100-12-31\n"
    "  --add-workdays=N  the line of the Nth working day after DATE (before it for\n"
    "                  a negative N; 0: DATE, or the next working day if closed)\n"
    "  --count-workdays DATE DATE  the number of working days from the first DATE\n"
    "                  to the second, both included (--format=json: an object)\n"
    "  --encoding=E    write E, utf-8 or shift_jis (also SJIS, CP932, UTF8 ...; by\n"
    "                  default as the locale says)\n"
    "  -h, --help      print this and exit\n"
    "  -V, --version   print the version and the build, and exit\n"
    "  --              end the options: what follows is the date\n"
    "NANOKA_AMBIWIDTH=double where the terminal draws the East Asian ambiguous\n"
    "characters (the moon's marks) in two columns, as vim's ambiwidth=double.\n"
    "A long option may be shortened to a beginning no other one shares (--rek is\n"
    "--rekichu); scripts should spell options out.\n"
    "\0"
    // version_edition
    "almanac edition: national holidays, the 24 solar terms, the zassetsu, the true phases of the moon"
    "\0"
    // version_days
    "the days people choose: the rekichu, --find, dates in wareki and the old calendar"
    "\0"
    // version_table
    "old calendar: %1 to %2, computed from the Sun and the Moon"
    "\0"
    // version_holidays
    "holidays: by law to 2100; the equinox days gazetted to %1 (%2), computed after"
    "\0"
    // version_output
    "output: %1"
    "\0"
    // see_help
    " (see nanoka --help)"
    "\0"
    // cut
    "(cut, %1 bytes)"
    "\0"
    // one_view
    "one view at most (-n, -m, -3, -y); not also %1"
    "\0"
    // days_range
    "the number of days must be from 1 to 3652059: %1"
    "\0"
    // color_value
    "--color takes auto, always or never, not %1"
    "\0"
    // color_after_equals
    "not a date: %1; --color takes its value after '=', as --color=%2"
    "\0"
    // format_value
    "--format takes text, csv, json, jsonl, ics or html, not %1"
    "\0"
    // workdays_value
    "--workdays takes gov, bank or weekday, not %1"
    "\0"
    // add_workdays_value
    "--add-workdays takes a whole number, 0 or from -3652059 to 3652059, not %1"
    "\0"
    // encoding_value
    "--encoding takes utf-8 or shift_jis, not %1"
    "\0"
    // ambiwidth_value
    "NANOKA_AMBIWIDTH takes single or double, not %1"
    "\0"
    // unknown_option
    "unknown option %1"
    "\0"
    // ambiguous_option
    "option %1 is ambiguous; it may be %2"
    "\0"
    // no_value_taken
    "%2 takes no value: %1"
    "\0"
    // extra_operand
    "one date at most; extra operand %1"
    "\0"
    // count_two_dates
    "--count-workdays needs two dates, the first and the last"
    "\0"
    // value_needed
    "a value is needed after %1"
    "\0"
    // days_needed
    "a number of days is needed after %1"
    "\0"
    // ics_daily_needs_ics
    "--ics-daily needs --format=ics"
    "\0"
    // place_needs_sky
    "--place needs --sun, --moon, --twilight or --azimuth"
    "\0"
    // wall_months_only
    "--wall draws the months (-m, -3, -y) as text or as a page (--format=html), not with %1"
    "\0"
    // workdays_needs_one
    "--workdays needs --add-workdays or --count-workdays"
    "\0"
    // workdays_alone
    "%1 takes no view and no --find, and not both --add-workdays and --count-workdays"
    "\0"
    // count_form
    "--count-workdays writes text or json, not %1"
    "\0"
    // workdays_range
    "the working days are known from 1989-01-01, when the law on the offices' days off took effect, "
    "to 2100-12-31: %1"
    "\0"
    // find_workdays_range
    "the working days are known from 1989-01-01, when the law on the offices' days off took effect, "
    "to 2100-12-31; %1 days from %2 reach outside them"
    "\0"
    // days_past_end
    "%1 days from %2 run past 9999-12-31"
    "\0"
    // days_before_start
    "%1 days from %2 start before 0001-01-01"
    "\0"
    // cannot_read_clock
    "cannot read the clock"
    "\0"
    // cannot_convert_clock
    "cannot convert the clock to local time"
    "\0"
    // cannot_find_noon
    "cannot find local noon of today"
    "\0"
    // write_error
    "write error"
    "\0"
    // reason_no_space
    "\0"
    // reason_io
    "\0"
    // reason_bad_descriptor
    "\0"
    // reason_overflow
    "\0"
    // reason_invalid
    "\0"
    // reason_not_implemented
    "\0"
    // reason_broken_pipe
    "\0"
    // reason_too_large
    "\0";
static_assert(message_count(ENGLISH) == MESSAGE_COUNT, "an English text for each message");

} // namespace

const message_table english_messages = message_table_of(ENGLISH);
