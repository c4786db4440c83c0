// The almanac edition's command line, read into its struct of choices.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "options.h"

namespace {

// Parses `args` (without the program's name). Returns whether they were
// accepted, and the choices in `chosen`, which point into the arguments as
// into main's: those are kept to the end of the tests, as main's are.
bool parse(std::vector<std::string> args, options &chosen)
{
    static std::deque<std::vector<std::string>> kept;
    kept.push_back(std::move(args));
    std::vector<char *> argv;
    static std::string program = "nanoka";
    argv.push_back(&program[0]);
    for (std::string &arg : kept.back())
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    chosen = options{};
    command_fault fault;
    return parse_options(static_cast<int>(argv.size() - 1), argv.data(), text_encoding::utf8, chosen,
                         fault);
}

// What a refusal gives: the fault, and the text of the argument it is
// about, copied while the arguments last.
struct refusal : command_fault {
    std::string about;
};

// Parses `args` that it refuses. Returns the fault.
refusal refused(std::vector<std::string> args)
{
    std::vector<char *> argv;
    std::string program = "nanoka";
    argv.push_back(&program[0]);
    for (std::string &arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    options chosen;
    refusal fault;
    EXPECT_FALSE(parse_options(static_cast<int>(argv.size() - 1), argv.data(), text_encoding::utf8, chosen,
                               fault))
        << args[0];
    if (fault.argument != nullptr)
        fault.about.assign(fault.argument, fault.argument_length);
    fault.argument = nullptr;
    return fault;
}

struct accepted_case {
    std::vector<std::string> args;
    view_kind view;
    int days;
    nanoka_date date; // {0, 0, 0} when none is given
};

class AcceptedTest : public testing::TestWithParam<accepted_case> {};

TEST_P(AcceptedTest, ReadsTheView)
{
    const accepted_case &c = GetParam();
    options chosen;
    ASSERT_TRUE(parse(c.args, chosen)) << c.args[0];
    EXPECT_EQ(chosen.view, c.view);
    EXPECT_EQ(chosen.days, c.days);
    EXPECT_EQ(chosen.date_given, c.date.year != 0);
    if (c.date.year != 0) {
        EXPECT_EQ(chosen.date, c.date);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedTest,
    testing::Values(
        accepted_case{{"2026-12-20"}, view_kind::week, 7, {2026, 12, 20}},
        accepted_case{{"-n", "30"}, view_kind::days, 30, {0, 0, 0}},
        accepted_case{{"-n30", "2026/12/20"}, view_kind::days, 30, {2026, 12, 20}},
        accepted_case{{"--days=3652059", "0001-01-01"}, view_kind::days, 3652059, {1, 1, 1}},
        accepted_case{{"--days", "2", "--", "2026-12-20"}, view_kind::days, 2, {2026, 12, 20}},
        accepted_case{{"-m", "2026-12"}, view_kind::month, 7, {2026, 12, 1}},
        accepted_case{{"--month", "1989/01"}, view_kind::month, 7, {1989, 1, 1}},
        accepted_case{{"-3", "2019-05-01"}, view_kind::three_months, 7, {2019, 5, 1}},
        accepted_case{{"2026", "-y"}, view_kind::year, 7, {2026, 1, 1}},
        accepted_case{{"--year", "2026-12-20"}, view_kind::year, 7, {2026, 12, 20}},
        // The same view twice is one view.
        accepted_case{{"-m", "--month"}, view_kind::month, 7, {0, 0, 0}},
        // With no view asked for, a year alone is the year's view and a month
        // alone the month's; a search looks through them.
        accepted_case{{"2027"}, view_kind::year, 7, {2027, 1, 1}},
        accepted_case{{"R9"}, view_kind::year, 7, {2027, 1, 1}},
        accepted_case{{"2027年"}, view_kind::year, 7, {2027, 1, 1}},
        accepted_case{{"2027-01"}, view_kind::month, 7, {2027, 1, 1}},
        accepted_case{{"2027年1月"}, view_kind::month, 7, {2027, 1, 1}},
        accepted_case{{"令和9年1月"}, view_kind::month, 7, {2027, 1, 1}},
        accepted_case{{"--format=csv", "2027/1"}, view_kind::month, 7, {2027, 1, 1}},
        accepted_case{{"--find=大安", "2027"}, view_kind::year, 7, {2027, 1, 1}},
        accepted_case{{"-3", "2027-01"}, view_kind::three_months, 7, {2027, 1, 1}},
        accepted_case{{"2027-01-03"}, view_kind::week, 7, {2027, 1, 3}}),
    [](const testing::TestParamInfo<accepted_case> &p) { return "case_" + std::to_string(p.index); });

TEST(OptionsTest, ReadsTheFormsAndEncodings)
{
    options chosen;
    ASSERT_TRUE(parse({"--format=csv", "--encoding", "shift_jis", "--color=never", "--kanshi", "--ics-daily"}, chosen));
    EXPECT_EQ(chosen.form, output_form::csv);
    EXPECT_EQ(chosen.encoding, encoding_choice::shift_jis);
    EXPECT_EQ(chosen.color, color_mode::never);
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_KANSHI));
    EXPECT_TRUE(chosen.ics_daily);
    // --color alone means always, as ls reads it; the defaults otherwise.
    ASSERT_TRUE(parse({"--color"}, chosen));
    EXPECT_EQ(chosen.color, color_mode::always);
    ASSERT_TRUE(parse({}, chosen));
    EXPECT_EQ(chosen.color, color_mode::automatic);
    EXPECT_EQ(chosen.form, output_form::text);
    EXPECT_EQ(chosen.encoding, encoding_choice::from_locale);
    EXPECT_EQ(chosen.shown, USUAL_KINDS);
    // Each option of the 暦注 shows its kind; --rekichu all five.
    ASSERT_TRUE(parse({"--choku", "--shuku"}, chosen));
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_CHOKU) | NANOKA_KIND_BIT(NANOKA_KIND_SHUKU));
    ASSERT_TRUE(parse({"--senjitsu"}, chosen));
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_SENJITSU));
    ASSERT_TRUE(parse({"--kou"}, chosen));
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_KOU));
    ASSERT_TRUE(parse({"--ko"}, chosen));
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_KOU));
    ASSERT_TRUE(parse({"--rekichu"}, chosen));
    EXPECT_EQ(chosen.shown, (1u << NANOKA_KIND_COUNT) - 1);
}

// The date operand in every form, and --old; each the Gregorian day it means.
TEST(OptionsTest, ReadsDatesOfEveryCalendar)
{
    struct date_case {
        std::vector<std::string> args;
        nanoka_date date;
    };
    const date_case cases[] = {
        {{"令和8年12月20日"}, {2026, 12, 20}},
        {{"R8.12.20"}, {2026, 12, 20}},
        {{"-m", "令和8年12月"}, {2026, 12, 1}},
        {{"-y", "令和元年"}, {2019, 1, 1}},
        {{"旧2026-01-01"}, {2026, 2, 17}},
        {{"--old", "2026-01-01"}, {2026, 2, 17}},
        {{"--old=2033-L11-01", "-n", "1"}, {2033, 12, 22}},
        {{"-n", "1", "2027年1月3日"}, {2027, 1, 3}},
        {{"20270103"}, {2027, 1, 3}},
        {{"-m", "２０２７－０１－０３"}, {2027, 1, 3}},
        {{"-y", "Ｒ9.1.3"}, {2027, 1, 3}},
        {{"旧暦2025年閏6月1日"}, {2025, 7, 25}},
        {{"明治45年7月30日"}, {1912, 7, 30}},
        {{"T15.12.25"}, {1926, 12, 25}},
    };
    for (const date_case &c : cases) {
        options chosen;
        ASSERT_TRUE(parse(c.args, chosen)) << c.args[0];
        EXPECT_TRUE(chosen.date_given) << c.args[0];
        EXPECT_EQ(chosen.date, c.date) << c.args[0];
    }
}

// Needs a refusal. Returns the library's status where the library's
// reader found the fault, else NANOKA_OK.
nanoka_status library_status(const refusal &r)
{
    return r.id == MESSAGE_COUNT ? r.library.status : NANOKA_OK;
}

// What is refused names its fault: one status for each, whatever the view
// (the year's range for year 0 in every form), with the facts its message
// tells; an unknown word of --find alone, not the whole option.
TEST(OptionsTest, NamesEachFault)
{
    EXPECT_EQ(library_status(refused({"-y", "0000"})), NANOKA_YEAR_RANGE);
    EXPECT_EQ(library_status(refused({"-m", "0000-01"})), NANOKA_YEAR_RANGE);
    EXPECT_EQ(library_status(refused({"0000-01-01"})), NANOKA_YEAR_RANGE);
    EXPECT_EQ(library_status(refused({"-m", "2026-13"})), NANOKA_NO_SUCH_MONTH);
    // A view asked for keeps its refusals of a year or a month alone.
    EXPECT_EQ(library_status(refused({"-m", "2027"})), NANOKA_YEAR_NOT_TAKEN);
    EXPECT_EQ(library_status(refused({"-n", "3", "2027-01"})), NANOKA_MONTH_NOT_TAKEN);
    EXPECT_EQ(library_status(refused({"-y", "2027-01"})), NANOKA_MONTH_NOT_TAKEN);
    const refusal day = refused({"2026-02-30"});
    EXPECT_EQ(library_status(day), NANOKA_NO_SUCH_DAY);
    EXPECT_EQ(day.library.month_days, 28);
    EXPECT_EQ(day.about, "2026-02-30");
    const refusal era = refused({"昭和64年1月8日"});
    EXPECT_EQ(library_status(era), NANOKA_OUTSIDE_ERA);
    EXPECT_EQ(era.library.era, NANOKA_SHOWA);
    EXPECT_EQ(era.library.era_first, (nanoka_date{1926, 12, 25}));
    EXPECT_EQ(era.library.era_last, (nanoka_date{1989, 1, 7}));
    EXPECT_EQ(era.library.era_open, 0);
    // 明治 and 大正 run through the day the next era began.
    const refusal meiji = refused({"明治45年7月31日"});
    EXPECT_EQ(library_status(meiji), NANOKA_OUTSIDE_ERA);
    EXPECT_EQ(meiji.library.era, NANOKA_MEIJI);
    EXPECT_EQ(meiji.library.era_first, (nanoka_date{1873, 1, 1}));
    EXPECT_EQ(meiji.library.era_last, (nanoka_date{1912, 7, 30}));
    const refusal taisho = refused({"T15.12.26"});
    EXPECT_EQ(taisho.library.era, NANOKA_TAISHO);
    EXPECT_EQ(taisho.library.era_first, (nanoka_date{1912, 7, 30}));
    EXPECT_EQ(taisho.library.era_last, (nanoka_date{1926, 12, 25}));
    const refusal reiwa = refused({"令和0年1月1日"});
    EXPECT_EQ(library_status(reiwa), NANOKA_OUTSIDE_ERA);
    EXPECT_EQ(reiwa.library.era_open, 1);
    EXPECT_EQ(library_status(refused({"旧2026-07-30"})), NANOKA_OLD_NO_SUCH_DAY);
    EXPECT_EQ(library_status(refused({"--old", "2026-13-01"})), NANOKA_NO_SUCH_MONTH);
    EXPECT_EQ(library_status(refused({"--old", "2026-x"})), NANOKA_NOT_AN_OLD_DATE);
    EXPECT_EQ(refused({"--old", "2026-01-01", "2026-01-02"}).id, MESSAGE_EXTRA_OPERAND);
    // An unknown word with the names near it, and one near none.
    const refusal word = refused({"--find=大安,大按"});
    EXPECT_EQ(library_status(word), NANOKA_UNKNOWN_WORD);
    EXPECT_EQ(word.about, "大按");
    ASSERT_EQ(word.library.suggestion_count, 3);
    EXPECT_STREQ(word.library.suggestions[0], "大安");
    const refusal far = refused({"--find=大安,xyzzy"});
    EXPECT_EQ(library_status(far), NANOKA_UNKNOWN_WORD);
    EXPECT_EQ(far.about, "xyzzy");
    EXPECT_EQ(far.library.suggestion_count, 0);
}

// A word of today's is a date once the caller gives today: the parse keeps
// the word and the view, date_from_today makes it the day it names.
TEST(OptionsTest, TodaysWordsWaitForTheClock)
{
    struct today_case {
        std::vector<std::string> args;
        view_kind view;
        nanoka_date today;
        nanoka_date date;
    };
    const today_case cases[] = {
        {{"今日"}, view_kind::week, {2026, 12, 20}, {2026, 12, 20}},
        {{"-m", "明日"}, view_kind::month, {2026, 12, 31}, {2027, 1, 1}},
        {{"-y", "yesterday"}, view_kind::year, {2025, 1, 1}, {2024, 12, 31}},
        {{"--find=大安", "Today"}, view_kind::week, {2027, 1, 3}, {2027, 1, 3}},
    };
    for (const today_case &c : cases) {
        options chosen;
        ASSERT_TRUE(parse(c.args, chosen)) << c.args.back();
        EXPECT_FALSE(chosen.date_given) << c.args.back();
        ASSERT_NE(chosen.today_word, nullptr) << c.args.back();
        EXPECT_EQ(chosen.view, c.view) << c.args.back();
        command_fault fault;
        ASSERT_TRUE(date_from_today(chosen, c.today, fault)) << c.args.back();
        EXPECT_TRUE(chosen.date_given);
        EXPECT_EQ(chosen.date, c.date) << c.args.back();
    }
    // The day before 0001-01-01 is outside the years read, named by the word.
    options chosen;
    ASSERT_TRUE(parse({"yesterday"}, chosen));
    command_fault fault;
    EXPECT_FALSE(date_from_today(chosen, {1, 1, 1}, fault));
    EXPECT_EQ(fault.id, MESSAGE_COUNT);
    EXPECT_EQ(fault.library.status, NANOKA_YEAR_RANGE);
    EXPECT_STREQ(fault.argument, "yesterday");
    EXPECT_FALSE(chosen.date_given);
}

TEST(OptionsTest, RefusesWhatItCannotRead)
{
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"-n", "0"},                 {"-n", "3652060"},       {"-n", "x"},
             {"-n"},                      {"--days"},              {"--days=-1"},
             {"-m", "-y"},                {"-n", "3", "-m"},       {"-n", "3", "2026-12"},
             {"-y", "2026-12"},           {"-m", "2026"},          {"-m", "2026-13"},
             {"--format=xml"},            {"--encoding=latin1"},   {"--color=sometimes"},
             {"--kanshi=yes"},            {"--mo"},                {"-my"},
             {"-q"},                      {"--", "--help"},        {"--find"},
             {"--find="},                 {"--find=大安,"},        {"--rekichu=1"},
             {"202701"},                  {"-n", "3", "2027"},     {"--old", "today"},
             {"-y", "2027年1月"},         {"-m", "令和9年"},       {"明治45年7月31日"}}) {
        options chosen;
        EXPECT_FALSE(parse(args, chosen)) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

// A long option is its name or any beginning of it no other name shares,
// its value after '=' or in the next argument as for the whole name.
TEST(LongOptionTest, TakesABeginningNoOtherNameShares)
{
    options chosen;
    ASSERT_TRUE(parse({"--rek"}, chosen));
    EXPECT_EQ(chosen.shown, (1u << NANOKA_KIND_COUNT) - 1);
    ASSERT_TRUE(parse({"--d", "3"}, chosen));
    EXPECT_EQ(chosen.view, view_kind::days);
    EXPECT_EQ(chosen.days, 3);
    ASSERT_FALSE(parse({"--d=3", "--mont"}, chosen)) << "two views";
    ASSERT_TRUE(parse({"--mont"}, chosen));
    EXPECT_EQ(chosen.view, view_kind::month);
    ASSERT_TRUE(parse({"--fo=csv", "--col", "--en", "sjis", "--ic", "--ka"}, chosen));
    EXPECT_EQ(chosen.form, output_form::csv);
    EXPECT_EQ(chosen.color, color_mode::always);
    EXPECT_EQ(chosen.encoding, encoding_choice::shift_jis);
    EXPECT_TRUE(chosen.ics_daily);
    EXPECT_EQ(chosen.shown, USUAL_KINDS | NANOKA_KIND_BIT(NANOKA_KIND_KANSHI));
    ASSERT_TRUE(parse({"--moo", "--su", "--p=Naha", "--fi", "大安", "--o=2026-01-01"}, chosen));
    EXPECT_TRUE(chosen.moon);
    EXPECT_TRUE(chosen.sun);
    EXPECT_STREQ(chosen.place, "Naha");
    EXPECT_TRUE(chosen.find_given);
    EXPECT_EQ(chosen.date, (nanoka_date{2026, 2, 17}));
    ASSERT_TRUE(parse({"--he", "--bogus"}, chosen));
    EXPECT_TRUE(chosen.help);
    ASSERT_TRUE(parse({"--v"}, chosen));
    EXPECT_TRUE(chosen.version);
}

// A beginning several names share is refused, naming them all in the
// table's order; so is a value given to an option that takes none.
TEST(LongOptionTest, RefusesABeginningOfSeveral)
{
    struct ambiguous_case {
        const char *given;
        std::vector<std::string> names;
    };
    const ambiguous_case cases[] = {
        {"--s", {"--shuku", "--senjitsu", "--sun"}},
        {"--c", {"--choku", "--color", "--count-workdays"}},
        {"--k", {"--kanshi", "--kou"}},
        {"--mo", {"--month", "--moon"}},
        {"--f=csv", {"--find", "--format"}},
    };
    for (const ambiguous_case &c : cases) {
        const refusal r = refused({c.given});
        EXPECT_EQ(r.id, MESSAGE_AMBIGUOUS_OPTION) << c.given;
        EXPECT_EQ(r.about, c.given);
        std::vector<std::string> names;
        for (int i = 0; i < r.names.count; ++i)
            names.push_back(r.names.names[i]);
        EXPECT_EQ(names, c.names) << c.given;
    }
    const refusal value = refused({"--kan=yes"});
    EXPECT_EQ(value.id, MESSAGE_NO_VALUE_TAKEN);
    EXPECT_EQ(value.about, "--kan=yes");
    EXPECT_STREQ(value.words[0], "--kanshi");
    for (const char *unknown : {"--=x", "--kanshix", "--x", "--sunrise"})
        EXPECT_EQ(refused({unknown}).id, MESSAGE_UNKNOWN_OPTION) << unknown;
}

// The name itself wins over being the beginning of a longer one, as
// getopt_long reads them; none of the program's names begins another, so
// a table of its own shows it.
TEST(LongOptionTest, AWholeNameWinsOverABeginning)
{
    struct row {
        const char *name;
    };
    const row rows[] = {{"--sunrise"}, {nullptr}, {"--sun"}, {"--sunset"}};
    struct match_case {
        const char *given;
        int row;
        bool ambiguous;
    };
    for (const match_case &c : {match_case{"sun", 2, false}, match_case{"su", 0, true}, match_case{"sunr", 0, false},
                                match_case{"suns", 3, false}, match_case{"sunrise", 0, false},
                                match_case{"sunrises", -1, false}, match_case{"", -1, false},
                                match_case{"x", -1, false}}) {
        const long_match m = match_long_option(c.given, std::strlen(c.given), rows);
        EXPECT_EQ(m.row, c.row) << c.given;
        EXPECT_EQ(m.ambiguous, c.ambiguous) << c.given;
    }
}

// --format, --encoding and --color take their words in any case, each the
// value it names; --encoding every usual name of its two encodings.
TEST(LongOptionTest, ValuesInAnyCase)
{
    struct form_case {
        const char *value;
        output_form form;
    };
    for (const form_case &c : {form_case{"text", output_form::text}, form_case{"CSV", output_form::csv},
                               form_case{"Json", output_form::json}, form_case{"JSONL", output_form::jsonl},
                               form_case{"iCs", output_form::ics}, form_case{"HTML", output_form::html}}) {
        options chosen;
        ASSERT_TRUE(parse({std::string("--format=") + c.value}, chosen)) << c.value;
        EXPECT_EQ(chosen.form, c.form) << c.value;
    }
    struct color_case {
        const char *value;
        color_mode mode;
    };
    for (const color_case &c : {color_case{"AUTO", color_mode::automatic}, color_case{"Always", color_mode::always},
                                color_case{"never", color_mode::never}}) {
        options chosen;
        ASSERT_TRUE(parse({std::string("--color=") + c.value}, chosen)) << c.value;
        EXPECT_EQ(chosen.color, c.mode) << c.value;
    }
    for (const char *name : {"SJIS", "sjis", "Shift_JIS", "Shift-JIS", "SHIFTJIS", "CP932", "cp932", "MS932",
                             "Windows-31J", "windows31j", "MS_Kanji"}) {
        options chosen;
        ASSERT_TRUE(parse({"--encoding", name}, chosen)) << name;
        EXPECT_EQ(chosen.encoding, encoding_choice::shift_jis) << name;
    }
    for (const char *name : {"UTF-8", "utf-8", "UTF8", "utf8", "Utf_8"}) {
        options chosen;
        ASSERT_TRUE(parse({std::string("--encoding=") + name}, chosen)) << name;
        EXPECT_EQ(chosen.encoding, encoding_choice::utf8) << name;
    }
    for (const char *refused_value : {"--encoding=latin1", "--encoding=EUC-JP", "--encoding=", "--encoding=UTF-16",
                                      "--encoding=SJIS2", "--format=csv2", "--color=yes", "--color="})
        EXPECT_NE(refused({refused_value}).id, MESSAGE_UNKNOWN_OPTION) << refused_value;
}

// --color takes its value after '=' alone: a word of it in the next
// argument is the DATE, which is refused saying where the word goes.
TEST(LongOptionTest, AColorWordAsTheDateSaysWhereItGoes)
{
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--color", "always"}, {"--color", "NEVER", "2027-01-01"}, {"--col", "auto", "-n", "3"}}) {
        const refusal r = refused(args);
        EXPECT_EQ(r.id, MESSAGE_COLOR_AFTER_EQUALS) << args[1];
        EXPECT_EQ(r.about, args[1]);
    }
    EXPECT_STREQ(refused({"--color", "NEVER"}).words[0], "never");
    // Not after a --color alone, the word is a date like any other.
    EXPECT_EQ(library_status(refused({"always"})), NANOKA_NOT_A_DATE);
    EXPECT_EQ(library_status(refused({"--color=never", "always"})), NANOKA_NOT_A_DATE);
    EXPECT_EQ(library_status(refused({"--color", "-n", "3", "always"})), NANOKA_NOT_A_DATE);
    options chosen;
    ASSERT_TRUE(parse({"--color", "2027-01-01"}, chosen));
    EXPECT_EQ(chosen.color, color_mode::always);
    EXPECT_EQ(chosen.date, (nanoka_date{2027, 1, 1}));
}

// --place=help asks for the seats and wins over what follows, as --help.
TEST(LongOptionTest, PlaceHelpAsksForTheSeats)
{
    options chosen;
    for (const char *value : {"--place=help", "--place=HELP", "--pl=Help"}) {
        ASSERT_TRUE(parse({value, "--bogus"}, chosen)) << value;
        EXPECT_TRUE(chosen.list_places) << value;
        EXPECT_EQ(chosen.place, nullptr);
    }
    ASSERT_TRUE(parse({"--place=helper"}, chosen));
    EXPECT_FALSE(chosen.list_places);
    EXPECT_STREQ(chosen.place, "helper");
    EXPECT_EQ(refused({"--bogus", "--place=help"}).id, MESSAGE_UNKNOWN_OPTION);
}

} // namespace
