// nanoka, the almanac edition: seven days from today or from a date, each
// with the old calendar, its rokuyō, the new and the full moon, the solar
// terms and the national holidays of Japan.
#include <cstdio>
#include <cstdlib>

#include "build_config.h"
#include "forms.h"
#include "local_days.h"
#include "options.h"
#include "output.h"
#include "text.h"
#include "week.h"

namespace {

const char USAGE[] =
    "usage: nanoka [OPTION]... [DATE]\n"
    "Prints seven days, from today or from DATE, each with the old calendar\n"
    "(kyureki) and its rokuyo, the new and the full moon, the solar terms and\n"
    "the national holidays of Japan.\n"
    "  DATE            YYYY-MM-DD or YYYY/MM/DD, a local date of the years 0001 to 9999\n"
    "  -n, --days=N    N days instead of seven (up to 9999-12-31)\n"
    "  --format=FORM   text (the default), csv, json or ics (iCalendar): the days\n"
    "                  for other programs, always in UTF-8\n"
    "  --ics-daily     with --format=ics, an event a day with its old-calendar date\n"
    "  -h, --help      print this and exit\n"
    "  -V, --version   print the version and the build, and exit\n"
    "  --              end the options: what follows is the date\n";

// Prints the version and the build on standard output.
void print_version(const text_labels &text)
{
    check_write(std::printf("nanoka %s\n", NANOKA_VERSION));
    check_write(std::printf("almanac edition: national holidays, the 24 solar terms, the true full moon\n"));
    check_write(std::printf("old calendar: %d to %d, computed from the Sun and the Moon\n", lunar_years.first,
                            lunar_years.last));
    check_write(std::printf("output: %s\n", text.encoding_name));
}

// Needs the options of a form. Prints the days of their view in it, from
// the DATE operand or today; returns the exit status.
int print_chosen_form(const options &chosen)
{
    local_day walk;
    civil date = chosen.date;
    if (!chosen.date_given) {
        if (local_today(walk) != 0)
            return EXIT_FAILURE;
        date = walk.date;
    }
    const day_span span = view_span(chosen, date);
    // A week from today follows the clock, as the text lines do; every other
    // view is a span of dates, gone through by the calendar where need be.
    const bool from_clock = !chosen.date_given && (chosen.view == view_kind::week || chosen.view == view_kind::days);
    if (!from_clock)
        local_date_from(walk, span.first);
    return print_form(chosen.form, walk, span.count, !from_clock, chosen.ics_daily);
}

} // namespace

int main(int argc, char **argv)
{
    options chosen;
    if (!parse_options(argc, argv, chosen))
        return EXIT_USAGE;
    const text_labels &text = BUILD_OUTPUT_UTF8 ? utf8_text : sjis_text;
    if (chosen.help) {
        check_write(std::printf("%s", USAGE));
        return close_stdout(EXIT_SUCCESS);
    }
    if (chosen.version) {
        print_version(text);
        return close_stdout(EXIT_SUCCESS);
    }
    // The forms (--format=csv|json|ics) take every view; text the week and -n.
    const bool form = chosen.form != output_form::text;
    if (!form && chosen.view != view_kind::week && chosen.view != view_kind::days) {
        std::fprintf(stderr, "nanoka: the month and year views are not in this version (see nanoka --help)\n");
        return EXIT_USAGE;
    }
    if (chosen.ics_daily && chosen.form != output_form::ics) {
        std::fprintf(stderr, "nanoka: --ics-daily needs --format=ics (see nanoka --help)\n");
        return EXIT_USAGE;
    }
    if (chosen.kanshi || chosen.encoding != encoding_choice::from_locale || chosen.color != color_mode::automatic) {
        std::fprintf(stderr, "nanoka: --encoding, --color and --kanshi are not in this version "
                             "(see nanoka --help)\n");
        return EXIT_USAGE;
    }
    // The days end with 9999-12-31 (the month and year views end there by
    // themselves).
    const int last_day = days_from_civil(9999, DECEMBER, 31);
    const bool counted = chosen.view == view_kind::week || chosen.view == view_kind::days;
    if (chosen.date_given && counted &&
        chosen.days > last_day - days_from_civil(chosen.date.year, chosen.date.month, chosen.date.day) + 1) {
        std::fprintf(stderr, "nanoka: %d days from %04d-%02d-%02d run past 9999-12-31 (see nanoka --help)\n",
                     chosen.days, chosen.date.year, chosen.date.month, chosen.date.day);
        return EXIT_USAGE;
    }
    if (form)
        return close_stdout(print_chosen_form(chosen));
    local_day walk;
    if (chosen.date_given) {
        local_date_from(walk, chosen.date);
    } else if (local_today(walk) != 0) {
        return close_stdout(EXIT_FAILURE);
    }
    // A week from a given date goes on by the calendar where the clock cannot.
    return close_stdout(print_days(walk, chosen.days, chosen.date_given, text));
}
