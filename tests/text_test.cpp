// The labels in Shift_JIS: the almanac edition's encoder writes each as
// iconv converts it, and each of the listing's Shift_JIS labels is its
// UTF-8 twin converted by iconv.
#include <gtest/gtest.h>

#include <iconv.h>

#include <clocale>
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "iconv_text.h"
#include "date_input.h"
#include "date_reading_expect.h"
#include "day.h"
#include "encoder.h"
#include "encoder_table.h"
#include "marks.h"
#include "messages.h"
#include "sky_places.h"
#include "text.h"
#include "width.h"

namespace listing_sjis {
#include "sjis/labels.h"
const char *const kyureki = KYUREKI_LABEL;
} // namespace listing_sjis
#undef KYUREKI_LABEL
namespace listing_utf8 {
#include "utf8/labels.h"
const char *const kyureki = KYUREKI_LABEL;
} // namespace listing_utf8

namespace {


template <typename INDEX>
void expect_twins(const char *sjis, const char *utf8, const char *what, INDEX i)
{
    EXPECT_EQ(std::string(sjis), to_cp932(utf8)) << what << " " << i << ": " << utf8;
}

// What the encoder writes for the characters code page 932 lacks
// (cmake/cp932_table.pl): 氐 by its reading てい, − (U+2212) as －'s 0x817C,
// and 睍, 雊 and 鱖 of the 七十二候 as the geta mark 〓 (0x81AC), which reads
// back as none of them.
const std::map<std::string, std::string> WRITTEN_AS = {
    {"氐", "\x82\xC4\x82\xA2"}, {"−", "\x81\x7C"}, {"睍", "\x81\xAC"}, {"雊", "\x81\xAC"}, {"鱖", "\x81\xAC"},
};
constexpr int GETA_WRITTEN = 3;

// Needs UTF-8 text. Returns it as code page 932 writes it, each character
// it lacks as WRITTEN_AS gives it.
std::string as_written(const std::string &utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(i, length);
        const auto found = WRITTEN_AS.find(character);
        out += found != WRITTEN_AS.end() ? found->second : to_cp932(character);
        i += length;
    }
    return out;
}

// Needs UTF-8 text. True when it holds a character written as 〓.
bool written_with_geta(const std::string &utf8)
{
    return as_written(utf8).find("\x81\xAC") != std::string::npos;
}

// Needs UTF-8 text. Returns it as the encoder writes it in Shift_JIS.
std::string encoded(const std::string &utf8)
{
    std::string out(utf8.size() * 2 + 8, '\0');
    out.resize(to_cp932(utf8.data(), utf8.size(), &out[0], out.size()));
    return out;
}

// Every character of the encoder's table is written as iconv writes it in
// code page 932, but those it has not, as WRITTEN_AS gives them; and each
// code reads back as its character (0x817C as －, てい as 氐), but 〓, which
// stands for three, as none (U+FFFD).
TEST(TextTest, TheEncoderWritesEveryCharacterAsCodePage932)
{
    int characters = 0;
    for (const cp932_slot &slot : CP932_SLOTS) {
        if (slot.utf8 == 0)
            continue;
        ++characters;
        std::string character;
        for (int shift = 16; shift >= 0; shift -= 8)
            if ((slot.utf8 >> shift) != 0)
                character += static_cast<char>((slot.utf8 >> shift) & 0xFF);
        const std::string want = as_written(character);
        EXPECT_EQ(encoded(character), want) << character;
        std::string back(16, '\0');
        back.resize(from_cp932(want.data(), want.size(), &back[0], back.size()));
        EXPECT_EQ(back, character == "−" ? "－" : written_with_geta(character) ? "\xEF\xBF\xBD" : character) << character;
        EXPECT_EQ(cp932_columns(character.c_str()), want.size()) << character;
    }
    EXPECT_EQ(characters, CP932_PAIR_COUNT + 2 + GETA_WRITTEN)
        << "every character but 氐, − and the three written 〓 read back by its own code";
    // A character the table has not, and bytes of no character, are '?';
    // code page 932's that the table has not read back as U+FFFD.
    EXPECT_EQ(encoded("鰯a\xFF"), "?a?");
    std::string back(16, '\0');
    const std::string sardine = to_cp932("鰯");
    back.resize(from_cp932(sardine.data(), sardine.size(), &back[0], back.size()));
    EXPECT_EQ(back, "\xEF\xBF\xBD");
}

// Every label of the almanac edition, the command's and the library's
// names and words, is in the table: each written as iconv writes it, and
// each typed in Shift_JIS read back as itself, so that a word or a place
// in Shift_JIS reads as in UTF-8.
TEST(TextTest, EveryLabelOfTheAlmanacIsWrittenAsIconvWritesIt)
{
    const text_labels &u = utf8_text;
    std::vector<std::string> read;
    for (const char *label : {u.kyureki, u.leap, u.place, u.default_place, LEAP_WORD, "市"})
        EXPECT_EQ(encoded(label), to_cp932(label)) << label;
    date_words words = DATE_WORDS;
    for (const char **word : word_slots(words))
        read.push_back(*word);
    for (const named_place &p : PLACES)
        read.insert(read.end(), {p.kanji, p.prefecture, std::string(p.kanji) + "市"});
    struct list {
        const char *what;
        label_list labels;
        int count;
    };
    // Every kind's names, as the forms and as a line write them, from the
    // kind table, but the mansions' (氐 among them, below); then the others.
    std::vector<list> lists;
    for (const mark_kind_row &row : MARK_KINDS) {
        if (row.kind == mark_kind::shuku)
            continue;
        lists.push_back({row.field, row.names, row.name_count});
        lists.push_back({row.field, row.line_names, row.name_count});
    }
    lists.insert(lists.end(), {{"weekday", WEEKDAY_NAMES, DAYS_PER_WEEK},
                               {"rokuyo", ROKUYO_NAMES, ROKUYO_COUNT},
                               {"find word", FIND_WORD_NAMES, FIND_WORD_COUNT},
                               {"era", ERA_NAMES, 5}});
    for (const list &l : lists) {
        for (int i = 0; i < l.count; ++i) {
            EXPECT_EQ(encoded(l.labels[i]), as_written(l.labels[i])) << l.what << " " << i;
            if (!written_with_geta(l.labels[i]))
                read.push_back(l.labels[i]);
        }
    }
    // The command's own lists.
    for (int i = 0; i < SKY_LABEL_COUNT; ++i) {
        EXPECT_EQ(encoded(u.sky[i]), to_cp932(u.sky[i])) << "sky " << i;
        read.push_back(u.sky[i]);
    }
    for (int i = 0; i < GRID_LABEL_COUNT; ++i) {
        EXPECT_EQ(encoded(u.grid[i]), to_cp932(u.grid[i])) << "grid " << i;
        read.push_back(u.grid[i]);
    }
    for (int i = 0; i < SHUKU_COUNT; ++i) {
        const std::string name = SHUKU_NAMES[i];
        EXPECT_EQ(encoded(name), to_cp932(name == "氐" ? "てい" : name)) << "shuku " << i;
        read.push_back(name);
    }
    EXPECT_STREQ(SHUKU_NAMES[2], "氐");
    for (const std::string &word : read) {
        // − (U+2212) reads back as －, as the date reader takes both.
        const std::string typed = word == "−" ? "\x81\x7C" : word == "氐" ? to_cp932("てい") : to_cp932(word);
        EXPECT_EQ(read_back(typed), word == "−" ? "－" : word) << word;
    }
}

TEST(TextTest, EveryShiftJisLabelOfTheListingIsItsUtf8TwinConverted)
{
    expect_twins(listing_sjis::kyureki, listing_utf8::kyureki, "kyureki", 0);
    for (std::size_t i = 0; i < std::size(listing_sjis::weekday_labels); ++i)
        expect_twins(listing_sjis::weekday_labels[i], listing_utf8::weekday_labels[i], "weekday", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::rokuyo_labels); ++i)
        expect_twins(listing_sjis::rokuyo_labels[i], listing_utf8::rokuyo_labels[i], "rokuyo", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::leap_labels); ++i)
        expect_twins(listing_sjis::leap_labels[i], listing_utf8::leap_labels[i], "leap", i);
    for (std::size_t i = 0; i < std::size(listing_sjis::moon_labels); ++i)
        expect_twins(listing_sjis::moon_labels[i], listing_utf8::moon_labels[i], "moon", i);
}

// The almanac's labels name what calendar/ numbers: the equinoxes where the
// holidays fall, and the two holidays the equinoxes make.
TEST(TextTest, LabelsFollowTheCalendarsNumbering)
{
    EXPECT_STREQ(TERM_NAMES[0], "小寒");
    EXPECT_STREQ(TERM_NAMES[5], "春分");
    EXPECT_STREQ(TERM_NAMES[23], "冬至");
    EXPECT_STREQ(HOLIDAY_NAMES[NO_HOLIDAY], "");
    EXPECT_STREQ(HOLIDAY_NAMES[SHUNBUN_NO_HI], "春分の日");
    EXPECT_STREQ(HOLIDAY_NAMES[SOKUI_NO_HI], "天皇の即位の日");
    EXPECT_STREQ(ROKUYO_NAMES[BUTSUMETSU], "仏滅");
}

// The labels of the moon, the 雑節, the 干支 and the 暦注, each list in
// calendar/'s numbering.
TEST(TextTest, TheMarksOfTheWholePageInTheirOrder)
{
    EXPECT_STREQ(PHASE_MARK_NAMES[PHASE_NEW], "●新月");
    EXPECT_STREQ(PHASE_MARK_NAMES[PHASE_FIRST_QUARTER], "上弦");
    EXPECT_STREQ(PHASE_NAMES[PHASE_FULL], "満月");
    EXPECT_STREQ(ZASSETSU_NAMES[SETSUBUN], "節分");
    EXPECT_STREQ(ZASSETSU_NAMES[SHANICHI], "社日");
    EXPECT_STREQ(ZASSETSU_NAMES[DOYO_USHI], "土用の丑");
    EXPECT_STREQ(KANSHI_NAMES[0], "甲子");
    EXPECT_STREQ(KANSHI_NAMES[54], "戊午");
    EXPECT_STREQ(KANSHI_NAMES[59], "癸亥");
    EXPECT_STREQ(CHOKU_NAMES[TATSU], "建");
    EXPECT_STREQ(CHOKU_NAMES[TOZU], "閉");
    EXPECT_STREQ(SHUKU_NAMES[0], "角");
    EXPECT_STREQ(SHUKU_NAMES[SHUKU_COUNT - 1], "軫");
    EXPECT_STREQ(SENJITSU_NAMES[TENSHANICHI], "天赦日");
    EXPECT_STREQ(SENJITSU_NAMES[HASSEN], "八専");
}

} // namespace

namespace {

// Needs UTF-8 text. Returns its code points.
std::set<unsigned int> code_points_of(const std::string &text)
{
    std::set<unsigned int> codes;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned int code = length == 1 ? c : c & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        codes.insert(code);
        i += length;
    }
    return codes;
}

// Needs a code point. Returns it as UTF-8.
std::string utf8_of(unsigned int code)
{
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (code >> 18));
        s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

} // namespace

// Every character the program prints, in its labels and in its messages
// (--help among them), is as wide as the terminals draw it: in UTF-8 as
// the C library's wcwidth says in a UTF-8 locale (one column for an
// Ambiguous character, ● ○ …), and drawn wide as a Shift_JIS terminal draws
// it, two columns for each double-byte character of code page 932.
TEST(TextTest, EveryCharacterPrintedIsAsWideAsTerminalsDrawIt)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const text_labels &u = utf8_text;
    std::string printed = std::string(u.kyureki) + u.leap + u.place + u.default_place;
    struct list {
        label_list labels;
        int count;
    };
    // Every kind's names from the kind table, then the others.
    std::vector<list> lists;
    for (const mark_kind_row &row : MARK_KINDS)
        lists.insert(lists.end(), {{row.names, row.name_count}, {row.line_names, row.name_count}});
    lists.insert(lists.end(), {{WEEKDAY_NAMES, DAYS_PER_WEEK},
                               {ROKUYO_NAMES, ROKUYO_COUNT},
                               {FIND_WORD_NAMES, FIND_WORD_COUNT},
                               {ERA_NAMES, 5}});
    for (const list &l : lists)
        for (int i = 0; i < l.count; ++i)
            printed += l.labels[i];
    for (int i = 0; i < SKY_LABEL_COUNT; ++i)
        printed += u.sky[i];
    for (int i = 0; i < GRID_LABEL_COUNT; ++i)
        printed += u.grid[i];
    for (const named_place &p : PLACES)
        printed += std::string(p.kanji) + p.prefecture;
    std::string help;
    for (int id = 0; id < MESSAGE_COUNT; ++id)
        printed += std::string(english_messages[id]) + japanese_messages[id];
    help = std::string(english_messages[MESSAGE_USAGE]) + japanese_messages[MESSAGE_USAGE];
    int ambiguous = 0;
    for (unsigned int code : code_points_of(printed)) {
        if (code < 0x20)
            continue; // the help's line ends
        const std::string character = utf8_of(code);
        EXPECT_EQ(code_point_width(code, ambiguous_width::single), wcwidth(static_cast<wchar_t>(code)))
            << character << " U+" << std::hex << code;
        // 氐 (U+6C10), which code page 932 has not, is written てい there.
        const std::size_t sjis_columns = code == 0x6C10 ? 2 : as_written(character).size();
        EXPECT_EQ(static_cast<std::size_t>(code_point_width(code, ambiguous_width::double_width)), sjis_columns)
            << character << " U+" << std::hex << code;
        ambiguous += code_point_width(code, ambiguous_width::single) !=
                     code_point_width(code, ambiguous_width::double_width);
    }
    EXPECT_EQ(ambiguous, 2) << "● and ○ are the Ambiguous characters printed";
    // The help holds none, so that it aligns however a terminal draws them.
    for (unsigned int code : code_points_of(help))
        EXPECT_EQ(code_point_width(code, ambiguous_width::single), code_point_width(code, ambiguous_width::double_width))
            << utf8_of(code) << " in --help";
}
