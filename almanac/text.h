// The almanac edition's labels, one set per output encoding
// (almanac/text_utf8.cpp, almanac/text_sjis.cpp).
#ifndef NANOKA_TEXT_H
#define NANOKA_TEXT_H

#include <cstddef>

#include "almanac.h"

// Every label the views print, each list indexed as calendar/ numbers it.
struct text_labels {
    const char *encoding_name; // as --version names it
    const char *kyureki;       // 旧暦
    const char *const *weekday;
    const char *const *rokuyo;
    const char *leap;          // 閏
    const char *new_moon;      // ●新月
    const char *full_moon;     // ○満月
    const char *const *term;
    const char *const *holiday; // NO_HOLIDAY's label is empty
};

extern const text_labels utf8_text;
extern const text_labels sjis_text;

// Needs a list of labels. Returns it, and does not compile unless it has
// exactly COUNT labels: a label missing or left over is a build error.
template <std::size_t COUNT, std::size_t SIZE>
constexpr const char *const *exactly(const char *const (&labels)[SIZE])
{
    static_assert(SIZE == COUNT, "one label for each index of its list");
    return labels;
}

#endif
