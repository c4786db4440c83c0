// GNU-style options: -h/--help, -V/--version, "--" ends the options, and
// one DATE operand.
#include "options.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int FIRST_DATE_YEAR = 1;
constexpr int LAST_DATE_YEAR = 9999;
constexpr int YEAR_DIGITS = 4;
constexpr int MONTH_DAY_DIGITS = 2;
// The most bytes of an argument a message repeats; a longer one is cut.
constexpr std::size_t ECHO_LIMIT = 64;
constexpr int DECIMAL = 10;

// Needs a command-line argument. Prints it between quotes on standard error,
// at most ECHO_LIMIT bytes of it, every byte outside printable ASCII and the
// backslash as \xHH, so that no argument can drive the terminal or pass for
// another.
void echo_argument(const char *argument)
{
    std::fputc('\'', stderr);
    std::size_t n = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(argument);
    for (; *p != '\0' && n < ECHO_LIMIT; ++p, ++n) {
        if (*p >= ' ' && *p <= '~' && *p != '\\')
            std::fputc(*p, stderr);
        else
            std::fprintf(stderr, "\\x%02X", static_cast<unsigned>(*p));
    }
    std::fputc('\'', stderr);
    if (*p != '\0') {
        // The whole length, counted on from where the echo stopped.
        for (; *p != '\0'; ++p)
            ++n;
        std::fprintf(stderr, " (cut, %zu bytes)", n);
    }
}

// Needs what is wrong and the argument it is wrong with. Prints
// "nanoka: WHAT 'ARGUMENT' (see nanoka --help)" on one line.
void usage_error(const char *what, const char *argument)
{
    std::fprintf(stderr, "nanoka: %s ", what);
    echo_argument(argument);
    std::fprintf(stderr, " (see nanoka --help)\n");
}

// Needs a text. True when it has the shape of a date: four digits, a
// separator ('-' or '/'), two digits, the same separator, two digits.
bool has_date_shape(const char *text)
{
    constexpr char SHAPE[] = "dddd-dd-dd";
    constexpr std::size_t SEPARATOR_AT = 4;
    const char separator = text[0] == '\0' ? '\0' : text[SEPARATOR_AT];
    if (separator != '-' && separator != '/')
        return false;
    for (std::size_t i = 0; i + 1 < sizeof SHAPE; ++i) {
        const bool ok = SHAPE[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == separator;
        if (!ok)
            return false;
    }
    return text[sizeof SHAPE - 1] == '\0';
}

// Needs `count` digits at `p`. Returns their value.
int digits_value(const char *p, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * DECIMAL + (p[i] - '0');
    return value;
}

} // namespace

bool parse_date(const char *text, civil &date)
{
    if (!has_date_shape(text))
        return false;
    const int y = digits_value(text, YEAR_DIGITS);
    const int m = digits_value(text + YEAR_DIGITS + 1, MONTH_DAY_DIGITS);
    const int d = digits_value(text + YEAR_DIGITS + 1 + MONTH_DAY_DIGITS + 1, MONTH_DAY_DIGITS);
    if (y < FIRST_DATE_YEAR || y > LAST_DATE_YEAR || !is_real_date(y, m, d))
        return false;
    date = {y, m, d};
    return true;
}

bool parse_options(int argc, char **argv, options &chosen)
{
    const char *operand = nullptr;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (!options_ended && argument[0] == '-' && argument[1] != '\0') {
            if (std::strcmp(argument, "--") == 0) {
                options_ended = true;
            } else if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
                chosen.help = true;
                return true;
            } else if (std::strcmp(argument, "-V") == 0 || std::strcmp(argument, "--version") == 0) {
                chosen.version = true;
                return true;
            } else {
                usage_error("unknown option", argument);
                return false;
            }
            continue;
        }
        if (operand != nullptr) {
            usage_error("one date at most; extra operand", argument);
            return false;
        }
        operand = argument;
    }
    if (operand == nullptr)
        return true;
    if (!has_date_shape(operand)) {
        usage_error("not a date, give YYYY-MM-DD or YYYY/MM/DD:", operand);
        return false;
    }
    if (digits_value(operand, YEAR_DIGITS) < FIRST_DATE_YEAR) {
        usage_error("the year must be from 0001 to 9999:", operand);
        return false;
    }
    if (!parse_date(operand, chosen.date)) {
        usage_error("no such day:", operand);
        return false;
    }
    chosen.date_given = true;
    return true;
}
