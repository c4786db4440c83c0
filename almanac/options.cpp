// GNU-style options, as getopt_long reads them: short ones alone (-h, -V,
// -m, -3, -y, -n N or -nN); long ones by their name or by any beginning of
// it that no other name shares (--rek is --rekichu), with their value
// after '=' or as the next argument (--days=N, --days N), but --color,
// whose value only follows '='; "--" ends the options, and one DATE
// operand. Nothing is printed here: a fault is given back.
#include "options.h"

#include <cstdio>
#include <cstring>

#include "encoder.h"
#include "seats.h"

namespace {

// What the parse has read so far, beyond the choices.
struct parse_state {
    options &chosen;
    text_encoding arguments;
    command_fault &fault;
    const char *old_date = nullptr;    // the value of --old
    const char *after_color = nullptr; // the argument after a --color given alone
};

// Needs a character. Returns it in lower case where it is an ASCII letter.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A word an option takes, and what it chooses.
template <typename VALUE>
struct option_word {
    const char *word;
    VALUE value;
};

constexpr option_word<color_mode> COLOR_WORDS[] = {
    {"auto", color_mode::automatic},
    {"always", color_mode::always},
    {"never", color_mode::never},
};
constexpr option_word<output_form> FORM_WORDS[] = {
    {"text", output_form::text}, {"csv", output_form::csv}, {"json", output_form::json},
    {"jsonl", output_form::jsonl}, {"ics", output_form::ics}, {"html", output_form::html},
};

constexpr option_word<int> WORKDAY_WORDS[] = {
    {"gov", NANOKA_WORKDAYS_GOV},
    {"bank", NANOKA_WORKDAYS_BANK},
    {"weekday", NANOKA_WORKDAYS_WEEKDAY},
};

// Needs an option's value and its words. Returns the word it is, in any
// case, or null.
template <typename VALUE, std::size_t COUNT>
const option_word<VALUE> *word_of(const char *value, const option_word<VALUE> (&words)[COUNT])
{
    for (const option_word<VALUE> &w : words) {
        std::size_t i = 0;
        while (w.word[i] != '\0' && lower(value[i]) == w.word[i])
            ++i;
        if (w.word[i] == '\0' && value[i] == '\0')
            return &w;
    }
    return nullptr;
}

// Needs a view and how the command line asked for it. Sets it, or fills
// the fault and returns false: one view at most.
bool choose_view(parse_state &s, view_kind view, const char *argument)
{
    if (s.chosen.view_given && s.chosen.view != view)
        return fault_of(s.fault, MESSAGE_ONE_VIEW, argument);
    s.chosen.view = view;
    s.chosen.view_given = true;
    return true;
}

// What an option does, each given the parse, the option's value (null for
// one that takes none) and the argument it came in. It applies the option,
// or fills the fault and returns false.
using option_action = bool (*)(parse_state &s, const char *value, const char *argument);

// The options that say yes to one choice: --help, --version, --sun ...
template <bool options::*CHOICE>
bool ask(parse_state &s, const char *, const char *)
{
    s.chosen.*CHOICE = true;
    return true;
}

bool choose_days(parse_state &s, const char *value, const char *argument)
{
    if (nanoka_read_count(value, MAX_LISTED_DAYS, &s.chosen.days) == 0)
        return fault_of(s.fault, MESSAGE_DAYS_RANGE, value);
    return choose_view(s, view_kind::days, argument);
}

template <view_kind VIEW>
bool choose(parse_state &s, const char *, const char *argument)
{
    return choose_view(s, VIEW, argument);
}

// The 暦注 options: each shows its kinds (NANOKA_KIND_BIT of each).
template <mark_kinds KINDS>
bool show(parse_state &s, const char *, const char *)
{
    s.chosen.shown |= KINDS;
    return true;
}

// Needs the value of --find as given, the same in UTF-8 and a word of the
// latter. Returns the same word of the former (its words are between the
// same commas, a byte no Shift_JIS character holds), and sets `length` to
// its length.
const char *word_as_given(const char *given, const char *utf8, const char *word, std::size_t &length)
{
    const char *start = given;
    for (const char *p = utf8; p < word; ++p)
        if (*p == ',')
            start = std::strchr(start, ',') + 1;
    const char *end = std::strchr(start, ',');
    length = end != nullptr ? static_cast<std::size_t>(end - start) : std::strlen(start);
    return start;
}

bool find_days(parse_state &s, const char *value, const char *argument)
{
    char room[ARGUMENT_UTF8_SIZE];
    const char *utf8 = argument_in_utf8(value, s.arguments, room);
    nanoka_fault &fault = s.fault.library;
    if (utf8 == nullptr) {
        // Longer than the room: no word this long names anything.
        fault.status = NANOKA_UNKNOWN_WORD;
        fault.suggestion_count = 0;
        return library_fault_of(s.fault, value, std::strlen(value));
    }
    if (!s.chosen.find_given) {
        s.chosen.find.size = sizeof s.chosen.find;
        nanoka_filter_start(&s.chosen.find);
    }
    const nanoka_status status = nanoka_filter_add(&s.chosen.find, utf8, &fault);
    if (status == NANOKA_OK) {
        s.chosen.find_given = true;
        return true;
    }
    // The message shows the whole option where the groups are too many,
    // else the word at fault as given.
    if (status == NANOKA_TOO_MANY_GROUPS)
        return library_fault_of(s.fault, argument, std::strlen(argument));
    std::size_t length = fault.length;
    const char *given = utf8 != value ? word_as_given(value, utf8, fault.text, length) : fault.text;
    return library_fault_of(s.fault, given, length);
}

bool take_old_date(parse_state &s, const char *value, const char *)
{
    s.old_date = value;
    return true;
}

// --place=help asks for the seats, as --help asks for the usage.
bool take_place(parse_state &s, const char *value, const char *)
{
    if (asks_for_seats(value))
        s.chosen.list_places = true;
    else
        s.chosen.place = value;
    return true;
}

bool choose_color(parse_state &s, const char *value, const char *)
{
    const option_word<color_mode> *w = word_of(value, COLOR_WORDS);
    if (w == nullptr)
        return fault_of(s.fault, MESSAGE_COLOR_VALUE, value);
    s.chosen.color = w->value;
    return true;
}

bool choose_form(parse_state &s, const char *value, const char *)
{
    const option_word<output_form> *w = word_of(value, FORM_WORDS);
    if (w == nullptr)
        return fault_of(s.fault, MESSAGE_FORMAT_VALUE, value);
    s.chosen.form = w->value;
    return true;
}

bool choose_workdays(parse_state &s, const char *value, const char *)
{
    const option_word<int> *w = word_of(value, WORKDAY_WORDS);
    if (w == nullptr)
        return fault_of(s.fault, MESSAGE_WORKDAYS_VALUE, value);
    s.chosen.workdays = w->value;
    s.chosen.workdays_given = true;
    return true;
}

// --add-workdays=N: 0, or a count as -n reads it with a sign before it.
bool add_workdays(parse_state &s, const char *value, const char *)
{
    const bool negative = value[0] == '-';
    const char *digits = negative || value[0] == '+' ? value + 1 : value;
    int count = 0;
    if (std::strcmp(value, "0") != 0 && nanoka_read_count(digits, MAX_LISTED_DAYS, &count) == 0)
        return fault_of(s.fault, MESSAGE_ADD_WORKDAYS_VALUE, value);
    s.chosen.add_workdays = true;
    s.chosen.workdays_count = negative ? -static_cast<long>(count) : count;
    return true;
}

// --encoding takes every name of the two encodings that the locale's
// codeset may give (encoding.h).
bool choose_encoding(parse_state &s, const char *value, const char *)
{
    text_encoding named;
    if (!encoding_named(value, std::strlen(value), named))
        return fault_of(s.fault, MESSAGE_ENCODING_VALUE, value);
    s.chosen.encoding = named == text_encoding::utf8 ? encoding_choice::utf8 : encoding_choice::shift_jis;
    return true;
}

// What an option takes after it.
enum class takes : unsigned char {
    nothing,
    value,        // after '=' or as the next argument
    equals_value, // after '=' alone; without one, the row's `alone`
};

// One option: its long name ("--days"; null for a short option alone), its
// short letter ('\0' for none), what it takes and what it does.
struct option_row {
    const char *name;
    char letter;
    takes value;
    option_action apply;
    const char *alone; // the value of an equals_value option given alone
};

// Every option, long and short. A name added here may make a beginning
// that named one option name two: scripts spell options out.
constexpr option_row OPTIONS[] = {
    {"--help", 'h', takes::nothing, ask<&options::help>, nullptr},
    {"--version", 'V', takes::nothing, ask<&options::version>, nullptr},
    {"--days", 'n', takes::value, choose_days, nullptr},
    {"--month", 'm', takes::nothing, choose<view_kind::month>, nullptr},
    {nullptr, '3', takes::nothing, choose<view_kind::three_months>, nullptr},
    {"--year", 'y', takes::nothing, choose<view_kind::year>, nullptr},
    {"--wall", '\0', takes::nothing, ask<&options::wall>, nullptr},
    {"--old", '\0', takes::value, take_old_date, nullptr},
    {"--find", '\0', takes::value, find_days, nullptr},
    {"--kanshi", '\0', takes::nothing, show<NANOKA_KIND_BIT(NANOKA_KIND_KANSHI)>, nullptr},
    {"--choku", '\0', takes::nothing, show<NANOKA_KIND_BIT(NANOKA_KIND_CHOKU)>, nullptr},
    {"--shuku", '\0', takes::nothing, show<NANOKA_KIND_BIT(NANOKA_KIND_SHUKU)>, nullptr},
    {"--senjitsu", '\0', takes::nothing, show<NANOKA_KIND_BIT(NANOKA_KIND_SENJITSU)>, nullptr},
    {"--kou", '\0', takes::nothing, show<NANOKA_KIND_BIT(NANOKA_KIND_KOU)>, nullptr},
    {"--rekichu", '\0', takes::nothing,
     show<NANOKA_KIND_BIT(NANOKA_KIND_KANSHI) | NANOKA_KIND_BIT(NANOKA_KIND_CHOKU) |
          NANOKA_KIND_BIT(NANOKA_KIND_SHUKU) | NANOKA_KIND_BIT(NANOKA_KIND_SENJITSU) | NANOKA_KIND_BIT(NANOKA_KIND_KOU)>,
     nullptr},
    {"--sun", '\0', takes::nothing, ask<&options::sun>, nullptr},
    {"--moon", '\0', takes::nothing, ask<&options::moon>, nullptr},
    {"--twilight", '\0', takes::nothing, ask<&options::twilight>, nullptr},
    {"--azimuth", '\0', takes::nothing, ask<&options::azimuth>, nullptr},
    {"--times", '\0', takes::nothing, ask<&options::times>, nullptr},
    {"--place", '\0', takes::value, take_place, nullptr},
    {"--color", '\0', takes::equals_value, choose_color, "always"}, // --color alone, as ls takes it
    {"--format", '\0', takes::value, choose_form, nullptr},
    {"--ics-daily", '\0', takes::nothing, ask<&options::ics_daily>, nullptr},
    {"--encoding", '\0', takes::value, choose_encoding, nullptr},
    {"--workdays", '\0', takes::value, choose_workdays, nullptr},
    {"--add-workdays", '\0', takes::value, add_workdays, nullptr},
    {"--count-workdays", '\0', takes::nothing, ask<&options::count_workdays>, nullptr},
};

// Needs a row. Returns how many long names begin with its first letter:
// the most options a beginning of its name may name.
constexpr int sharing_first_letter(const option_row &row)
{
    int count = 0;
    for (const option_row &other : OPTIONS)
        if (row.name != nullptr && other.name != nullptr && other.name[2] == row.name[2])
            ++count;
    return count;
}

// Needs nothing. True when an ambiguous beginning names no more options
// than a fault has room for.
constexpr bool every_ambiguity_fits()
{
    for (const option_row &row : OPTIONS)
        if (sharing_first_letter(row) > shown_names::MOST)
            return false;
    return true;
}
static_assert(every_ambiguity_fits(), "room in a fault for every option an ambiguous one may be");

// Needs a beginning of long names that several share, and its length.
// Fills the fault with those names; returns false.
bool refuse_ambiguous(parse_state &s, const char *given, std::size_t length, const char *argument)
{
    for (const option_row &row : OPTIONS)
        if (row.name != nullptr && std::strncmp(row.name + 2, given, length) == 0)
            s.fault.names.add(row.name);
    return fault_of(s.fault, MESSAGE_AMBIGUOUS_OPTION, argument);
}

// Needs the argument after a --color given alone, and the DATE operand or
// a second one. True when the operand is that argument and a word of
// --color: --color always, meant as --color=always; fills the fault.
bool color_word_given_apart(parse_state &s, const char *operand)
{
    if (operand == nullptr || operand != s.after_color)
        return false;
    const option_word<color_mode> *w = word_of(operand, COLOR_WORDS);
    if (w == nullptr)
        return false;
    std::snprintf(s.fault.words[0], command_fault::WORD_SIZE, "%s", w->word);
    fault_of(s.fault, MESSAGE_COLOR_AFTER_EQUALS, operand);
    return true;
}

// Needs the DATE operand, or the value of --old, or neither. Sets the date
// and how much of it was given, or fills the fault and returns false. With
// no view asked for, a year alone is the year's view and a month alone the
// month's, as cal takes them.
bool read_dates(parse_state &s, const char *operand, const char *second)
{
    options &chosen = s.chosen;
    // --count-workdays takes a second DATE, the last day, as a day.
    if (second != nullptr && !chosen.count_workdays)
        return fault_of(s.fault, MESSAGE_EXTRA_OPERAND, second);
    if (second != nullptr) {
        char last_room[ARGUMENT_UTF8_SIZE];
        const char *last_utf8 = argument_in_utf8(second, s.arguments, last_room);
        auto last = nanoka::sized<nanoka_date_reading>();
        if (nanoka_read_date(last_utf8 != nullptr ? last_utf8 : "", NANOKA_TAKES_DAY, nullptr, &last,
                             &s.fault.library) != NANOKA_OK)
            return library_fault_of(s.fault, second, std::strlen(second));
        chosen.last = last.date;
        chosen.last_given = true;
        chosen.last_today_word = last.from_today != 0;
        chosen.last_from_today = last.days_from_today;
    }
    if (s.old_date != nullptr && operand != nullptr)
        return fault_of(s.fault, MESSAGE_EXTRA_OPERAND, operand);
    const char *given = s.old_date != nullptr ? s.old_date : operand;
    if (given == nullptr)
        return true;
    char room[ARGUMENT_UTF8_SIZE];
    // Longer than the room: no date is this long, and the reader says so.
    const char *utf8 = argument_in_utf8(given, s.arguments, room);
    if (utf8 == nullptr)
        utf8 = "";
    nanoka_fault &fault = s.fault.library;
    if (s.old_date != nullptr) {
        if (nanoka_read_old_date(utf8, &chosen.date, &fault) != NANOKA_OK)
            return library_fault_of(s.fault, given, std::strlen(given));
        chosen.date_given = true;
        return true;
    }
    const bool month_view = chosen.view == view_kind::month || chosen.view == view_kind::three_months;
    const int takes = !chosen.view_given                ? NANOKA_TAKES_ANY
                      : month_view                      ? NANOKA_TAKES_MONTH_OR_DAY
                      : chosen.view == view_kind::year ? NANOKA_TAKES_YEAR_OR_DAY
                                                        : NANOKA_TAKES_DAY;
    auto reading = nanoka::sized<nanoka_date_reading>();
    if (nanoka_read_date(utf8, takes, nullptr, &reading, &fault) != NANOKA_OK)
        return library_fault_of(s.fault, given, std::strlen(given));
    if (reading.from_today != 0) {
        chosen.today_word = operand;
        // A word of today's is one of a few short ones.
        const std::size_t length = std::strlen(utf8);
        std::memcpy(chosen.today_utf8, utf8, length < TODAY_WORD_SIZE ? length : TODAY_WORD_SIZE - 1);
        return true;
    }
    if (!chosen.view_given && reading.gave != NANOKA_GAVE_DAY) {
        chosen.view = reading.gave == NANOKA_GAVE_YEAR ? view_kind::year : view_kind::month;
        chosen.view_given = true;
    }
    chosen.date_given = true;
    chosen.date = reading.date;
    return true;
}

} // namespace

const char *argument_in_utf8(const char *argument, text_encoding arguments, char (&room)[ARGUMENT_UTF8_SIZE])
{
    if (arguments != text_encoding::shift_jis)
        return argument;
    return from_cp932(argument, std::strlen(argument), room, sizeof room) < sizeof room ? room : nullptr;
}

bool parse_options(int argc, char **argv, text_encoding arguments, options &chosen, command_fault &fault)
{
    parse_state s{chosen, arguments, fault};
    const char *operand = nullptr;
    const char *second = nullptr; // a second DATE, for --count-workdays
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (options_ended || argument[0] != '-' || argument[1] == '\0') {
            if (color_word_given_apart(s, operand))
                return false;
            if (second != nullptr)
                return fault_of(fault, MESSAGE_EXTRA_OPERAND, chosen.count_workdays ? argument : second);
            (operand != nullptr ? second : operand) = argument;
            continue;
        }
        if (std::strcmp(argument, "--") == 0) {
            options_ended = true;
            continue;
        }
        const option_row *row = nullptr;
        const char *value = nullptr;
        if (argument[1] == '-') {
            // --name, --name=value or --name value, the name or a beginning of it.
            const char *name = argument + 2;
            const char *equals = std::strchr(name, '=');
            const std::size_t length = equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
            const long_match match = match_long_option(name, length, OPTIONS);
            if (match.ambiguous)
                return refuse_ambiguous(s, name, length, argument);
            if (match.row < 0)
                return fault_of(fault, MESSAGE_UNKNOWN_OPTION, argument);
            row = &OPTIONS[match.row];
            if (row->value == takes::nothing && equals != nullptr) {
                std::snprintf(fault.words[0], command_fault::WORD_SIZE, "%s", row->name);
                return fault_of(fault, MESSAGE_NO_VALUE_TAKEN, argument);
            }
            if (equals != nullptr) {
                value = equals + 1;
            } else if (row->value == takes::equals_value) {
                value = row->alone;
                s.after_color = i + 1 < argc ? argv[i + 1] : nullptr;
            } else if (row->value == takes::value) {
                if (i + 1 == argc)
                    return fault_of(fault, MESSAGE_VALUE_NEEDED, argument);
                value = argv[++i];
            }
        } else {
            // Short options, one to an argument; -n takes its number in the
            // same argument or the next.
            for (const option_row &o : OPTIONS)
                if (o.letter == argument[1])
                    row = &o;
            if (row == nullptr || (row->value == takes::nothing && argument[2] != '\0'))
                return fault_of(fault, MESSAGE_UNKNOWN_OPTION, argument);
            if (row->value == takes::value) {
                value = argument[2] != '\0' ? argument + 2 : (i + 1 < argc ? argv[++i] : nullptr);
                if (value == nullptr)
                    return fault_of(fault, MESSAGE_DAYS_NEEDED, argument);
            }
        }
        if (!row->apply(s, value, argument))
            return false;
        // --help, --version and --place=help win over anything after them,
        // as GNU programs do.
        if (chosen.help || chosen.version || chosen.list_places)
            return true;
    }
    if (color_word_given_apart(s, operand) || color_word_given_apart(s, second))
        return false;
    return read_dates(s, operand, second);
}

bool date_from_today(options &chosen, nanoka_date today, command_fault &fault)
{
    // The word, read once without today, reads again with it.
    auto reading = nanoka::sized<nanoka_date_reading>();
    if (nanoka_read_date(chosen.today_utf8, NANOKA_TAKES_DAY, &today, &reading, &fault.library) != NANOKA_OK)
        return library_fault_of(fault, chosen.today_word, std::strlen(chosen.today_word));
    chosen.date_given = true;
    chosen.date = reading.date;
    return true;
}
