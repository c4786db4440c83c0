// The messages platform/ prints on standard error. Their words come from the
// program: English unless it gives others (the almanac edition gives them
// in the language and encoding of its locale). Each message is one line,
// "nanoka: WHAT: REASON" or, without a reason, "nanoka: WHAT".
#ifndef NANOKA_REPORT_H
#define NANOKA_REPORT_H

// The words of platform/'s messages.
struct platform_texts {
    const char *cannot_read_clock;    // "cannot read the clock"
    const char *cannot_convert_clock; // "cannot convert the clock to local time"
    const char *cannot_find_noon;     // "cannot find local noon of today"
    const char *write_error;          // "write error"
    // Needs an errno value. Returns the reason it names (strerror's words).
    const char *(*reason)(int error);
};

// The English words, which the program uses unless it gives others.
extern const platform_texts english_platform_texts;

// Needs words that last as long as the program. platform/'s messages take
// them from now on.
void use_platform_texts(const platform_texts &texts);

// The words in use.
const platform_texts &platform_text();

// Needs one or more whole lines. Writes them on standard error; on a
// Windows console as wide characters, after what standard output printed.
void print_message(const char *text);

// Needs the words of a failure and an errno value, or 0 for none. Prints
// "nanoka: WHAT: REASON" (or "nanoka: WHAT") on standard error.
void report_failure(const char *what, int error);

#endif
