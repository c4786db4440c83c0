// Display widths by East Asian Width, from Unicode's EastAsianWidth.txt
// (UAX #11), the ranges of Wide and Fullwidth characters merged.
#include "width.h"

namespace {

struct code_range {
    unsigned int first;
    unsigned int last;
};

// Wide (W) and Fullwidth (F), with the Ambiguous symbols a Japanese terminal
// draws in two columns among them.
constexpr code_range WIDE[] = {
    {0x1100, 0x115F},   // Hangul Jamo initials
    {0x203B, 0x203B},   // ※ (Ambiguous)
    {0x25A0, 0x25A1},   // ■ □ (Ambiguous)
    {0x25B2, 0x25B3},   // ▲ △ (Ambiguous)
    {0x25BC, 0x25BD},   // ▼ ▽ (Ambiguous)
    {0x25C6, 0x25C7},   // ◆ ◇ (Ambiguous)
    {0x25CB, 0x25CB},   // ○ (Ambiguous)
    {0x25CE, 0x25CF},   // ◎ ● (Ambiguous)
    {0x2605, 0x2606},   // ★ ☆ (Ambiguous)
    {0x2E80, 0x303E},   // CJK radicals, symbols and punctuation
    {0x3041, 0x33FF},   // kana, CJK compatibility
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFF60},   // fullwidth forms
    {0xFFE0, 0xFFE6},   // fullwidth signs
    {0x1F300, 0x1F64F}, // pictographs, emoticons
    {0x20000, 0x2FFFD}, // CJK extensions B-F
    {0x30000, 0x3FFFD}, // CJK extension G
};
static_assert(sizeof WIDE / sizeof WIDE[0] == 22, "the wide ranges, in order");

constexpr unsigned int FIRST_PRINTABLE = 0x20;
constexpr unsigned int DELETE = 0x7F;

// Shift_JIS: lead bytes of a double-byte character, and half-width katakana.
constexpr unsigned char SJIS_LEAD_1_FIRST = 0x81, SJIS_LEAD_1_LAST = 0x9F;
constexpr unsigned char SJIS_LEAD_2_FIRST = 0xE0, SJIS_LEAD_2_LAST = 0xFC;

// Needs a byte. Returns the length of the UTF-8 sequence it starts, 0 for a
// byte that cannot start one.
int utf8_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

int code_point_width(unsigned int code)
{
    if (code < FIRST_PRINTABLE || code == DELETE)
        return 0;
    for (const code_range &range : WIDE) {
        if (code < range.first)
            return 1;
        if (code <= range.last)
            return 2;
    }
    return 1;
}

std::size_t utf8_width(const char *text)
{
    std::size_t columns = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != 0) {
        const int length = utf8_length(*p);
        unsigned int code = length == 1 ? *p : length == 2 ? *p & 0x1Fu : length == 3 ? *p & 0x0Fu : *p & 0x07u;
        int taken = 1;
        while (taken < length && (p[taken] & 0xC0u) == 0x80u) {
            code = (code << 6) | (p[taken] & 0x3Fu);
            ++taken;
        }
        if (length == 0 || taken < length) {
            columns += 1; // a malformed byte: one column, and on to the next byte
            ++p;
            continue;
        }
        columns += static_cast<std::size_t>(code_point_width(code));
        p += length;
    }
    return columns;
}

std::size_t sjis_width(const char *text)
{
    std::size_t columns = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != 0) {
        const bool lead = (*p >= SJIS_LEAD_1_FIRST && *p <= SJIS_LEAD_1_LAST) ||
                          (*p >= SJIS_LEAD_2_FIRST && *p <= SJIS_LEAD_2_LAST);
        if (lead && p[1] != 0) {
            columns += 2;
            p += 2;
        } else {
            columns += *p < FIRST_PRINTABLE || *p == DELETE ? 0 : 1;
            ++p;
        }
    }
    return columns;
}
