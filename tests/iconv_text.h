// Text from one encoding to another through iconv, for the tests that read
// the program's bytes or hold its Shift_JIS labels to their UTF-8 twins.
#ifndef NANOKA_ICONV_TEXT_H
#define NANOKA_ICONV_TEXT_H

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

// Needs text in encoding `from`. Returns it in encoding `to`; a test
// failure, naming the byte, when iconv cannot convert it.
inline std::string convert_text(const std::string &text, const char *from, const char *to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv_open " << from << " to " << to << ": " << std::strerror(errno);
        return {};
    }
    std::string in = text;
    // Three bytes out for each in is the most either way between UTF-8 and
    // code page 932.
    std::string out(in.size() * 3 + 1, '\0');
    char *in_ptr = &in[0];
    char *out_ptr = &out[0];
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1))
        ADD_FAILURE() << "not valid " << from << " (or not in " << to << ") at byte " << (in.size() - in_left)
                      << " of '" << text << "'";
    iconv_close(cd);
    out.resize(out.size() - out_left);
    return out;
}

// Needs UTF-8 text. Returns it in code page 932.
inline std::string to_cp932(const std::string &utf8)
{
    return convert_text(utf8, "UTF-8", "CP932");
}

#endif
