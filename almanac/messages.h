// The almanac edition's messages, in English or in Japanese: --help,
// --version and every error, its own and platform/'s, written in UTF-8 and
// printed in the messages' encoding (UTF-8, or Shift_JIS through the
// encoder). A text may hold %1, %2, ... for the words fill_message puts
// there.
#ifndef NANOKA_MESSAGES_H
#define NANOKA_MESSAGES_H

#include <cstddef>
#include <initializer_list>

#include "encoding.h"

// Every message, as the tables in messages_en.cpp and messages_ja.cpp order them.
enum message_id : int {
    MESSAGE_USAGE,
    MESSAGE_VERSION_EDITION,
    MESSAGE_VERSION_DAYS,
    MESSAGE_VERSION_TABLE,
    MESSAGE_VERSION_HOLIDAYS,
    MESSAGE_VERSION_OUTPUT,
    MESSAGE_SEE_HELP,
    MESSAGE_CUT,
    MESSAGE_ONE_VIEW,
    MESSAGE_DAYS_RANGE,
    MESSAGE_COLOR_VALUE,
    MESSAGE_COLOR_AFTER_EQUALS,
    MESSAGE_FORMAT_VALUE,
    MESSAGE_WORKDAYS_VALUE,
    MESSAGE_ADD_WORKDAYS_VALUE,
    MESSAGE_ENCODING_VALUE,
    MESSAGE_AMBIWIDTH_VALUE,
    MESSAGE_UNKNOWN_OPTION,
    MESSAGE_AMBIGUOUS_OPTION,
    MESSAGE_NO_VALUE_TAKEN,
    MESSAGE_EXTRA_OPERAND,
    MESSAGE_COUNT_TWO_DATES,
    MESSAGE_VALUE_NEEDED,
    MESSAGE_DAYS_NEEDED,
    MESSAGE_ICS_DAILY_NEEDS_ICS,
    MESSAGE_PLACE_NEEDS_SKY,
    MESSAGE_WALL_MONTHS_ONLY,
    MESSAGE_WORKDAYS_NEEDS_ONE,
    MESSAGE_WORKDAYS_ALONE,
    MESSAGE_COUNT_FORM,
    MESSAGE_WORKDAYS_RANGE,
    MESSAGE_FIND_WORKDAYS_RANGE,
    MESSAGE_DAYS_PAST_END,
    MESSAGE_DAYS_BEFORE_START,
    MESSAGE_CANNOT_READ_CLOCK,
    MESSAGE_CANNOT_CONVERT_CLOCK,
    MESSAGE_CANNOT_FIND_NOON,
    MESSAGE_WRITE_ERROR,
    MESSAGE_REASON_NO_SPACE,
    MESSAGE_REASON_IO,
    MESSAGE_REASON_BAD_DESCRIPTOR,
    MESSAGE_REASON_OVERFLOW,
    MESSAGE_REASON_INVALID,
    MESSAGE_REASON_NOT_IMPLEMENTED,
    MESSAGE_REASON_BROKEN_PIPE,
    MESSAGE_REASON_TOO_LARGE,
    MESSAGE_COUNT
};

// Needs the language and the encoding from the locale (or the console).
// The messages, platform/'s among them, are printed in them from now on,
// and a Windows console converts from that encoding.
void use_messages(bool japanese, text_encoding encoding);

// Needs an encoding. The messages are in it from now on.
void use_message_encoding(text_encoding encoding);

// The encoding the messages are in, and whether in Japanese.
text_encoding messages_encoding();
bool messages_are_japanese();

// Needs a message. Returns its text in the language in use, in UTF-8.
const char *message_text(message_id id);

// Needs a text with %1 to %9 and the words for them. Writes it filled in
// to `out` (at most `size` bytes with the closing NUL; what would not fit
// is left out); returns `out`.
char *fill_message(char *out, std::size_t size, const char *text, std::initializer_list<const char *> words);

// Needs a message about the command line and the words for its %1, %2,
// ..., in UTF-8. Prints "nanoka: MESSAGE (see nanoka --help)" on standard
// error, in the messages' encoding.
void report_usage_error(message_id id, std::initializer_list<const char *> words);

// Needs a message about the command line, the argument it is about (null
// for none) with its length and the encoding it came in, and the words of
// the message's %2, %3, .... Prints it as report_usage_error does, %1 the
// argument between quotes, at most 64 bytes of it: printable ASCII as it
// is but the backslash, the characters of its encoding that print where the
// messages are in that encoding, every other byte as \xHH.
void report_command_error(message_id id, const char *argument, std::size_t length, text_encoding encoding,
                          std::initializer_list<const char *> words);

// Room for a message about the command line.
constexpr std::size_t USAGE_MESSAGE_SIZE = 1024;

// Needs a message in UTF-8, filled in but for its %1 (the library's, as
// nanoka_fault_message writes it), and the argument as report_command_error
// takes it. Prints it as report_command_error does.
void report_message_error(const char *message, const char *argument, std::size_t length, text_encoding encoding);

// A language's texts, all in one array, each ended by its NUL, and where
// each starts: the program then needs no relocation per text when it loads.
struct message_table {
    const char *texts;
    unsigned short at[MESSAGE_COUNT];

    const char *operator[](int id) const { return texts + at[id]; }
};

// Needs every text, each ended by a "\0" of its own, in one literal.
// Returns how many it holds, for a static_assert beside the table.
template <std::size_t SIZE>
constexpr int message_count(const char (&texts)[SIZE])
{
    int count = 0;
    for (std::size_t i = 0; i + 1 < SIZE; ++i) {
        if (texts[i] == '\0')
            ++count;
    }
    return count;
}

// Needs the texts as message_count takes them. Returns them as a table.
template <std::size_t SIZE>
constexpr message_table message_table_of(const char (&texts)[SIZE])
{
    message_table table{texts, {}};
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < SIZE && count < MESSAGE_COUNT; ++i) {
        if (texts[i] == '\0') {
            table.at[count++] = static_cast<unsigned short>(start);
            start = i + 1;
        }
    }
    return table;
}

// The texts, in UTF-8: English (empty for a reason, which strerror gives),
// and Japanese.
extern const message_table english_messages;
extern const message_table japanese_messages;

#endif
