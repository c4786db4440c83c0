// The encoding and the language from the locale's variables, read without
// setlocale: the locale need not be installed for its name to count.
#include "encoding.h"

#include <cstring>
#include <initializer_list>

namespace {

// Needs two texts. True when they are equal but for the case of ASCII letters.
bool same_ignoring_case(const char *a, const char *b, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y || x == '\0')
            return false;
    }
    return b[length] == '\0';
}

} // namespace

locale_variables locale_variables_of(char *const *environment)
{
    locale_variables found = {nullptr, nullptr, nullptr, nullptr};
    for (char *const *entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        const char *text = *entry;
        // Every name sought starts with 'L': most entries end the look at once.
        if (text[0] != 'L')
            continue;
        const char *name;
        const char **value;
        if (text[1] == 'A') {
            name = "LANG=";
            value = &found.lang;
        } else if (text[1] != 'C' || text[2] != '_') {
            continue;
        } else if (text[3] == 'A') {
            name = "LC_ALL=";
            value = &found.lc_all;
        } else if (text[3] == 'C') {
            name = "LC_CTYPE=";
            value = &found.lc_ctype;
        } else if (text[3] == 'M') {
            name = "LC_MESSAGES=";
            value = &found.lc_messages;
        } else {
            continue;
        }
        std::size_t i = 0;
        while (name[i] != '\0' && text[i] == name[i])
            ++i;
        if (name[i] == '\0' && *value == nullptr)
            *value = text + i;
    }
    return found;
}

const char *first_set(const char *first, const char *second, const char *third)
{
    for (const char *value : {first, second, third}) {
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return nullptr;
}

text_encoding encoding_of_locale(const char *name)
{
    const char *dot = std::strchr(name, '.');
    if (dot == nullptr)
        return text_encoding::utf8;
    const char *codeset = dot + 1;
    const char *modifier = std::strchr(codeset, '@');
    const std::size_t length = modifier != nullptr ? static_cast<std::size_t>(modifier - codeset) : std::strlen(codeset);
    for (const char *shift_jis : {"SJIS", "SHIFT_JIS", "CP932", "WINDOWS-31J"}) {
        if (same_ignoring_case(codeset, shift_jis, length))
            return text_encoding::shift_jis;
    }
    return text_encoding::utf8;
}

text_encoding choose_encoding(encoding_choice chosen, const encoding_facts &facts)
{
    if (chosen == encoding_choice::utf8)
        return text_encoding::utf8;
    if (chosen == encoding_choice::shift_jis)
        return text_encoding::shift_jis;
    if (facts.console_code_page == CODE_PAGE_SHIFT_JIS)
        return text_encoding::shift_jis;
    if (facts.console_code_page == CODE_PAGE_UTF8)
        return text_encoding::utf8;
    if (const char *locale = first_set(facts.lc_all, facts.lc_ctype, facts.lang))
        return encoding_of_locale(locale);
    return facts.ansi_code_page == CODE_PAGE_SHIFT_JIS ? text_encoding::shift_jis : text_encoding::utf8;
}

bool messages_in_japanese(const char *lc_all, const char *lc_messages, const char *lang)
{
    const char *locale = first_set(lc_all, lc_messages, lang);
    return locale != nullptr && locale[0] == 'j' && locale[1] == 'a';
}
