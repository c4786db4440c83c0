// platform/'s messages, in the words the program gave.
#include "report.h"

#include <cstdio>
#include <cstring>

#include "console.h"

namespace {

// Room for a message: its words, a reason and the program's name.
constexpr std::size_t MESSAGE_SIZE = 1024;

const char *strerror_reason(int error)
{
    return std::strerror(error);
}

const platform_texts *texts_in_use = &english_platform_texts;

} // namespace

const platform_texts english_platform_texts = {
    "cannot read the clock",
    "cannot convert the clock to local time",
    "cannot find local noon of today",
    "write error",
    strerror_reason,
};

void use_platform_texts(const platform_texts &texts)
{
    texts_in_use = &texts;
}

const platform_texts &platform_text()
{
    return *texts_in_use;
}

void print_message(const char *text)
{
    console_write_message(text, std::strlen(text));
}

void report_failure(const char *what, int error)
{
    char message[MESSAGE_SIZE];
    if (error != 0)
        std::snprintf(message, sizeof message, "nanoka: %s: %s\n", what, texts_in_use->reason(error));
    else
        std::snprintf(message, sizeof message, "nanoka: %s\n", what);
    print_message(message);
}
