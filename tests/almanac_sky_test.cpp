// End-to-end tests of the Sun and the Moon for a place (--sun, --moon,
// --place, NANOKA_PLACE): how a place is named and refused, where the
// times stand on the lines and in the forms, and that every view and form
// gives the same times for a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "almanac_expect.h"
#include "nanoka.h"

namespace {

// 2026-12-20 10:00 JST, the clock of every run here.
const std::string CLOCK = jst_clock({2026, 12, 20}, 10 * 3600);

// Runs the edition in a UTF-8 locale unless `env` gives one.
run_result run(const std::vector<std::string> &args, const std::vector<std::string> &env = {"LANG=C.UTF-8"})
{
    return run_nanoka(JST, CLOCK, stdout_to::pipe, args, env);
}

// What the refusal of a name that is no place and near none says after it.
const char *const NO_SUCH_PLACE = "; give a prefecture's seat (--place=help lists them) or LAT,LON in decimal degrees, "
                                  "north and east positive";

// Needs the text of a run with --sun or --moon. Returns its first line,
// which names the place of the times.
std::string place_line(const std::string &out)
{
    return out.substr(0, out.find('\n'));
}

// Needs the text of a run with --sun or --moon. Returns the lines after its
// place's.
std::string after_place(const std::string &out)
{
    const std::size_t end = out.find('\n');
    return end == std::string::npos ? "" : out.substr(end + 1);
}

// A seat is one place by every name it has: the city in kanji, with 市 or
// without, the prefecture, either in romaji in any case, and its latitude and
// longitude (Sapporo's point of the observatory's tables, 43°04′N 141°21′E);
// the place's line names the seat, or gives LAT,LON alone.
TEST(PlaceTest, EveryNameOfASeatIsOnePlace)
{
    const std::vector<std::string> day = {"--sun", "--moon", "-n", "3", "2026-06-21"};
    auto at = [&](const std::string &place) {
        std::vector<std::string> args = day;
        args.push_back("--place=" + place);
        const run_result r = run(args);
        EXPECT_EQ(r.status, 0) << place << ": " << r.err;
        return r.out;
    };
    const std::string sapporo = at("Sapporo");
    for (const char *name : {"sapporo", "SAPPORO", "札幌", "札幌市", "北海道", "Hokkaido", "HOKKAIDO"})
        EXPECT_EQ(at(name), sapporo) << name;
    for (const char *given : {"43.066667,141.35", " 43.066667 , 141.35"}) {
        EXPECT_EQ(after_place(at(given)), after_place(sapporo)) << given;
        EXPECT_EQ(place_line(at(given)), "地点 43.0667,141.3500") << given;
    }
    EXPECT_EQ(place_line(sapporo).rfind("地点 札幌 ", 0), 0u) << sapporo;
    EXPECT_NE(after_place(sapporo), after_place(at("Naha")));
    // Tokyo is the place when none is named: the observatory's point, so
    // named, 35°39′29.1572″N 139°44′28.8869″E (暦要項).
    std::vector<std::string> plain = day;
    EXPECT_EQ(place_line(run(plain).out), "地点 東京(暦要項) 35.6581,139.7414");
    EXPECT_EQ(place_line(at("東京")).rfind("地点 東京 ", 0), 0u);
    EXPECT_EQ(at("東京都"), at("Tokyo"));
    EXPECT_EQ(at("大阪府"), at("大阪"));
    EXPECT_EQ(at("kanagawa"), at("Yokohama"));
    EXPECT_EQ(at("Shiga"), at("大津"));
    // In a Shift_JIS locale the kanji are read in Shift_JIS, and written so.
    std::vector<std::string> sjis = day;
    sjis.push_back("--place=" + utf8_to_sjis("札幌"));
    EXPECT_EQ(run(sjis, {"LANG=ja_JP.SJIS"}).out, utf8_to_sjis(sapporo));
}

// Every text with the times names their place once, before all else: the
// lines, the grids, a search that finds no day; a text without them names
// none. (The forms' place: csv_check.py and ics_check.py.)
TEST(PlaceTest, EveryTextNamesItsPlaceOnce)
{
    const std::string tokyo = "地点 東京(暦要項) 35.6581,139.7414\n";
    const std::vector<std::string> views[] = {
        {"--sun", "2026-12-20"},
        {"--moon", "-m", "2026-12"},
        {"--sun", "-3", "2026-12"},
        {"--sun", "--moon", "-y", "2026"},
        {"--sun", "--find=天赦日", "-y", "2027"},
        {"--moon", "--rekichu", "-n", "40", "2026-12-20"},
    };
    for (const std::vector<std::string> &args : views) {
        const run_result r = run(args);
        EXPECT_EQ(r.status, 0) << args[1];
        EXPECT_EQ(r.out.rfind(tokyo, 0), 0u) << args[1] << ": " << r.out;
        EXPECT_EQ(r.out.find("地点", 1), std::string::npos) << args[1];
        std::vector<std::string> without = args;
        without.erase(without.begin());
        if (without[0] == "--moon")
            without.erase(without.begin());
        EXPECT_EQ(run(without).out.find("地点"), std::string::npos) << args[1];
    }
    EXPECT_EQ(run({"--sun", "--find=旧閏01/01", "-y", "2026"}).out, tokyo) << "no day found";
    EXPECT_EQ(place_line(run({"--moon", "--place=Naha", "-n", "1", "2026-12-20"}).out).rfind("地点 那覇 ", 0), 0u);
    EXPECT_EQ(place_line(run({"--moon", "--place=-33.87,151.2", "-n", "1", "2026-12-20"}).out),
              "地点 -33.8700,151.2000");
    EXPECT_EQ(place_line(run({"--moon", "--place=-0.00001,0", "-n", "1", "2026-12-20"}).out), "地点 0.0000,0.0000");
    // In the labels' encoding.
    EXPECT_EQ(run({"--sun", "-n", "1", "2026-12-20"}, {"LANG=ja_JP.SJIS"}).out.rfind(utf8_to_sjis(tokyo), 0), 0u);
}

// NANOKA_PLACE names the place when --place does not; it is read only
// when the Sun or the Moon is asked for.
TEST(PlaceTest, TheVariableAndTheOption)
{
    const std::vector<std::string> args = {"--sun", "-n", "2", "2026-03-20"};
    const std::string naha = run({"--sun", "--place=Naha", "-n", "2", "2026-03-20"}).out;
    EXPECT_EQ(run(args, {"LANG=C.UTF-8", "NANOKA_PLACE=Naha"}).out, naha);
    EXPECT_EQ(run(args, {"LANG=C.UTF-8", "NANOKA_PLACE=那覇"}).out, naha);
    std::vector<std::string> sapporo = args;
    sapporo.push_back("--place=Sapporo");
    EXPECT_EQ(run(sapporo, {"LANG=C.UTF-8", "NANOKA_PLACE=Naha"}).out, run(sapporo).out);
    EXPECT_EQ(run(sapporo, {"LANG=C.UTF-8", "NANOKA_PLACE=Mars"}).status, 0) << "--place wins";
    EXPECT_EQ(run(args, {"LANG=C.UTF-8", "NANOKA_PLACE="}).out, run(args).out) << "empty is not set";
    const run_result plain = run({"-n", "2", "2026-03-20"}, {"LANG=C.UTF-8", "NANOKA_PLACE=Mars"});
    EXPECT_EQ(plain.status, 0) << "no --sun, no place read";
    EXPECT_EQ(plain.out, run({"-n", "2", "2026-03-20"}).out);
    const run_result bad = run(args, {"LANG=C.UTF-8", "NANOKA_PLACE=Mars"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, std::string("nanoka: no such place 'NANOKA_PLACE=Mars'") + NO_SUCH_PLACE + " (see nanoka --help)\n");
}

struct refusal_case {
    std::vector<std::string> args;
    std::string english; // the message after "nanoka: ", before " (see nanoka --help)"
};

// A place that is none, out of range, or given without --sun or --moon, is
// refused with status 2 and nothing on standard output.
TEST(PlaceTest, RefusedSayingWhy)
{
    const std::string unknown = NO_SUCH_PLACE;
    const refusal_case cases[] = {
        {{"--sun", "--place=Nowhere"}, "no such place 'Nowhere'" + unknown},
        {{"--moon", "--place=35.6"}, "no such place '35.6'" + unknown},
        {{"--sun", "--place=35.6,139.7,3"}, "no such place '35.6,139.7,3'" + unknown},
        {{"--sun", "--place=1e1,139"}, "no such place '1e1,139'" + unknown},
        {{"--sun", "--place=35.,139"}, "no such place '35.,139'" + unknown},
        {{"--sun", "--place=,139"}, "no such place ',139'" + unknown},
        {{"--sun", "--place="}, "no such place ''" + unknown},
        {{"--sun", "--place=" + std::string(300, 'x')},
         "no such place '" + std::string(64, 'x') + "' (cut, 300 bytes)" + unknown},
        // A name near a seat's: the seat, by the name it is near.
        {{"--sun", "--place=Tokio"}, "no such place 'Tokio' (did you mean Tokyo?); --place=help lists the seats"},
        {{"--sun", "--place=sapporro"}, "no such place 'sapporro' (did you mean Sapporo?); --place=help lists the seats"},
        {{"--sun", "--place=東京部"}, "no such place '東京部' (did you mean 東京?); --place=help lists the seats"},
        {{"--sun", "--place=北海堂"}, "no such place '北海堂' (did you mean 北海道?); --place=help lists the seats"},
        {{"--sun", "--place=Matsu"}, "no such place 'Matsu' (did you mean Matsue, Tsu or Otsu?); --place=help lists the seats"},
        {{"--sun", "--place=miyagu"}, "no such place 'miyagu' (did you mean Miyagi?); --place=help lists the seats"},
        {{"--sun", "--place=91,0"},
         "the latitude must be from -90 to 90 and the longitude from -180 to 180: '91,0'"},
        {{"--sun", "--place=0,-180.5"},
         "the latitude must be from -90 to 90 and the longitude from -180 to 180: '0,-180.5'"},
        {{"--place=Tokyo"}, "--place needs --sun, --moon, --twilight or --azimuth"},
        {{"--place=Tokyo", "--format=csv"}, "--place needs --sun, --moon, --twilight or --azimuth"},
    };
    for (const refusal_case &c : cases) {
        const run_result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_EQ(r.err, "nanoka: " + c.english + " (see nanoka --help)\n");
    }
    // In Japanese, in either encoding, the name read in the arguments'.
    const std::string far = "nanoka: その地点はありません: '火星' (都道府県庁所在地か、緯度,経度 を十進の度で、北緯と東経を正と"
                            "して指定してください。所在地の一覧は --place=help) (nanoka --help を参照)\n";
    const std::string near = "nanoka: その地点はありません: '東京部' (東京 のことですか。所在地の一覧は --place=help) (nanoka "
                             "--help を参照)\n";
    EXPECT_EQ(run({"--sun", "--place=火星"}, {"LANG=ja_JP.UTF-8"}).err, far);
    EXPECT_EQ(run({"--sun", "--place=東京部"}, {"LANG=ja_JP.UTF-8"}).err, near);
    EXPECT_EQ(run({"--sun", "--place=" + utf8_to_sjis("火星")}, {"LANG=ja_JP.SJIS"}).err, utf8_to_sjis(far));
    EXPECT_EQ(run({"--sun", "--place=" + utf8_to_sjis("東京部")}, {"LANG=ja_JP.SJIS"}).err, utf8_to_sjis(near));
    // The edge of the range is a place.
    EXPECT_EQ(run({"--sun", "--place=-90,180"}).status, 0);
    EXPECT_EQ(run({"--sun", "--place=+90,-180"}).status, 0);
}

// Needs a line and a text in it. Returns the column the text begins at on
// a UTF-8 terminal (● and ○ a column), or drawn wide, on a terminal set to
// draw the Ambiguous characters in two columns, as in Shift_JIS, where a
// double-byte character takes two.
std::size_t column_of(const std::string &line, const std::string &text, bool wide = false)
{
    const std::size_t at = line.find(text);
    if (at == std::string::npos)
        return std::string::npos;
    return wide ? utf8_to_sjis(line.substr(0, at)).size() : utf8_columns(line.substr(0, at));
}

// How a terminal draws the output: UTF-8 with the Ambiguous characters (●
// ○) narrow, as by default, or set to draw them wide; or Shift_JIS, its
// double-byte characters two columns.
struct drawing {
    const char *name;
    std::vector<std::string> env;
    bool wide;
};
const drawing DRAWINGS[] = {
    {"UTF-8", {"LANG=C.UTF-8"}, false},
    {"UTF-8, NANOKA_AMBIWIDTH=double", {"LANG=C.UTF-8", "NANOKA_AMBIWIDTH=double"}, true},
    {"Shift_JIS", {"LANG=ja_JP.SJIS"}, true},
};

// Needs the arguments and a drawing. Returns the lines of the run, in UTF-8.
std::vector<std::string> lines_of(const std::vector<std::string> &args, const drawing &d)
{
    const run_result r = run(args, d.env);
    EXPECT_EQ(r.status, 0) << d.name << ": " << r.err;
    std::string out = d.env[0] == "LANG=ja_JP.SJIS" ? convert_text(r.out, "CP932", "UTF-8") : r.out;
    // The place's line, where the times are given, before all else.
    if (std::find(args.begin(), args.end(), "--sun") != args.end() ||
        std::find(args.begin(), args.end(), "--moon") != args.end()) {
        EXPECT_EQ(out.rfind("地点 東京(暦要項) 35.6581,139.7414\n", 0), 0u) << d.name << ": " << out;
        out = after_place(out);
    }
    return split_lines(out);
}

// Needs a line. Returns it without its trailing spaces.
std::string trimmed(std::string line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// --place=help lists the 47 seats, one a line, status 0, with or without
// --sun: the names it takes, those of the messages' language first, in
// columns, and LAT,LON last. Each line's names and its LAT,LON are one
// place's times (Sapporo's point of the observatory's tables, 43°04'N 141°21'E).
TEST(PlaceTest, HelpListsTheSeats)
{
    const run_result english = run({"--place=help"});
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.err, "");
    const std::vector<std::string> lines = split_lines(english.out);
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines[0], "Sapporo     Hokkaido   札幌      北海道    43.066667,141.35");
    EXPECT_EQ(lines[46].rfind("Naha ", 0), 0u) << lines[46];
    EXPECT_EQ(run({"--sun", "--place=help", "--bogus"}).out, english.out);
    const run_result japanese = run({"--place=help"}, {"LANG=ja_JP.UTF-8"});
    EXPECT_EQ(japanese.status, 0);
    const std::vector<std::string> kanji = split_lines(japanese.out);
    ASSERT_EQ(kanji.size(), 47u);
    EXPECT_EQ(kanji[0], "札幌      北海道    Sapporo     Hokkaido   43.066667,141.35");
    EXPECT_EQ(run({"--place=help"}, {"LANG=ja_JP.SJIS"}).out, utf8_to_sjis(japanese.out));
    const std::vector<std::string> day = {"--sun", "--moon", "-n", "1", "2026-06-21"};
    auto at = [&](const std::string &place) {
        std::vector<std::string> args = day;
        args.push_back("--place=" + place);
        const run_result r = run(args);
        EXPECT_EQ(r.status, 0) << place << ": " << r.err;
        return r.out;
    };
    const std::size_t where = column_of(lines[0], "43.");
    for (const std::string &line : lines) {
        // Each name, and LAT,LON in one column down the list.
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(' ', start)) != std::string::npos; start = end + 1)
            if (end > start)
                fields.push_back(line.substr(start, end - start));
        fields.push_back(line.substr(start));
        ASSERT_EQ(fields.size(), 5u) << line;
        EXPECT_EQ(column_of(line, fields[4]), where) << line;
        const std::string seat = at(fields[0]);
        for (std::size_t k = 1; k < 4; ++k)
            EXPECT_EQ(at(fields[k]), seat) << line << ": " << fields[k];
        // LAT,LON is the seat's point, which the place's line gives alone.
        EXPECT_EQ(after_place(at(fields[4])), after_place(seat)) << line;
    }
}

// The times follow each line as it is without them, in one column down the
// days however long the marks before them, ●新月 and ○満月 among them, as
// the terminal draws them; --sun and --moon each add their own, in the
// order sunrise, transit, sunset, moonrise, transit, moonset, age.
TEST(SkyLinesTest, AfterTheMarksInOneColumn)
{
    for (const drawing &d : DRAWINGS) {
        SCOPED_TRACE(d.name);
        const std::vector<std::string> plain = lines_of({"--rekichu", "2026-12-21"}, d);
        const std::vector<std::string> both = lines_of({"--rekichu", "--sun", "--moon", "2026-12-21"}, d);
        const std::vector<std::string> sun = lines_of({"--rekichu", "--sun", "2026-12-21"}, d);
        const std::vector<std::string> moon = lines_of({"--rekichu", "--moon", "2026-12-21"}, d);
        ASSERT_EQ(plain.size(), 7u);
        ASSERT_EQ(both.size(), 7u);
        ASSERT_NE(plain[3].find("○満月"), std::string::npos) << plain[3];
        const std::size_t column = column_of(both[0], "日の出", d.wide);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // Each line's own text, then the padding.
            const std::string own = trimmed(plain[i]);
            EXPECT_EQ(both[i].compare(0, own.size(), own), 0) << both[i];
            EXPECT_EQ(column_of(both[i], "日の出", d.wide), column) << both[i];
            EXPECT_EQ(column_of(sun[i], "日の出", d.wide), column) << sun[i];
            EXPECT_EQ(column_of(moon[i], "月の出", d.wide), column) << moon[i];
            EXPECT_EQ(both[i].substr(both[i].find("日の出")), sun[i].substr(sun[i].find("日の出")) + " " +
                                                                 moon[i].substr(moon[i].find("月の出")));
            std::size_t at = 0;
            for (const char *label : {"日の出", "南中", "日の入", "月の出", "月南中", "月の入", "月齢"}) {
                const std::size_t found = both[i].find(label, at);
                EXPECT_NE(found, std::string::npos) << label << " in " << both[i];
                at = found;
            }
        }
        // The widest line's marks are one space from the times.
        std::size_t widest = 0;
        for (const std::string &line : plain)
            widest = std::max(widest, column_of(trimmed(line) + "|", "|", d.wide));
        EXPECT_EQ(column, widest + 1);
    }
}

// A month's grid stays as it is; its marked days' lines carry the times,
// in one column down the month's lines however the terminal draws ● and ○.
TEST(SkyLinesTest, TheMonthsMarkedDays)
{
    for (const drawing &d : DRAWINGS) {
        SCOPED_TRACE(d.name);
        const std::vector<std::string> plain = lines_of({"-m", "2026-12"}, d);
        const std::vector<std::string> sky = lines_of({"-m", "--sun", "--moon", "2026-12"}, d);
        ASSERT_EQ(plain.size(), sky.size());
        const std::vector<std::string> week = lines_of({"--sun", "--moon", "-n", "31", "2026-12-01"}, d);
        std::size_t marked = 0;
        std::size_t widest = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (plain[i].find("旧暦") == std::string::npos) {
                EXPECT_EQ(sky[i], plain[i]);
                continue;
            }
            ++marked;
            widest = std::max(widest, column_of(trimmed(plain[i]) + "|", "|", d.wide));
            const std::size_t at = sky[i].find("日の出");
            ASSERT_NE(at, std::string::npos) << sky[i];
            // The day's times as its week line has them.
            const int day = std::stoi(sky[i].substr(0, 2));
            const std::string &line = week[static_cast<std::size_t>(day - 1)];
            EXPECT_EQ(sky[i].substr(at), line.substr(line.find("日の出"))) << sky[i];
            EXPECT_EQ(column_of(sky[i], "日の出", d.wide), column_of(sky[plain.size() - 1], "日の出", d.wide))
                << sky[i];
        }
        EXPECT_GT(marked, 5u);
        EXPECT_EQ(column_of(sky[plain.size() - 1], "日の出", d.wide), widest + 1);
    }
}

// Months side by side give their marked days after the row: the times
// stand in one column down all the row's lines, one space past the widest
// (1899-02, -03 and -04 at 80 columns, once 36, 47 and 42 columns each), a
// row of its own for each row of a year.
TEST(SkyLinesTest, OneColumnDownARowOfGrids)
{
    for (const drawing &d : DRAWINGS) {
        SCOPED_TRACE(d.name);
        drawing at_80 = d;
        at_80.env.push_back("COLUMNS=80");
        for (const std::vector<std::string> &args :
             {std::vector<std::string>{"--sun", "-3", "1899-03"}, {"--sun", "--moon", "-y", "2027"}}) {
            const std::vector<std::string> lines = lines_of(args, at_80);
            std::vector<std::string> plain_args = args;
            plain_args.erase(std::remove_if(plain_args.begin(), plain_args.end(),
                                            [](const std::string &a) { return a == "--sun" || a == "--moon"; }),
                             plain_args.end());
            const std::vector<std::string> plain = lines_of(plain_args, at_80);
            ASSERT_EQ(lines.size(), plain.size());
            int rows = 0;
            std::size_t widest = 0;
            std::vector<std::size_t> columns;
            // Each row ends at a blank line or at the end.
            for (std::size_t i = 0; i <= lines.size(); ++i) {
                if (i == lines.size() || lines[i].empty()) {
                    ++rows;
                    ASSERT_GT(columns.size(), 10u) << args.back() << ", row " << rows;
                    for (std::size_t column : columns)
                        EXPECT_EQ(column, widest + 1) << args.back() << ", row " << rows;
                    widest = 0;
                    columns.clear();
                    continue;
                }
                if (lines[i].find("日の出") == std::string::npos)
                    continue;
                columns.push_back(column_of(lines[i], "日の出", d.wide));
                widest = std::max(widest, column_of(trimmed(plain[i]) + "|", "|", d.wide));
            }
            EXPECT_EQ(rows, args.back() == "2027" ? 4 : 1);
        }
    }
}

// Needs lines. Returns their dates, the first 14 bytes of each.
std::vector<std::string> dates_of(const std::vector<std::string> &lines)
{
    std::vector<std::string> dates;
    for (const std::string &line : lines)
        dates.push_back(line.substr(0, line.find(' ')));
    return dates;
}

// The lines with the times are measured, then printed, from one walk of
// the clock: a clock that cannot go on is told once, after the lines it
// could give, the same days as without the times (the platform's clock
// ending with 2030, as a 32-bit time_t's does with 2038).
TEST(SkyLinesTest, TheClockWalkedOnce)
{
    clock_last_year = "2030";
    const std::string clock = jst_clock({2030, 12, 28}, 10 * 3600);
    const run_result plain = run_nanoka(JST, clock, stdout_to::pipe, {}, {"LANG=C.UTF-8"});
    for (const std::vector<std::string> &args : {std::vector<std::string>{"--sun"}, {"--moon"}, {"--sun", "--moon"},
                                                 {"--sun", "--find=土,日,月,火", "-n", "7"}}) {
        const run_result r = run_nanoka(JST, clock, stdout_to::pipe, args, {"LANG=C.UTF-8"});
        EXPECT_EQ(r.status, 1) << args.back();
        EXPECT_EQ(r.err, failure_message("cannot convert the clock to local time", EOVERFLOW)) << args.back();
        const std::vector<std::string> lines = split_lines(after_place(r.out));
        EXPECT_EQ(dates_of(lines), (std::vector<std::string>{"2030/12/28(土)", "2030/12/29(日)", "2030/12/30(月)",
                                                              "2030/12/31(火)"}))
            << r.out;
        for (const std::string &line : lines)
            EXPECT_EQ(column_of(line, args[0] == "--moon" ? "月の出" : "日の出"),
                      column_of(lines[0], args[0] == "--moon" ? "月の出" : "日の出"))
                << line;
    }
    EXPECT_EQ(plain.err, failure_message("cannot convert the clock to local time", EOVERFLOW));
    // A zone that skips a date every March (its clocks a day ahead at
    // midnight of the second Sunday, back in November): the dates walked are
    // kept, every date a line, for 29 years and for 99, past the skips kept.
    const std::string skipping = "AAA0BBB-24,M3.2.0/0,M11.1.0/0";
    const std::string from_2101 = std::to_string(days_from_civil({2101, 1, 1}) * SECONDS_PER_DAY + 12 * 3600);
    if (!clock_fits(from_2101))
        GTEST_SKIP() << "time_t cannot hold " << from_2101;
    for (const char *last : {"2130", "2200"}) {
        clock_last_year = last;
        const run_result without = run_nanoka(skipping, from_2101, stdout_to::pipe, {"-n", "40000"}, {"LANG=C.UTF-8"});
        const run_result with = run_nanoka(skipping, from_2101, stdout_to::pipe, {"--sun", "-n", "40000"}, {"LANG=C.UTF-8"});
        EXPECT_EQ(with.status, 1) << last;
        EXPECT_EQ(with.err, failure_message("cannot convert the clock to local time", EOVERFLOW)) << last;
        EXPECT_EQ(without.err, with.err) << last;
        const std::vector<std::string> dates = dates_of(split_lines(after_place(with.out)));
        EXPECT_EQ(dates, dates_of(split_lines(without.out))) << last;
        EXPECT_EQ(dates.back().substr(0, 4), last);
        EXPECT_EQ(std::count(dates.begin(), dates.end(), "2102/03/12(日)"), 0) << "skipped";
        EXPECT_EQ(std::count(dates.begin(), dates.end(), "2102/03/13(月)"), 1);
    }
    clock_last_year.clear();
}

std::vector<std::string> fields_of(const std::string &row)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(row.substr(start, comma - start));
    fields.push_back(row.substr(start));
    return fields;
}

// The forms: the CSV's columns after all the others, the Sun's then the
// Moon's, so that a script's columns never shift; HH:MM or empty (JSON
// null) as the line writes H:MM or --:--, the age a number.
TEST(SkyFormsTest, ColumnsAfterTheOthers)
{
    // The day's own columns, then the kinds' by the library's face.
    std::string base = "date,weekday,old_month,old_day,leap,rokuyo";
    // 1.5.0's kinds, 1.6.0's fields that are no kind's, the later kinds,
    // then the holiday's status: every row carries them.
    for (int column = 0; column < nanoka_kind_count(); ++column) {
        if (column == NANOKA_KIND_COLUMNS_1_5)
            base += ",gov_closed,bank_closed,term_time,moon_time";
        base += std::string(",") + nanoka_kind_field(nanoka_kind_at_column(column));
    }
    base += ",holiday_status";
    const std::vector<std::string> days = {"-n", "7", "2026-12-21"};
    auto csv = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "--format=csv");
        args.insert(args.end(), days.begin(), days.end());
        return split_lines(run(args).out);
    };
    const std::vector<std::string> plain = csv({});
    const std::vector<std::string> sun = csv({"--sun"});
    const std::vector<std::string> moon = csv({"--moon"});
    const std::vector<std::string> both = csv({"--moon", "--sun"});
    EXPECT_EQ(plain[0], base + "\r");
    const std::string place = ",place,latitude,longitude";
    EXPECT_EQ(sun[0], base + ",sunrise,sun_transit,sunset" + place + "\r");
    EXPECT_EQ(moon[0], base + ",moonrise,moon_transit,moonset,moon_age" + place + "\r");
    EXPECT_EQ(both[0], base + ",sunrise,sun_transit,sunset,moonrise,moon_transit,moonset,moon_age" + place + "\r");
    const std::vector<std::string> lines = split_lines(after_place(run({"--sun", "--moon", "2026-12-21"}).out));
    const std::string json = run({"--format=json", "--sun", "--moon", "-n", "7", "2026-12-21"}).out;
    // Needs a column's name. Returns its place in the header of both.
    const std::vector<std::string> header = fields_of(both[0].substr(0, both[0].size() - 1));
    const auto column = [&](const char *name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    bool a_day_without = false;
    for (std::size_t i = 1; i < both.size(); ++i) {
        const std::string own = plain[i].substr(0, plain[i].size() - 1); // the CR aside
        EXPECT_EQ(both[i].compare(0, own.size(), own), 0) << both[i];
        const std::vector<std::string> f = fields_of(both[i].substr(0, both[i].size() - 1));
        ASSERT_EQ(f.size(), header.size()) << both[i];
        // The line's times, H:MM or --:--, and its age.
        const std::string &line = lines[i - 1];
        std::size_t at = line.find("日の出");
        const char *const labels[] = {"日の出", "南中", "日の入", "月の出", "月南中", "月の入"};
        std::string json_members = "\"sunrise\":";
        const char *const keys[] = {"sunrise", "sun_transit", "sunset", "moonrise", "moon_transit", "moonset"};
        for (int k = 0; k < 6; ++k) {
            at = line.find(labels[k], at) + std::string(labels[k]).size();
            std::string shown = line.substr(at, 5);
            if (shown[0] == ' ')
                shown[0] = '0';
            const std::string &field = f.at(column(keys[k]));
            EXPECT_EQ(field, shown == "--:--" ? "" : shown) << line;
            a_day_without = a_day_without || field.empty();
            const std::string member = std::string("\"") + keys[k] + "\":" + (field.empty() ? "null" : "\"" + field + "\"");
            EXPECT_NE(json.find(member), std::string::npos) << member;
        }
        std::string age = line.substr(line.find("月齢") + std::string("月齢").size());
        if (age[0] == ' ')
            age.erase(0, 1);
        EXPECT_EQ(f.at(column("moon_age")), age) << line;
        EXPECT_EQ(f.size(), fields_of(sun[i]).size() + 4);
        // The place last, the default the observatory's point for Tokyo.
        ASSERT_EQ(column("place"), header.size() - 3);
        EXPECT_EQ(std::vector<std::string>(f.begin() + static_cast<std::ptrdiff_t>(column("place")), f.end()),
                  (std::vector<std::string>{"東京(暦要項)", "35.658099", "139.741357"}));
    }
    EXPECT_TRUE(a_day_without) << "a week of the Moon has a day without one of its events";
    EXPECT_NE(json.find("\"moon_age\":12.1,\"place\":\"東京(暦要項)\",\"latitude\":35.658099,\"longitude\":139.741357}"),
              std::string::npos)
        << json;
    // Without --sun and --moon, no field of theirs.
    EXPECT_EQ(run({"--format=json", "-n", "1", "2026-12-21"}).out.find("sunrise"), std::string::npos);
}

// Outside 1873-2100 the days have no times: --:-- on the lines, empty
// fields, null in JSON.
TEST(SkyFormsTest, NoTimesOutsideTheYears)
{
    const std::vector<std::string> lines = split_lines(after_place(run({"--sun", "--moon", "-n", "2", "2100-12-31"}).out));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("--:--"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("日の出--:-- 南中--:-- 日の入--:-- 月の出--:-- 月南中--:-- 月の入--:-- 月齢--.-"),
              std::string::npos)
        << lines[1];
    const std::vector<std::string> rows = split_lines(run({"--format=csv", "--sun", "--moon", "1872-12-31"}).out);
    EXPECT_EQ(rows[1].substr(rows[1].size() - 46), ",,,,,,,東京(暦要項),35.658099,139.741357\r") << rows[1];
    EXPECT_NE(run({"--format=jsonl", "--moon", "-n", "1", "2101-01-01"}).out.find("\"moon_age\":null,\"place\""),
              std::string::npos);
}

// Twilight and the Sun's directions (--twilight, --azimuth). The fields
// against DE431 (the Swiss Ephemeris' search, true topocentric centre,
// computed apart from this program for the research of the change; each
// instant 5 s or more from a minute's edge, each angle 0.01° from a
// tenth's): civil, nautical, astronomical dawn and dusk, 夜明 and 日暮, the
// azimuths of sunrise and sunset and the altitude at transit.
TEST(TwilightTest, TheFieldsAreDE431s)
{
    struct row {
        const char *place, *date;
        const char *fields; // civil_dawn … higure, sunrise_azimuth, sunset_azimuth, sun_altitude
    };
    const row rows[] = {
        {"Tokyo", "2025-06-21", "03:55,19:30,03:18,,02:37,20:49,03:47,19:38,60.0,300.0,77.8"},
        {"Tokyo", "2025-12-22", "06:19,17:00,05:47,17:32,05:16,18:03,06:11,17:08,118.6,241.4,30.9"},
        {"Sapporo", "2025-12-22", "06:31,16:35,05:55,17:11,05:20,17:46,06:22,16:44,122.0,238.0,23.5"},
        {"Naha", "2025-06-21", "05:11,19:51,04:40,20:22,04:07,,05:04,19:58,63.2,296.8,87.2"},
    };
    for (const row &r : rows) {
        const std::vector<std::string> out =
            split_lines(run({"--format=csv", "--twilight", "--azimuth", std::string("--place=") + r.place, "-n", "1", r.date}).out);
        ASSERT_EQ(out.size(), 2u);
        const std::vector<std::string> header = fields_of(out[0].substr(0, out[0].size() - 1));
        const std::vector<std::string> f = fields_of(out[1].substr(0, out[1].size() - 1));
        const std::vector<std::string> expected = fields_of(r.fields);
        const std::size_t first =
            static_cast<std::size_t>(std::find(header.begin(), header.end(), "civil_dawn") - header.begin());
        ASSERT_EQ(f.size(), header.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].empty()) // a time 5 s from an edge or less
                continue;
            EXPECT_EQ(f.at(first + i), expected[i]) << r.place << " " << r.date << " " << header.at(first + i);
        }
    }
}

// The directions the observatory's こよみの計算 gave for 35.007N 135.787E
// (Kyoto) on 2009-01-01: 「出:7:05 方位:117.8度 南中時:12:00 高度:32.0度 入り:16:56
// 方位:242.2度」 (quoted with its page at net1010.net/2009/01/id_1694/): the
// azimuth at the upper limb's rising, not at the centre's (118.5°).
TEST(TwilightTest, TheObservatorysDirections)
{
    const std::vector<std::string> lines =
        split_lines(after_place(run({"--sun", "--azimuth", "--place=35.007,135.787", "-n", "1", "2009-01-01"}).out));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("日の出 7:05 南中12:00 日の入16:56 日の出方位117.8 日の入方位242.2 南中高度 32.0"),
              std::string::npos)
        << lines[0];
}

// The columns in their order, after the Sun's and the Moon's and before the
// place; a line shows 夜明 and 日暮 of the twilight, the forms all of it.
TEST(TwilightTest, ColumnsAndLines)
{
    const std::vector<std::string> all =
        split_lines(run({"--format=csv", "--azimuth", "--twilight", "--moon", "--sun", "-n", "1", "2026-12-21"}).out);
    const std::string tail = ",sunrise,sun_transit,sunset,moonrise,moon_transit,moonset,moon_age,civil_dawn,civil_dusk,"
                             "nautical_dawn,nautical_dusk,astronomical_dawn,astronomical_dusk,yoake,higure,"
                             "sunrise_azimuth,sunset_azimuth,sun_altitude,place,latitude,longitude\r";
    ASSERT_GE(all[0].size(), tail.size());
    EXPECT_EQ(all[0].substr(all[0].size() - tail.size()), tail);
    const std::vector<std::string> twilight = split_lines(run({"--format=csv", "--twilight", "-n", "1", "2026-12-21"}).out);
    // Right after the columns every row carries.
    std::string carried = split_lines(run({"--format=csv", "-n", "1", "2026-12-21"}).out)[0];
    carried.pop_back(); // its CR
    EXPECT_EQ(twilight[0].rfind(carried + ",civil_dawn,", 0), 0u) << twilight[0];
    EXPECT_NE(twilight[0].find(",higure,place,"), std::string::npos) << twilight[0];
    // Tokyo on 2025-12-22: 夜明 6:11:25, 日暮 17:07:38 by DE431 (above).
    const std::string line = after_place(run({"--twilight", "-n", "1", "2025-12-22"}).out);
    EXPECT_NE(line.find(" 夜明 6:11 日暮17:08\n"), std::string::npos) << line;
    EXPECT_EQ(line.find("日の出"), std::string::npos) << line;
    // --place names the place of the twilight alone too.
    EXPECT_EQ(run({"--azimuth", "--place=Naha", "2026-12-21"}).status, 0);
}

// Where the Sun does not rise or set: at 70°N on 2026-06-21 it sets not,
// nor dips 6° down (no twilight at all); on 2026-12-21 it rises not, but
// its centre comes within 3.4° of the horizon (90° - 70° - 23.44°), so that
// civil dawn and 夜明 come, and 南中高度 is below the horizon. At 55°45'N
// (Moscow) the Sun's June midnight is 10.8° down: no astronomical or
// nautical twilight, the civil one yes.
TEST(TwilightTest, DaysWithoutTheEvents)
{
    const std::vector<std::string> june = {"--twilight", "--azimuth", "--place=70,25", "-n", "1", "2026-06-21"};
    const std::string line = after_place(run(june).out);
    EXPECT_NE(line.find("夜明--:-- 日暮--:-- 日の出方位  -.- 日の入方位  -.- 南中高度 43.4"), std::string::npos) << line;
    std::vector<std::string> csv = june;
    csv.push_back("--format=csv");
    const std::vector<std::string> rows = split_lines(run(csv).out);
    EXPECT_NE(rows[1].find(",,,,,,,,,,,43.4,,70.000000,25.000000\r"), std::string::npos) << rows[1];
    std::vector<std::string> json = june;
    json.push_back("--format=json");
    const std::string object = run(json).out;
    EXPECT_NE(object.find("\"civil_dawn\":null,"), std::string::npos) << object;
    EXPECT_NE(object.find("\"sunset_azimuth\":null,\"sun_altitude\":43.4,"), std::string::npos) << object;
    const std::string december = run({"--format=json", "--sun", "--twilight", "--azimuth", "--place=70,25", "-n", "1", "2026-12-21"}).out;
    EXPECT_NE(december.find("\"sunrise\":null,"), std::string::npos) << december;
    EXPECT_EQ(december.find("\"civil_dawn\":null"), std::string::npos) << december;
    EXPECT_EQ(december.find("\"yoake\":null"), std::string::npos) << december;
    EXPECT_NE(december.find("\"sun_altitude\":-3.4,"), std::string::npos) << december;
    const std::string moscow = run({"--format=json", "--twilight", "--place=55.75,37.6", "-n", "1", "2026-06-21"}).out;
    EXPECT_NE(moscow.find("\"nautical_dawn\":null,\"nautical_dusk\":null,\"astronomical_dawn\":null,"
                          "\"astronomical_dusk\":null,"),
              std::string::npos)
        << moscow;
    EXPECT_EQ(moscow.find("\"civil_dawn\":null"), std::string::npos) << moscow;
}

// The twilight's and the directions' fields keep their columns down the
// lines, days with and without the events alike (at 70°N, where the Sun
// stops setting on 2026-05-17), however the terminal draws ● and ○.
TEST(TwilightTest, OneColumnEach)
{
    for (const drawing &d : DRAWINGS) {
        SCOPED_TRACE(d.name);
        const run_result r = run({"--sun", "--moon", "--twilight", "--azimuth", "--place=70,25", "2026-05-14"}, d.env);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string out = d.env[0] == "LANG=ja_JP.SJIS" ? convert_text(r.out, "CP932", "UTF-8") : r.out;
        EXPECT_EQ(place_line(out), "地点 70.0000,25.0000");
        const std::vector<std::string> lines = split_lines(after_place(out));
        ASSERT_EQ(lines.size(), 7u);
        ASSERT_NE(lines[0].find("日の入方位346.2"), std::string::npos) << lines[0];
        ASSERT_NE(lines[3].find("日の出方位  -.-"), std::string::npos) << lines[3];
        for (const char *label : {"夜明", "日暮", "日の出方位", "日の入方位", "南中高度"}) {
            const std::size_t column = column_of(lines[0], label, d.wide);
            for (const std::string &line : lines)
                EXPECT_EQ(column_of(line, label, d.wide), column) << label << " in " << line;
        }
        for (const std::string &line : lines)
            EXPECT_EQ(column_of(line + "|", "|", d.wide), column_of(lines[0] + "|", "|", d.wide)) << line;
    }
}

} // namespace
