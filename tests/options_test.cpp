// The almanac edition's command line, read into its struct of choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// Parses `args` (without the program's name). Returns whether they were
// accepted, and the choices in `chosen`.
bool parse(std::vector<std::string> args, options &chosen)
{
    std::vector<char *> argv;
    std::string program = "nanoka";
    argv.push_back(&program[0]);
    for (std::string &arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    chosen = options{};
    return parse_options(static_cast<int>(argv.size() - 1), argv.data(), chosen);
}

struct accepted_case {
    std::vector<std::string> args;
    view_kind view;
    int days;
    civil date; // {0, 0, 0} when none is given
    date_precision precision;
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
        EXPECT_EQ(chosen.precision, c.precision);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedTest,
    testing::Values(
        accepted_case{{"2026-12-20"}, view_kind::week, 7, {2026, 12, 20}, date_precision::day},
        accepted_case{{"-n", "30"}, view_kind::days, 30, {0, 0, 0}, date_precision::day},
        accepted_case{{"-n30", "2026/12/20"}, view_kind::days, 30, {2026, 12, 20}, date_precision::day},
        accepted_case{{"--days=3652059", "0001-01-01"}, view_kind::days, 3652059, {1, 1, 1}, date_precision::day},
        accepted_case{{"--days", "2", "--", "2026-12-20"}, view_kind::days, 2, {2026, 12, 20}, date_precision::day},
        accepted_case{{"-m", "2026-12"}, view_kind::month, 7, {2026, 12, 1}, date_precision::month},
        accepted_case{{"--month", "1989/01"}, view_kind::month, 7, {1989, 1, 1}, date_precision::month},
        accepted_case{{"-3", "2019-05-01"}, view_kind::three_months, 7, {2019, 5, 1}, date_precision::day},
        accepted_case{{"2026", "-y"}, view_kind::year, 7, {2026, 1, 1}, date_precision::year},
        accepted_case{{"--year", "2026-12-20"}, view_kind::year, 7, {2026, 12, 20}, date_precision::day},
        // The same view twice is one view.
        accepted_case{{"-m", "--month"}, view_kind::month, 7, {0, 0, 0}, date_precision::day}),
    [](const testing::TestParamInfo<accepted_case> &p) { return "case_" + std::to_string(p.index); });

TEST(OptionsTest, ReadsTheFormsAndEncodings)
{
    options chosen;
    ASSERT_TRUE(parse({"--format=csv", "--encoding", "shift_jis", "--color=never", "--kanshi", "--ics-daily"}, chosen));
    EXPECT_EQ(chosen.form, output_form::csv);
    EXPECT_EQ(chosen.encoding, encoding_choice::shift_jis);
    EXPECT_EQ(chosen.color, color_mode::never);
    EXPECT_TRUE(chosen.kanshi);
    EXPECT_TRUE(chosen.ics_daily);
    // --color alone means always, as ls reads it; the defaults otherwise.
    ASSERT_TRUE(parse({"--color"}, chosen));
    EXPECT_EQ(chosen.color, color_mode::always);
    ASSERT_TRUE(parse({}, chosen));
    EXPECT_EQ(chosen.color, color_mode::automatic);
    EXPECT_EQ(chosen.form, output_form::text);
    EXPECT_EQ(chosen.encoding, encoding_choice::from_locale);
    EXPECT_FALSE(chosen.kanshi);
}

TEST(OptionsTest, RefusesWhatItCannotRead)
{
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"-n", "0"},                 {"-n", "3652060"},       {"-n", "x"},
             {"-n"},                      {"--days"},              {"--days=-1"},
             {"-m", "-y"},                {"-n", "3", "-m"},       {"2026-12"},
             {"-y", "2026-12"},           {"-m", "2026"},          {"-m", "2026-13"},
             {"--format=xml"},            {"--encoding=latin1"},   {"--color=sometimes"},
             {"--kanshi=yes"},            {"--mon"},               {"-my"},
             {"-q"},                      {"--", "--help"}}) {
        options chosen;
        EXPECT_FALSE(parse(args, chosen)) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

} // namespace
