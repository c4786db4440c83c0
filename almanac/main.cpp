// nanoka, the almanac edition: seven days from today or from a date, each
// with the old calendar, its rokuyō, the phases of the moon, the solar
// terms, the 雑節 and the holidays of Japan; N days, a month, three months or
// a year as grids; the same days as CSV, JSON or iCalendar.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arguments.h"
#include "build_config.h"
#include "color.h"
#include "command_faults.h"
#include "console.h"
#include "encoder.h"
#include "encoding.h"
#include "forms.h"
#include "html.h"
#include "local_days.h"
#include "messages.h"
#include "month.h"
#include "options.h"
#include "output.h"
#include "seats.h"
#include "sky_fields.h"
#include "text_out.h"
#include "text.h"
#include "views.h"
#include "week.h"

namespace {

// Room for one line of --version, its words filled in.
constexpr std::size_t MESSAGE_LINE_SIZE = 256;
// Room for a number or a date as text.
constexpr std::size_t NUMBER_TEXT_SIZE = 48;

// Needs a line in UTF-8. Writes it and a line end in the output's encoding.
void print_line(const char *line)
{
    text_out<MESSAGE_LINE_SIZE> out;
    out.add(line);
    out.add('\n');
    out.write();
}

// Prints the version and the build on standard output.
void print_version()
{
    char line[MESSAGE_LINE_SIZE];
    char first[NUMBER_TEXT_SIZE];
    char last[NUMBER_TEXT_SIZE];
    int first_year = 0;
    int last_year = 0;
    nanoka_old_calendar_years(&first_year, &last_year, nullptr, nullptr);
    std::snprintf(first, sizeof first, "%d", first_year);
    std::snprintf(last, sizeof last, "%d", last_year);
    print_line("nanoka " NANOKA_PROGRAM_VERSION);
    print_line(message_text(MESSAGE_VERSION_EDITION));
    print_line(message_text(MESSAGE_VERSION_DAYS));
    print_line(fill_message(line, sizeof line, message_text(MESSAGE_VERSION_TABLE), {first, last}));
    char gazetted[NUMBER_TEXT_SIZE];
    std::snprintf(gazetted, sizeof gazetted, "%d", nanoka_last_gazetted_year());
    print_line(fill_message(line, sizeof line, message_text(MESSAGE_VERSION_HOLIDAYS),
                            {gazetted, nanoka_gazette_source()}));
    print_line(fill_message(line, sizeof line, message_text(MESSAGE_VERSION_OUTPUT),
                            {encoding_name(output_encoding())}));
}

// Needs the locale's variables. Returns what they and, on Windows, the
// console and the system's code page say of the encoding.
encoding_facts system_encoding_facts(const locale_variables &locale)
{
    return {locale.lc_all, locale.lc_ctype, locale.lang, console_output_code_page(), ansi_code_page()};
}

// Prints the seats --place takes, one a line, the messages' language first.
void print_places()
{
    char line[SEAT_LINE_SIZE];
    for (int i = 0; i < nanoka_seat_count(); ++i)
        print_line(seat_line(i, messages_are_japanese(), line));
}

// Needs a message about a run of days, with %1 for their count and %2 for
// the first. Prints it; returns EXIT_USAGE.
int refuse_days(message_id why, int days, nanoka_date first)
{
    char count[NUMBER_TEXT_SIZE];
    std::snprintf(count, sizeof count, "%d", days);
    // A clock's date may be of any year, -0001 among them.
    text_out<NUMBER_TEXT_SIZE> from;
    from.add_date(first.year, first.month, first.day, "-");
    report_usage_error(why, {count, from.finish()});
    return EXIT_USAGE;
}

// Needs the choices, the arguments' encoding and how they came. Sets
// `request` to the Sun and the Moon asked for, at the place --place or
// NANOKA_PLACE names (Tokyo without either); returns true, or false after
// the message of a place it cannot read.
bool read_sky(const options &chosen, text_encoding encoding, argument_encoding given, sky_request &request)
{
    request.sun = chosen.sun;
    request.moon = chosen.moon;
    request.twilight = chosen.twilight;
    request.azimuth = chosen.azimuth;
    auto tokyo = nanoka::sized<nanoka_seat>();
    nanoka_seat_of(nanoka_default_seat(), &tokyo);
    request.where = tokyo.place;
    if (!request.any())
        return true;
    // The variable is read only where it decides, and --place wins over it.
    const char *from_variable = chosen.place == nullptr ? environment_value("NANOKA_PLACE", given) : nullptr;
    const char *text = chosen.place != nullptr ? chosen.place : from_variable;
    // An empty variable is one not set; an empty --place is no place.
    if (text == nullptr || (text == from_variable && *text == '\0'))
        return true;
    // The names of the seats as the table has them, in UTF-8 or ASCII, are
    // read in any locale; else an argument in Shift_JIS is read into UTF-8.
    auto reading = nanoka::sized<nanoka_place_reading>();
    auto fault = nanoka::sized<nanoka_fault>();
    nanoka_status status = nanoka_read_place(text, &reading, &fault);
    char utf8[ARGUMENT_UTF8_SIZE];
    const char *in_utf8 = status == NANOKA_OK ? text : argument_in_utf8(text, encoding, utf8);
    if (in_utf8 != text)
        status = nanoka_read_place(in_utf8 != nullptr ? in_utf8 : "", &reading, &fault);
    if (status == NANOKA_OK) {
        request.where = reading.place;
        request.seat = reading.seat >= 0 ? reading.seat : PLACE_GIVEN;
        return true;
    }
    // A place from the variable is shown as the variable holds it. The
    // message shows the first bytes alone, and tells the whole length.
    static constexpr char VARIABLE[] = "NANOKA_PLACE=";
    text_out<256> argument;
    if (from_variable != nullptr)
        argument.put(VARIABLE);
    argument.add(text);
    const std::size_t length = (from_variable != nullptr ? sizeof VARIABLE - 1 : 0) + std::strlen(text);
    // The library's message, the seats near the name in the messages' language.
    char message[USAGE_MESSAGE_SIZE];
    nanoka_fault_message(&fault, messages_are_japanese() ? NANOKA_JAPANESE : NANOKA_ENGLISH, "%1", message,
                         sizeof message);
    report_message_error(message, argument.finish(), length, encoding);
    return false;
}

// The days a search with no view looks through.
constexpr int FIND_DAYS = 366;

// Needs a date. Writes it as YYYY-MM-DD (a clock's of any year).
template <std::size_t SIZE>
const char *date_text(nanoka_date date, text_out<SIZE> &out)
{
    out.add_date(date.year, date.month, date.day, "-");
    return out.finish();
}

// Needs a date outside the working-day calendars. Prints why; returns EXIT_USAGE.
int refuse_workdays(nanoka_date date)
{
    text_out<NUMBER_TEXT_SIZE> shown;
    report_usage_error(MESSAGE_WORKDAYS_RANGE, {date_text(date, shown)});
    return EXIT_USAGE;
}

// The words of the calendars, as --workdays takes them and the JSON names them.
const char *workdays_word(int calendar)
{
    return calendar == NANOKA_WORKDAYS_GOV ? "gov" : calendar == NANOKA_WORKDAYS_BANK ? "bank" : "weekday";
}

// Needs the choices of --count-workdays, their two dates resolved. Prints
// the working days from the first to the last, both counted: the number
// alone, or the JSON object {"from", "to", "workdays", "count"}; returns
// the exit status.
int print_workday_count(const options &chosen)
{
    long long count = 0;
    const nanoka_status status = nanoka_count_workdays(chosen.date, chosen.last, chosen.workdays, &count);
    if (status != NANOKA_OK)
        return refuse_workdays(nanoka_closed(chosen.date, chosen.workdays) < 0 ? chosen.date : chosen.last);
    text_out<MESSAGE_LINE_SIZE> out;
    if (chosen.form == output_form::text) {
        out.add_number(count);
    } else {
        out.put("{\"from\":\"");
        out.add_date(chosen.date.year, chosen.date.month, chosen.date.day, "-");
        out.put("\",\"to\":\"");
        out.add_date(chosen.last.year, chosen.last.month, chosen.last.day, "-");
        out.put("\",\"workdays\":\"");
        out.add(workdays_word(chosen.workdays));
        out.put("\",\"count\":");
        out.add_number(count);
        out.add('}');
    }
    out.add('\n');
    out.write();
    return EXIT_SUCCESS;
}

// Needs the choices. Refuses what the working-day options do not take
// together, with its message; returns true when they may go on.
bool workday_options_fit(const options &chosen)
{
    if (chosen.workdays_given && !chosen.add_workdays && !chosen.count_workdays) {
        report_usage_error(MESSAGE_WORKDAYS_NEEDS_ONE, {});
        return false;
    }
    if (!chosen.add_workdays && !chosen.count_workdays)
        return true;
    const char *option = chosen.count_workdays ? "--count-workdays" : "--add-workdays";
    if ((chosen.add_workdays && chosen.count_workdays) || chosen.view_given || chosen.find_given) {
        report_usage_error(MESSAGE_WORKDAYS_ALONE, {option});
        return false;
    }
    if (chosen.count_workdays && !chosen.last_given) {
        report_usage_error(MESSAGE_COUNT_TWO_DATES, {});
        return false;
    }
    if (chosen.count_workdays && chosen.form != output_form::text && chosen.form != output_form::json) {
        static constexpr const char *FORMS[] = {"text", "csv", "json", "jsonl", "ics"};
        report_usage_error(MESSAGE_COUNT_FORM, {FORMS[static_cast<int>(chosen.form)]});
        return false;
    }
    return true;
}

// Needs a date of the years 1 to 9999 and a count of days. Returns the
// count, or the days from the date to LAST_LISTED_DATE where fewer.
int days_left_from(nanoka_date date, int days)
{
    const long long left = nanoka_day_number(LAST_LISTED_DATE) - nanoka_day_number(date) + 1;
    return left < days ? static_cast<int>(left < 1 ? 1 : left) : days;
}

// What a run needs of the clock: the walk at today's local date where it
// was read, and whether it could be.
struct clock_reading {
    local_day today{};
    bool read = false;
};

// Needs the options and the clock as far as it was read. Reads today from
// the clock, unless it was read already, where the view needs it for its
// dates, where colour shows it reversed or where the HTML page marks it; a
// failure is reported (once, by the walk) and leaves `read` false.
clock_reading read_today(const options &chosen, bool color, clock_reading clock)
{
    if (!clock.read && (!chosen.date_given || (color && chosen.form == output_form::text) ||
                        chosen.form == output_form::html))
        clock.read = local_today(clock.today) == 0;
    return clock;
}

// Needs the options and the clock. Prints the view's days in the form
// asked for; returns the exit status.
int print_chosen_form(const options &chosen, const clock_reading &clock, const text_labels &text,
                      const sky_request &sky)
{
    const nanoka_date date = chosen.date_given ? chosen.date : clock.today.date;
    const day_span span = days_of_view(chosen.view, date, chosen.days);
    // The forms write the dates of 0001-01-01 to 9999-12-31 only, which
    // YYYY-MM-DD holds; a clock beyond them is refused as -n is.
    if (runs_past_last_date(span))
        return refuse_days(MESSAGE_DAYS_PAST_END, span.count, span.first);
    if (span.first.year < 1)
        return refuse_days(MESSAGE_DAYS_BEFORE_START, span.count, span.first);
    // A week from today or from a date follows the local dates, as the text
    // lines do; a month, three months or a year is every date of its span.
    local_day walk = clock.today;
    const bool local = is_line_view(chosen.view);
    if (local && chosen.date_given)
        local_date_from(walk, span.first);
    // The kinds with a category make events: the usual ones always, those
    // a line shows only when asked for (the 選日) only when asked for.
    mark_kinds events = 0;
    const kind_table &table = kinds();
    for (int k = 0; k < table.count; ++k)
        if (table.kinds[k].category != nullptr && (chosen.shown & NANOKA_KIND_BIT(k)) != 0)
            events |= NANOKA_KIND_BIT(k);
    if (chosen.form == output_form::html) {
        const html_style page = {chosen.view, &text, chosen.shown, chosen.find_given ? &chosen.find : nullptr,
                                 sky, clock.read, clock.today.date};
        return print_html(page, date, span, local, walk, chosen.date_given);
    }
    const form_style style = {chosen.form, &text, chosen.ics_daily, chosen.times, events,
                              chosen.find_given ? &chosen.find : nullptr, sky};
    return print_form(style, span, local, walk, chosen.date_given);
}

} // namespace

int main(int argc, char **argv, char **envp)
{
    // On Windows in UTF-8 from the wide command line; elsewhere as they are.
    const program_arguments arguments = program_arguments_of(argc, argv);
    // The encoding and the language of the output and the messages: the
    // locale's (or the console's) until --encoding chooses another.
    const locale_variables locale = locale_variables_of(envp);
    const encoding_facts facts = system_encoding_facts(locale);
    const text_encoding from_locale = choose_encoding(encoding_choice::from_locale, facts);
    use_messages(messages_in_japanese(locale.lc_all, locale.lc_messages, locale.lang), from_locale);
    // The arguments are read in their own encoding: the locale's, or UTF-8.
    const text_encoding argument_encoding =
        arguments.encoding == argument_encoding::utf8 ? text_encoding::utf8 : from_locale;
    options chosen;
    command_fault fault;
    const bool read = parse_options(arguments.count, arguments.values, argument_encoding, chosen, fault);
    const text_encoding encoding = choose_encoding(chosen.encoding, facts);
    // The forms are UTF-8 whatever the encoding of text, their messages too,
    // but for a CSV in Shift_JIS asked for by name; a message about the
    // command line is in the encoding --encoding named before it, if any.
    const bool shift_jis_csv = chosen.form == output_form::csv && chosen.encoding == encoding_choice::shift_jis;
    const text_encoding written =
        chosen.form == output_form::text || shift_jis_csv || !read ? encoding : text_encoding::utf8;
    use_message_encoding(written);
    use_output_encoding(written);
    if (!read)
        return report_fault(fault, argument_encoding);
    // What standard output is, asked before the console's writer takes it.
    const terminal_facts terminal = probe_terminal();
    console_text_begin(terminal);
    const text_labels &text = utf8_text;
    if (chosen.help) {
        write_out(message_text(MESSAGE_USAGE), std::strlen(message_text(MESSAGE_USAGE)));
        return close_stdout(EXIT_SUCCESS);
    }
    if (chosen.version) {
        print_version();
        return close_stdout(EXIT_SUCCESS);
    }
    if (chosen.list_places) {
        print_places();
        return close_stdout(EXIT_SUCCESS);
    }
    // --ics-daily adds to the iCalendar form alone, --place to the Sun and
    // the Moon.
    if (chosen.ics_daily && chosen.form != output_form::ics) {
        report_usage_error(MESSAGE_ICS_DAILY_NEEDS_ICS, {});
        return EXIT_USAGE;
    }
    if (chosen.place != nullptr && !chosen.sun && !chosen.moon && !chosen.twilight && !chosen.azimuth) {
        report_usage_error(MESSAGE_PLACE_NEEDS_SKY, {});
        return EXIT_USAGE;
    }
    // --wall draws the month views as text, or as the page whose cells are
    // a wall calendar's already: not the lines of -n or of a search, nor
    // another form; without a view, it draws the date's month.
    if (chosen.wall) {
        const char *with = chosen.view_given && is_line_view(chosen.view) ? "-n"
                           : chosen.find_given                            ? "--find"
                           : chosen.form != output_form::text && chosen.form != output_form::html ? "--format"
                                                                                                  : nullptr;
        if (with != nullptr) {
            report_usage_error(MESSAGE_WALL_MONTHS_ONLY, {with});
            return EXIT_USAGE;
        }
        if (!chosen.view_given) {
            chosen.view = view_kind::month;
            chosen.view_given = true;
        }
    }
    if (!workday_options_fit(chosen))
        return EXIT_USAGE;
    sky_request sky;
    if (!read_sky(chosen, argument_encoding, arguments.encoding, sky))
        return EXIT_USAGE;
    // How the terminal draws the East Asian Ambiguous characters (● ○), read
    // only where it decides: text in UTF-8, as a Shift_JIS terminal draws
    // every double-byte character in two columns.
    ambiguous_width ambiguous = ambiguous_width::single;
    if (chosen.form == output_form::text && written == text_encoding::utf8) {
        const char *value = std::getenv("NANOKA_AMBIWIDTH");
        if (!read_ambiguous_width(value, ambiguous)) {
            report_command_error(MESSAGE_AMBIWIDTH_VALUE, value, std::strlen(value), argument_encoding, {});
            return EXIT_USAGE;
        }
    }
    // A DATE of today's words is a date once the clock gives today; without
    // the clock there is none, as without a DATE.
    clock_reading clock;
    if (chosen.today_word != nullptr) {
        clock.read = local_today(clock.today) == 0;
        if (!clock.read)
            return close_stdout(EXIT_FAILURE);
        if (!date_from_today(chosen, clock.today.date, fault))
            return report_fault(fault, argument_encoding);
    }
    // The days of -n from a date end with 9999-12-31; a week goes on by the
    // calendar, and the month and year views end there by themselves.
    if (chosen.date_given && chosen.view == view_kind::days &&
        runs_past_last_date(days_of_view(chosen.view, chosen.date, chosen.days)))
        return refuse_days(MESSAGE_DAYS_PAST_END, chosen.days, chosen.date);
    // The environment is read only where it decides; auto colours only a
    // terminal that reads the codes itself.
    const bool reads_codes = chosen.color == color_mode::automatic && terminal.takes_escapes;
    const bool color = chosen.form == output_form::text &&
                       color_wanted(chosen.color, reads_codes, reads_codes ? std::getenv("NO_COLOR") : nullptr,
                                    reads_codes ? std::getenv("TERM") : nullptr);
    clock = read_today(chosen, color, clock);
    // Without today the view has no dates; with a date, it is drawn without
    // today reversed, and the clock's failure still sets the status.
    if (!chosen.date_given && !clock.read)
        return close_stdout(EXIT_FAILURE);
    const int clock_status = clock.read || !color ? EXIT_SUCCESS : EXIT_FAILURE;
    // --count-workdays: the number alone; its last DATE may be a word of today's.
    if (chosen.count_workdays) {
        if (!chosen.date_given)
            chosen.date = clock.today.date;
        if (chosen.last_today_word) {
            if (!clock.read && !(clock.read = local_today(clock.today) == 0))
                return close_stdout(EXIT_FAILURE);
            chosen.last = nanoka_date_of_day_number(nanoka_day_number(clock.today.date) + chosen.last_from_today);
        }
        return close_stdout(print_workday_count(chosen));
    }
    // --add-workdays: the day found, as a view of one day.
    if (chosen.add_workdays) {
        const nanoka_date from = chosen.date_given ? chosen.date : clock.today.date;
        nanoka_date found = from;
        if (nanoka_add_workdays(from, chosen.workdays_count, chosen.workdays, &found) != NANOKA_OK)
            return refuse_workdays(nanoka_closed(from, chosen.workdays) < 0 ? from : found);
        chosen.date = found;
        chosen.date_given = true;
        chosen.view = view_kind::days;
        chosen.days = 1;
    }
    const nanoka_date date = chosen.date_given ? chosen.date : clock.today.date;
    // A search with no view asked for looks through the 366 days from the
    // date, to 9999-12-31 at most.
    const bool reads_workdays = chosen.find_given && nanoka_filter_reads_workdays(&chosen.find) != 0;
    if (chosen.find_given && !chosen.view_given) {
        chosen.view = view_kind::days;
        chosen.days = days_left_from(date, FIND_DAYS);
        // The working days' words look no further than the calendars' last day.
        nanoka_date workdays_last;
        nanoka_workday_days(nullptr, &workdays_last);
        const long long to_last = nanoka_day_number(workdays_last) - nanoka_day_number(date) + 1;
        if (reads_workdays && to_last >= 1 && to_last < chosen.days)
            chosen.days = static_cast<int>(to_last);
    }
    // The working days' words know the calendars' days alone: a span that
    // reaches outside them is refused, not searched in part.
    if (reads_workdays) {
        const day_span span = days_of_view(chosen.view, date, chosen.days);
        nanoka_date first;
        nanoka_date last;
        nanoka_workday_days(&first, &last);
        const long long from = nanoka_day_number(span.first);
        if (from < nanoka_day_number(first) || from + span.count - 1 > nanoka_day_number(last)) {
            char count[NUMBER_TEXT_SIZE];
            std::snprintf(count, sizeof count, "%d", span.count);
            text_out<NUMBER_TEXT_SIZE> shown;
            report_usage_error(MESSAGE_FIND_WORKDAYS_RANGE, {count, date_text(span.first, shown)});
            return EXIT_USAGE;
        }
    }
    if (chosen.form != output_form::text) {
        // The HTML page marks today: without the clock it is drawn unmarked,
        // and the clock's failure still sets the status.
        const int status = print_chosen_form(chosen, clock, text, sky);
        const bool today_lost = chosen.form == output_form::html && !clock.read;
        return close_stdout(status != EXIT_SUCCESS || !today_lost ? status : EXIT_FAILURE);
    }
    line_style style;
    style.shown = chosen.shown;
    style.color = color;
    style.has_today = clock.read;
    style.today = clock.today.date;
    style.sky = sky.any() ? &sky : nullptr;
    style.ambiguous = ambiguous;
    style.times = chosen.times;
    // The place the times are for, once before the lines or the grids.
    if (style.sky != nullptr) {
        char where[PLACE_TEXT_SIZE];
        print_line(format_place(sky, text, where));
    }
    if (!is_line_view(chosen.view) && !chosen.find_given) {
        const grid_style grid = {terminal_columns(std::getenv("COLUMNS"), terminal.columns), color, clock.read,
                                 clock.today.date, chosen.shown, style.sky, ambiguous, chosen.wall};
        print_months(months_of_view(chosen.view, date), text, grid);
        return close_stdout(clock_status);
    }
    // The lines of the days, or of the days a search finds in the view; a
    // week from a given date goes on by the calendar where the clock cannot.
    const day_span span = days_of_view(chosen.view, date, chosen.days);
    const bool local = is_line_view(chosen.view);
    local_day walk = clock.today;
    if (local && chosen.date_given)
        local_date_from(walk, span.first);
    const nanoka_filter *filter = chosen.find_given ? &chosen.find : nullptr;
    const int status = local ? print_days(walk, span.count, chosen.date_given, filter, text, style)
                             : print_span(span, filter, text, style);
    return close_stdout(status != EXIT_SUCCESS ? status : clock_status);
}
