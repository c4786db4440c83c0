// The almanac edition's command line: one struct of choices, one parser.
#ifndef NANOKA_OPTIONS_H
#define NANOKA_OPTIONS_H

#include "gregorian.h"

// Exit status for a command line that cannot be read.
constexpr int EXIT_USAGE = 2;

// What the command line asks for.
struct options {
    bool help = false;       // -h, --help
    bool version = false;    // -V, --version
    bool date_given = false; // a DATE operand
    civil date = {0, 0, 0};
};

// Needs main's arguments. Fills `chosen` and returns true, or prints one
// line on standard error naming the fault and returns false. --help and
// --version win over anything after them, as GNU programs do.
bool parse_options(int argc, char **argv, options &chosen);

// Needs a text. True when it is a real date of the years 1 to 9999 written
// YYYY-MM-DD or YYYY/MM/DD with four, two and two digits; sets `date`.
bool parse_date(const char *text, civil &date);

#endif
