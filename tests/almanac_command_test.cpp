// End-to-end tests of the almanac edition's command line: what it refuses
// and the message it gives, the date operand, --help and --version, the
// encoding and the language from the locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "almanac_expect.h"

namespace {

struct usage_error_case {
    const char *what;
    std::vector<std::string> args;
};

class UsageErrorTest : public testing::TestWithParam<usage_error_case> {};

// A command line that cannot be read: status 2, one line on standard error
// that begins "nanoka:", and nothing on standard output.
TEST_P(UsageErrorTest, ExitsTwoWithOneLine)
{
    const usage_error_case &c = GetParam();
    const run_result run = run_nanoka(JST, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, c.args);
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err.rfind("nanoka: ", 0), 0u) << c.what << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    EXPECT_EQ(run.err.back(), '\n') << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrorTest,
    testing::Values(usage_error_case{"30 February", {"2025-02-30"}},
                    usage_error_case{"29 February of a century not a leap year", {"1900/02/29"}},
                    usage_error_case{"month 13", {"2025-13-01"}}, usage_error_case{"day 0", {"2025-01-00"}},
                    usage_error_case{"year 0", {"0000-01-01"}}, usage_error_case{"year 10000", {"10000-01-01"}},
                    usage_error_case{"two separators", {"2025-01/01"}},
                    usage_error_case{"six digits, no month", {"202501"}},
                    usage_error_case{"something after the date", {"2025-01-01x"}},
                    usage_error_case{"a time after the date", {"2025-01-01 10:00"}},
                    usage_error_case{"an empty argument", {""}}, usage_error_case{"an unknown option", {"--bogus"}},
                    usage_error_case{"an unknown short option", {"-x"}},
                    usage_error_case{"a second argument", {"2025-01-01", "2025-01-02"}},
                    usage_error_case{"a control character", {"\x1B[2J"}},
                    usage_error_case{"a three-digit month", {"2019-004-07"}},
                    usage_error_case{"a two-digit year", {"26-01-01"}},
                    usage_error_case{"a five-digit year", {"02019-04-07"}},
                    usage_error_case{"an option after the end of the options", {"--", "--help"}},
                    usage_error_case{"a date and an unknown option", {"2025-01-01", "-x"}}),
    [](const testing::TestParamInfo<usage_error_case> &p) { return test_name(p.param.what); });

struct message_case {
    std::vector<std::string> args;
    std::string message;
};

class UsageMessageTest : public testing::TestWithParam<message_case> {};

// The message names the real fault and shows the argument so that nothing
// typed can pass for something else: bytes outside printable ASCII and the
// backslash as \xHH.
TEST_P(UsageMessageTest, NamesTheFault)
{
    const message_case &c = GetParam();
    const run_result run = run_nanoka(JST, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, UsageMessageTest,
    testing::Values(
        message_case{{"2025-01-01", "2025-01-02"},
                     "nanoka: one date at most; extra operand '2025-01-02' (see nanoka --help)\n"},
        message_case{{"--bogus", "--help"}, "nanoka: unknown option '--bogus' (see nanoka --help)\n"},
        message_case{{"2025-02-30"}, "nanoka: no such day: '2025-02-30' (its month has 28 days) (see nanoka --help)\n"},
        message_case{{"0000-01-01"}, "nanoka: the year must be from 0001 to 9999: '0000-01-01' (see nanoka --help)\n"},
        // One fault, one message, whatever the view.
        message_case{{"-y", "0000"}, "nanoka: the year must be from 0001 to 9999: '0000' (see nanoka --help)\n"},
        message_case{{"-m", "0000-01"}, "nanoka: the year must be from 0001 to 9999: '0000-01' (see nanoka --help)\n"},
        message_case{{"-3", "0000/12"}, "nanoka: the year must be from 0001 to 9999: '0000/12' (see nanoka --help)\n"},
        message_case{{"-m", "2026-13"}, "nanoka: no such month: '2026-13' (see nanoka --help)\n"},
        message_case{{"-m", "2026-02-30"}, "nanoka: no such day: '2026-02-30' (its month has 28 days) (see nanoka --help)\n"},
        message_case{{"2019.4.7"}, "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '2019.4.7' (see nanoka --help)\n"},
        message_case{{"\\x1B"},
                     "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '\\x5Cx1B' (see nanoka --help)\n"},
        // A control character escaped; a character of the input's encoding
        // as it is (these three bytes are 日 in UTF-8 and two characters in
        // Shift_JIS, either build's locale), a byte that begins none escaped.
        message_case{{"\x1B[2J\xE6\x97\xA5"},
                     "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '\\x1B[2J\xE6\x97\xA5' (see nanoka --help)\n"},
        message_case{{"\x80\xFD"},
                     "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '\\x80\\xFD' (see nanoka --help)\n"},
        message_case{{std::string(100000, 'x')},
                     "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '" + std::string(64, 'x') +
                         "' (cut, 100000 bytes) (see nanoka --help)\n"}),
    [](const testing::TestParamInfo<message_case> &p) { return "case_" + std::to_string(p.index); });

// In a Shift_JIS locale a message shows an argument's characters as they
// are, and a lead and a trail byte that code page 932 has no character for
// as their bytes, the lead byte escaped and an ASCII trail byte as it is, so
// that the message stays text iconv reads: rows 9 to 15 (0x85, 0x86), 0xEB,
// 0xEF, past the last IBM extension (FC4B) and the last hiragana (82F1).
TEST(UsageMessageTest, ShowsAShiftJisPairOfNoCharacterByItsBytes)
{
    const struct {
        std::string argument;
        std::string shown;
    } cases[] = {
        {"\x85\x40", "\\x85@"},
        {"\x86\x9F", "\\x86\\x9F"},
        {"\xEB\x40", "\\xEB@"},
        {"\xEF\x40", "\\xEF@"},
        {"\xFC\x7A", "\\xFCz"},
        {"\xFC\x4C", "\\xFCL"},
        {"\x82\xF2", "\\x82\\xF2"},
        {"\x85\x5C", "\\x85\\x5C"}, // a backslash, escaped as ever
        // The trail byte begins no character: F2 82 would be one.
        {"\x82\xF2\x82\xA0", "\\x82\\xF2\x82\xA0"},
        // Characters: ん, 黑 (FC4B), ① (NEC row 13), 纊 (NEC-selected IBM
        // extension ED40), a code of the user-defined area (F040).
        {"\x82\xF1", "\x82\xF1"},
        {"\xFC\x4B", "\xFC\x4B"},
        {"\x87\x40", "\x87\x40"},
        {"\xED\x40", "\xED\x40"},
        {"\xF0\x40", "\xF0\x40"},
        // A lead byte with no trail byte after it.
        {"\x85", "\\x85"},
        {"\x85\n", "\\x85\\x0A"},
    };
    for (const auto &c : cases) {
        const run_result run = run_nanoka(JST, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, {c.argument},
                                          {"LANG=ja_JP.SJIS"});
        EXPECT_EQ(run.status, 2) << c.shown;
        EXPECT_NE(run.err.find(": '" + c.shown + "' ("), std::string::npos) << c.shown << ": " << run.err;
        EXPECT_FALSE(convert_text(run.err, "CP932", "UTF-8").empty()) << c.shown;
    }
}

// The options as getopt_long reads them, refused in one line each, in
// either language: a beginning of several names, a value given to an
// option that takes none, and a word of --color given apart from it.
TEST(LongOptionMessageTest, NamesTheFault)
{
    const std::string clock = jst_clock({2026, 12, 20}, 10 * 3600);
    struct option_case {
        std::vector<std::string> args;
        std::string english;
        std::string japanese;
    };
    const option_case cases[] = {
        {{"--s"}, "option '--s' is ambiguous; it may be --shuku, --senjitsu or --sun",
         "オプションが一つに決まりません: '--s' (--shuku、--senjitsu、--sun のどれか)"},
        {{"--mo", "2026-12-20"}, "option '--mo' is ambiguous; it may be --month or --moon",
         "オプションが一つに決まりません: '--mo' (--month、--moon のどれか)"},
        {{"--sun=yes"}, "--sun takes no value: '--sun=yes'", "--sun は値を取りません: '--sun=yes'"},
        {{"--color", "always"}, "not a date: 'always'; --color takes its value after '=', as --color=always",
         "日付ではありません: 'always' (--color の値は --color=always のように = の後に)"},
        {{"--color", "Never", "2026-12-20"}, "not a date: 'Never'; --color takes its value after '=', as --color=never",
         "日付ではありません: 'Never' (--color の値は --color=never のように = の後に)"},
    };
    for (const option_case &c : cases) {
        const run_result english = run_nanoka(JST, clock, stdout_to::pipe, c.args, {"LANG=C.UTF-8"});
        EXPECT_EQ(english.status, 2) << c.args[0];
        EXPECT_EQ(english.out, "") << c.args[0];
        EXPECT_EQ(english.err, "nanoka: " + c.english + " (see nanoka --help)\n");
        EXPECT_EQ(run_nanoka(JST, clock, stdout_to::pipe, c.args, {"LANG=ja_JP.UTF-8"}).err,
                  "nanoka: " + c.japanese + " (nanoka --help を参照)\n");
    }
    // What a beginning names runs as the whole name does.
    EXPECT_EQ(run_nanoka(JST, clock, stdout_to::pipe, {"--rek", "--d", "3", "--col=NEVER", "2026-12-20"}).out,
              run_nanoka(JST, clock, stdout_to::pipe, {"--rekichu", "--days", "3", "--color=never", "2026-12-20"}).out);
}

// A clock before year 1 (year 0 is 1 BC, -1 is 2 BC), where the forms have
// no dates: the year in the refusal with four digits at least and its sign,
// as ISO 8601 writes it; 0000 a leap year, as every fourth century's first.
// The forms' messages are in UTF-8 in either language.
TEST(UsageMessageTest, AYearBeforeOneWithItsSign)
{
    struct early_case {
        std::vector<std::string> args;
        civil_date today;
        std::string english;
        std::string japanese;
    };
    const early_case cases[] = {
        {{"--format=csv"}, {-1, 6, 15},
         "nanoka: 7 days from -0001-06-15 start before 0001-01-01 (see nanoka --help)\n",
         "nanoka: -0001-06-15 から 7 日は 0001-01-01 より前から始まります (nanoka --help を参照)\n"},
        {{"--format=json", "-m"}, {0, 2, 10},
         "nanoka: 29 days from 0000-02-01 start before 0001-01-01 (see nanoka --help)\n",
         "nanoka: 0000-02-01 から 29 日は 0001-01-01 より前から始まります (nanoka --help を参照)\n"},
        {{"--format=ics", "-y"}, {-12345, 3, 1},
         "nanoka: 365 days from -12345-01-01 start before 0001-01-01 (see nanoka --help)\n",
         "nanoka: -12345-01-01 から 365 日は 0001-01-01 より前から始まります (nanoka --help を参照)\n"},
    };
    for (const early_case &c : cases) {
        const std::string clock = std::to_string(utc(c.today, 1, 0));
        if (!clock_fits(clock))
            GTEST_SKIP() << "time_t cannot hold " << clock;
        const std::pair<std::string, std::string> languages[] = {{"LANG=C.UTF-8", c.english},
                                                                 {"LANG=ja_JP.UTF-8", c.japanese}};
        for (const auto &language : languages) {
            const run_result run = run_nanoka("UTC0", clock, stdout_to::pipe, c.args, {language.first});
            EXPECT_EQ(run.status, 2) << c.args[0];
            EXPECT_EQ(run.out, "") << c.args[0];
            EXPECT_EQ(run.err, language.second);
        }
    }
}

// "--" ends the options: the date after it is read as a date.
TEST(EndOfOptionsTest, LeavesTheDate)
{
    const std::string clock = jst_clock({2026, 12, 20}, 10 * 3600);
    const run_result plain = run_nanoka(JST, clock, stdout_to::pipe, {"2019-04-07"});
    const run_result ended = run_nanoka(JST, clock, stdout_to::pipe, {"--", "2019-04-07"});
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(ended.err, "");
    EXPECT_EQ(ended.out, plain.out);
    EXPECT_EQ(split_lines(to_utf8(ended.out)), expected_week({2019, 4, 7}));
}

struct date_case {
    const char *tz;
    civil_date date;
};

class DateArgumentTest : public testing::TestWithParam<date_case> {};

// "2026-12-20" or "2026/12/20".
std::string date_argument(civil_date date, char separator)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%c%02d%c%02d", date.year, separator, date.month, separator, date.day);
    return text;
}

// A date on the command line lists the week from it, in either form, as the
// clock would on that day (whatever the clock says now), also across the
// clock changes of daylight saving; by the calendar where time_t cannot
// hold the day (a 32-bit time_t before 1902 or after 2037).
TEST_P(DateArgumentTest, ListsTheWeekTheClockWouldGive)
{
    const date_case &c = GetParam();
    for (const std::string &argument : {date_argument(c.date, '-'), date_argument(c.date, '/')}) {
        const run_result run = run_nanoka(c.tz, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, {argument});
        EXPECT_EQ(run.status, 0) << argument;
        EXPECT_EQ(run.err, "") << argument;
        EXPECT_EQ(split_lines(to_utf8(run.out)), expected_week(c.date)) << c.tz << " " << argument;
    }
}

TEST(DateArgumentTest, EqualsTheClockOfThatDay)
{
    for (const civil_date date : {civil_date{1990, 6, 20}, civil_date{2033, 12, 19}, civil_date{2019, 4, 28}}) {
        const run_result by_clock = run_nanoka(JST, jst_clock(date, 23 * 3600 + 59 * 60));
        const run_result by_date =
            run_nanoka(JST, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, {date_argument(date, '-')});
        EXPECT_EQ(by_date.out, by_clock.out) << date_name(date);
        EXPECT_EQ(by_date.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateArgumentTest,
    testing::Values(date_case{JST, {2026, 12, 20}}, date_case{JST, {1, 1, 1}}, date_case{JST, {9999, 12, 31}},
                    date_case{JST, {1872, 12, 29}}, date_case{JST, {2024, 2, 29}},
                    date_case{US_EASTERN, {2021, 3, 13}}, date_case{US_EASTERN, {2021, 11, 6}},
                    date_case{AU_EASTERN, {2021, 10, 2}}, date_case{"<+14>-14", {2020, 12, 27}},
                    date_case{"<-12>12", {1990, 6, 20}}),
    [](const testing::TestParamInfo<date_case> &p) { return test_name(p.param.tz) + "_" + date_name(p.param.date); });

TEST(HelpAndVersionTest, PrintOnStandardOutputAndExitZero)
{
    const run_result help = run_nanoka(JST, "", stdout_to::pipe, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: nanoka [OPTION]... [DATE]\n", 0), 0u) << help.out;
    for (const char *word : {"YYYY-MM-DD", "YYYY/MM/DD", "-h, --help", "-V, --version", "--  "})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    // The short options, and --help wherever it stands, give the same.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"-h"}, {"--help", "2025-01-01"},
                                                 {"2025-01-01", "--help"}, {"2025-99-99", "-h"}}) {
        const run_result again = run_nanoka(JST, "", stdout_to::pipe, args);
        EXPECT_EQ(again.status, 0) << args[0];
        EXPECT_EQ(again.out, help.out) << args[0];
    }
    EXPECT_EQ(run_nanoka(JST, "", stdout_to::pipe, {"-V"}).out, run_nanoka(JST, "", stdout_to::pipe, {"--version"}).out);

    const run_result version = run_nanoka(JST, "", stdout_to::pipe, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    const std::vector<std::string> lines = split_lines(version.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("nanoka ") + NANOKA_PROGRAM_VERSION);
    for (const char *words : {"almanac edition", "1873 to 2100", OUTPUT_ENCODING == std::string("UTF-8") ? "UTF-8" : "Shift_JIS"})
        EXPECT_NE(version.out.find(words), std::string::npos) << words;
}

TEST(HelpAndVersionTest, ReportAWriteError)
{
    for (const char *option : {"--help", "--version"}) {
        const run_result run = run_nanoka(JST, "", stdout_to::full_device, {option});
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, failure_message("write error", ENOSPC)) << option;
    }
}

// The encoding and the language from the locale's variables, and
// --encoding, end to end.

std::string utf8_to_sjis(const std::string &text)
{
    return convert_text(text, "UTF-8", "CP932");
}

struct locale_case {
    std::vector<std::string> env;  // the locale's variables, as set
    std::vector<std::string> args; // before the date
    bool shift_jis;                // whether the week comes in Shift_JIS
};

class LocaleEncodingTest : public testing::TestWithParam<locale_case> {};

// A week whose lines hold a new moon, a solar term and a holiday, in the
// encoding the locale or --encoding names, byte for byte.
TEST_P(LocaleEncodingTest, WritesTheEncodingTheLocaleNames)
{
    const locale_case &c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("2026-03-16");
    std::string week;
    for (const std::string &line : expected_week({2026, 3, 16}))
        week += line + "\n";
    std::vector<std::string> env = c.env;
    // A variable of no locale, so that the run never takes the build's default.
    env.push_back("NANOKA_TEST_LOCALE_GIVEN=1");
    const run_result run = run_nanoka(JST, jst_clock({2026, 12, 20}, 10 * 3600), stdout_to::pipe, args, env);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.shift_jis ? utf8_to_sjis(week) : week);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleEncodingTest,
    testing::Values(locale_case{{}, {}, false}, locale_case{{"LANG=C"}, {}, false},
                    locale_case{{"LANG=C.UTF-8"}, {}, false}, locale_case{{"LANG=ja_JP.UTF-8"}, {}, false},
                    locale_case{{"LANG=ja_JP.SJIS"}, {}, true}, locale_case{{"LANG=ja_JP.eucJP"}, {}, false},
                    locale_case{{"LANG=ja_JP.Shift_JIS"}, {}, true}, locale_case{{"LANG=ja_JP.cp932"}, {}, true},
                    locale_case{{"LANG=ja_JP.Windows-31J"}, {}, true},
                    locale_case{{"LC_CTYPE=ja_JP.sjis@cjknarrow"}, {}, true},
                    locale_case{{"LANG=ja_JP.SJIS2004"}, {}, false}, locale_case{{"LANG=SJIS"}, {}, false},
                    // LC_ALL over LC_CTYPE over LANG; an empty one does not count.
                    locale_case{{"LC_ALL=ja_JP.UTF-8", "LANG=ja_JP.SJIS"}, {}, false},
                    locale_case{{"LC_ALL=C", "LC_CTYPE=ja_JP.SJIS"}, {}, false},
                    locale_case{{"LC_CTYPE=ja_JP.SJIS", "LANG=C.UTF-8"}, {}, true},
                    locale_case{{"LC_ALL=", "LC_CTYPE=", "LANG=ja_JP.SJIS"}, {}, true},
                    locale_case{{"LC_MESSAGES=ja_JP.SJIS"}, {}, false},
                    // --encoding over any locale.
                    locale_case{{"LANG=ja_JP.SJIS"}, {"--encoding=utf-8"}, false},
                    locale_case{{"LC_ALL=C.UTF-8"}, {"--encoding=shift_jis"}, true},
                    locale_case{{}, {"--encoding", "shift_jis"}, true}),
    [](const testing::TestParamInfo<locale_case> &p) { return "case_" + std::to_string(p.index); });

struct message_language_case {
    const char *what;
    std::vector<std::string> args;
    std::string clock;
    stdout_to where;
    int status;
    std::string english;
    std::string japanese; // in UTF-8
};

class MessageLanguageTest : public testing::TestWithParam<message_language_case> {};

// Each message in English and in Japanese (in UTF-8 and in Shift_JIS), as
// LANG says, with its exit status.
TEST_P(MessageLanguageTest, SpeaksTheLanguageOfTheLocale)
{
    const message_language_case &c = GetParam();
    if (!clock_fits(c.clock))
        GTEST_SKIP() << "time_t cannot hold " << c.clock;
    const std::vector<std::pair<std::string, std::string>> runs = {
        {"LANG=C.UTF-8", c.english},
        {"LANG=en_US.UTF-8", c.english},
        {"LANG=ja_JP.UTF-8", c.japanese},
        {"LANG=ja_JP.SJIS", utf8_to_sjis(c.japanese)},
    };
    for (const auto &r : runs) {
        const run_result run = run_nanoka("UTC0", c.clock, c.where, c.args, {r.first});
        EXPECT_EQ(run.status, c.status) << c.what << ", " << r.first;
        EXPECT_EQ(run.err, r.second) << c.what << ", " << r.first;
        EXPECT_EQ(run.out, "") << c.what << ", " << r.first;
    }
}

const std::string SOME_CLOCK = std::to_string(utc({2026, 12, 20}, 1, 0));
const std::string LONG_ARGUMENT(100, 'x');

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageLanguageTest,
    testing::Values(
        message_language_case{"one view", {"-n", "3", "-m"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: one view at most (-n, -m, -3, -y); not also '-m' (see nanoka --help)\n",
                              "nanoka: 表示は一つだけです (-n, -m, -3, -y): '-m' は重ねられません (nanoka --help を参照)\n"},
        message_language_case{"days out of range", {"-n", "0"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: the number of days must be from 1 to 3652059: '0' (see nanoka --help)\n",
                              "nanoka: 日数は 1 から 3652059 までです: '0' (nanoka --help を参照)\n"},
        message_language_case{"color", {"--color=pink"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: --color takes auto, always or never, not 'pink' (see nanoka --help)\n",
                              "nanoka: --color に指定できるのは auto, always, never です: 'pink' (nanoka --help を参照)\n"},
        message_language_case{"format", {"--format=xml"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: --format takes text, csv, json, jsonl, ics or html, not 'xml' (see nanoka --help)\n",
                              "nanoka: --format に指定できるのは text, csv, json, jsonl, ics, html です: 'xml' (nanoka --help を参照)\n"},
        message_language_case{"encoding", {"--encoding=euc-jp"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: --encoding takes utf-8 or shift_jis, not 'euc-jp' (see nanoka --help)\n",
                              "nanoka: --encoding に指定できるのは utf-8, shift_jis です: 'euc-jp' (nanoka --help を参照)\n"},
        message_language_case{"unknown option", {"--bogus"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: unknown option '--bogus' (see nanoka --help)\n",
                              "nanoka: 知らないオプションです: '--bogus' (nanoka --help を参照)\n"},
        message_language_case{"extra operand", {"2025-01-01", "2025-01-02"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: one date at most; extra operand '2025-01-02' (see nanoka --help)\n",
                              "nanoka: 日付は一つだけです。余分な引数: '2025-01-02' (nanoka --help を参照)\n"},
        message_language_case{"value needed", {"--format"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: a value is needed after '--format' (see nanoka --help)\n",
                              "nanoka: '--format' の後に値が必要です (nanoka --help を参照)\n"},
        message_language_case{"days needed", {"-n"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: a number of days is needed after '-n' (see nanoka --help)\n",
                              "nanoka: '-n' の後に日数が必要です (nanoka --help を参照)\n"},
        message_language_case{"not a year", {"-y", "20x6"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: not a year or a date, give YYYY, an era year such as R8, or a date: '20x6' (see nanoka --help)\n",
                              "nanoka: 年でも日付でもありません。YYYY、令和8年、R8 か日付で指定してください: '20x6' "
                              "(nanoka --help を参照)\n"},
        message_language_case{"not a month", {"-m", "2026-001"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: not a month or a date, give YYYY-MM, an era month such as R8.12, or a date: '2026-001' (see nanoka --help)\n",
                              "nanoka: 月でも日付でもありません。YYYY-MM、令和8年12月、R8.12 か日付で指定してください: '2026-001' "
                              "(nanoka --help を参照)\n"},
        message_language_case{"not a date, cut", {LONG_ARGUMENT}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: '" + std::string(64, 'x') +
                                  "' (cut, 100 bytes) (see nanoka --help)\n",
                              "nanoka: 日付ではありません。YYYY-MM-DD、令和8年12月20日、R8.12.20、旧YYYY-MM-DD のいずれかで指定してください: '" +
                                  std::string(64, 'x') + "' (100 バイトのうち先頭のみ) (nanoka --help を参照)\n"},
        message_language_case{"year 0", {"0000-01-01"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: the year must be from 0001 to 9999: '0000-01-01' (see nanoka --help)\n",
                              "nanoka: 年は 0001 から 9999 までです: '0000-01-01' (nanoka --help を参照)\n"},
        message_language_case{"no such day", {"2025-02-30"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: no such day: '2025-02-30' (its month has 28 days) (see nanoka --help)\n",
                              "nanoka: その日はありません: '2025-02-30' (その月は 28 日まで) (nanoka --help を参照)\n"},
        message_language_case{"ics-daily without ics", {"--ics-daily"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: --ics-daily needs --format=ics (see nanoka --help)\n",
                              "nanoka: --ics-daily は --format=ics と使います (nanoka --help を参照)\n"},
        message_language_case{"days past 9999", {"-n", "5", "9999-12-30"}, SOME_CLOCK, stdout_to::pipe, 2,
                              "nanoka: 5 days from 9999-12-30 run past 9999-12-31 (see nanoka --help)\n",
                              "nanoka: 9999-12-30 から 5 日では 9999-12-31 を越えます (nanoka --help を参照)\n"},
        message_language_case{"clock that fails", {}, "fail", stdout_to::pipe, 1,
                              failure_message("cannot read the clock", ENOSYS),
                              "nanoka: 時計を読めません: 機能が実装されていません\n"},
        // A word of today's needs the clock, and fails with it as no date does.
        message_language_case{"today's word, clock that fails", {"tomorrow"}, "fail", stdout_to::pipe, 1,
                              failure_message("cannot read the clock", ENOSYS),
                              "nanoka: 時計を読めません: 機能が実装されていません\n"},
        message_language_case{"yesterday of 0001-01-01", {"yesterday"}, std::to_string(utc({1, 1, 1}, 10, 0)),
                              stdout_to::pipe, 2,
                              "nanoka: the year must be from 0001 to 9999: 'yesterday' (see nanoka --help)\n",
                              "nanoka: 年は 0001 から 9999 までです: 'yesterday' (nanoka --help を参照)\n"},
        message_language_case{"clock beyond any local time", {}, "100000000000000000", stdout_to::pipe, 1,
                              failure_message("cannot convert the clock to local time", EOVERFLOW),
                              "nanoka: 時計の時刻を地方時に変換できません: 値が大きすぎます\n"},
        message_language_case{"full device", {}, SOME_CLOCK, stdout_to::full_device, 1,
                              failure_message("write error", ENOSPC),
                              "nanoka: 書き込みエラー: デバイスに空き領域がありません\n"},
        message_language_case{"closed standard output", {"--version"}, SOME_CLOCK, stdout_to::closed, 1,
                              failure_message("write error", EBADF),
                              "nanoka: 書き込みエラー: ファイル記述子が正しくありません\n"}),
    [](const testing::TestParamInfo<message_language_case> &p) { return test_name(p.param.what); });

// LC_ALL, then LC_MESSAGES, then LANG: the first set and not empty gives
// the language; LC_CTYPE does not.
TEST(MessageLanguageTest, FollowsTheVariablesInTheirOrder)
{
    const std::string japanese = "nanoka: 知らないオプションです: '-x' (nanoka --help を参照)\n";
    const std::string english = "nanoka: unknown option '-x' (see nanoka --help)\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"LC_MESSAGES=ja_JP.UTF-8", "LANG=C"}, japanese},
        {{"LC_ALL=C.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, english},
        {{"LC_ALL=ja_JP.UTF-8", "LANG=C"}, japanese},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"}, japanese},
        {{"LC_MESSAGES=C", "LANG=ja_JP.UTF-8"}, english},
        {{"LC_CTYPE=ja_JP.UTF-8"}, english},
        {{"LANG=ja"}, japanese},
        {{"LANG=en_JP.UTF-8"}, english},
        {{"NANOKA_TEST_LOCALE_GIVEN=1"}, english},
    };
    for (const auto &c : cases) {
        const run_result run = run_nanoka(JST, SOME_CLOCK, stdout_to::pipe, {"-x"}, c.first);
        EXPECT_EQ(run.status, 2) << c.first[0];
        EXPECT_EQ(run.err, c.second) << c.first[0];
    }
}

// An --encoding read before the fault is the messages' encoding too; one
// after it was never read.
TEST(MessageLanguageTest, TakesAnEncodingGivenBeforeTheFault)
{
    const std::string message = "nanoka: 知らないオプションです: '-x' (nanoka --help を参照)\n";
    const std::vector<std::string> utf8 = {"LANG=ja_JP.UTF-8"};
    EXPECT_EQ(run_nanoka(JST, SOME_CLOCK, stdout_to::pipe, {"--encoding=shift_jis", "-x"}, utf8).err,
              utf8_to_sjis(message));
    EXPECT_EQ(run_nanoka(JST, SOME_CLOCK, stdout_to::pipe, {"-x", "--encoding=shift_jis"}, utf8).err, message);
    EXPECT_EQ(run_nanoka(JST, SOME_CLOCK, stdout_to::pipe, {"--encoding=utf-8", "-x"}, {"LANG=ja_JP.SJIS"}).err,
              message);
    // After the command line: the refusal is in the encoding asked for.
    EXPECT_EQ(run_nanoka(JST, SOME_CLOCK, stdout_to::pipe, {"--encoding=shift_jis", "-n", "2", "9999-12-31"}, utf8).err,
              utf8_to_sjis("nanoka: 9999-12-31 から 2 日では 9999-12-31 を越えます (nanoka --help を参照)\n"));
}

// Needs a UTF-8 line. Returns the columns a terminal gives it: two for a
// character East Asian Width calls Wide, Fullwidth or Ambiguous (as a
// Japanese terminal draws them, … among them), one for any other.
std::size_t display_columns(const std::string &line)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n += length == 1 ? 1 : 2;
        i += length;
    }
    return n;
}

// --help fits 80 columns in both languages.
TEST(HelpAndVersionTest, FitsEightyColumns)
{
    for (const char *lang : {"LANG=C.UTF-8", "LANG=ja_JP.UTF-8"}) {
        const run_result help = run_nanoka(JST, "", stdout_to::pipe, {"--help"}, {lang});
        ASSERT_EQ(help.status, 0);
        for (const std::string &line : split_lines(help.out))
            EXPECT_LE(display_columns(line), 80u) << lang << ": " << line;
    }
}

// --help and --version in Japanese, in the output's encoding; the version
// names the encoding it writes.
TEST(MessageLanguageTest, HelpAndVersionInJapanese)
{
    const run_result help = run_nanoka(JST, "", stdout_to::pipe, {"--help"}, {"LANG=ja_JP.UTF-8"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("使い方: nanoka [オプション]... [日付]\n", 0), 0u) << help.out;
    for (const char *words : {"現地の日付: YYYY-MM-DD、YYYY/MM/DD", "令和8年12月20日", "旧暦2033年閏11月1日", "今日",
                              "-n, --days=N", "--find=語,...", "--rekichu", "--encoding=E", "-h, --help",
                              "-V, --version", "--  "})
        EXPECT_NE(help.out.find(words), std::string::npos) << words;
    const run_result sjis_help = run_nanoka(JST, "", stdout_to::pipe, {"--help"}, {"LANG=ja_JP.SJIS"});
    EXPECT_EQ(sjis_help.out, utf8_to_sjis(help.out));
    const run_result english = run_nanoka(JST, "", stdout_to::pipe, {"--help"}, {"LANG=C.UTF-8"});
    EXPECT_NE(english.out.find("  --encoding=E    write E, utf-8 or shift_jis (also SJIS, CP932, UTF8 ...; by\n"
                               "                  default as the locale says)\n"),
              std::string::npos) << english.out;

    const run_result version = run_nanoka(JST, "", stdout_to::pipe, {"--version"}, {"LANG=ja_JP.UTF-8"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(split_lines(version.out),
              (std::vector<std::string>{std::string("nanoka ") + NANOKA_PROGRAM_VERSION, "暦注版: 国民の祝日、二十四節気、雑節、真の月の満ち欠け",
                                        "選ぶ日: 暦注 (干支・十二直・二十八宿・選日)、日の検索、和暦と旧暦の日付",
                                        "旧暦: 1873 年から 2100 年まで、太陽と月の運行から計算",
                                        "祝日: 2100 年まで法律による。春分の日・秋分の日は 2027 年まで公表済み (官報 "
                                        "2026-02-02, 令和9年暦要項)、その後は計算 (予定)",
                                        "出力: UTF-8"}));
    const run_result sjis = run_nanoka(JST, "", stdout_to::pipe, {"--version"}, {"LC_ALL=ja_JP.SJIS"});
    EXPECT_EQ(sjis.out.substr(sjis.out.rfind(utf8_to_sjis("出力: "))), utf8_to_sjis("出力: ") + "Shift_JIS (code page 932)\n");
    const run_result chosen = run_nanoka(JST, "", stdout_to::pipe, {"--encoding=shift_jis", "--version"}, {"LANG=C"});
    EXPECT_EQ(split_lines(chosen.out).back(), "output: Shift_JIS (code page 932)");
}

} // namespace
