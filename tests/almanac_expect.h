// What the almanac edition's end-to-end tests expect of a day, by rules of
// the tests' own: the old calendar from tests/meeus.h (week_walks.h), the
// 雑節 counted here from the table's terms, the line as the edition prints
// it; and how the tests run the edition, in the build's encoding.
#ifndef NANOKA_TESTS_ALMANAC_EXPECT_H
#define NANOKA_TESTS_ALMANAC_EXPECT_H

#include <clocale>
#include <cstdint>
#include <cwchar>
#include <locale.h>
#include <map>
#include <string>
#include <vector>

#include "almanac.h"
#include "build_config.h"
#include "iconv_text.h"
#include "lunar.h"
#include "marks_reference.h"
#include "program_run.h"
#include "test_dates.h"
#include "week_walks.h"

#if NANOKA_BUILD_UTF8
inline const char *const OUTPUT_ENCODING = "UTF-8";
#else
inline const char *const OUTPUT_ENCODING = "CP932";
#endif

// The program's output in UTF-8; a failure when it is not valid text of the
// encoding the program was built for.
inline std::string to_utf8(const std::string &output)
{
    return convert_text(output, OUTPUT_ENCODING, "UTF-8");
}

inline std::string utf8_to_sjis(const std::string &text)
{
    return convert_text(text, "UTF-8", "CP932");
}

// Needs UTF-8 text. Returns the columns a UTF-8 terminal gives it, each
// character as wide as the C library's wcwidth says in a UTF-8 locale: an
// East Asian Ambiguous one (● ○) a column, as tmux, xterm and GNOME
// Terminal draw them by default. (Drawn wide, each character of the
// edition's takes as many columns as its bytes in Shift_JIS.)
inline std::size_t utf8_columns(const std::string &text)
{
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == static_cast<locale_t>(nullptr)) {
        ADD_FAILURE() << "no C.UTF-8 locale";
        return 0;
    }
    const locale_t before = uselocale(utf8);
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned int code = length == 1 ? c : c & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        const int width = wcwidth(static_cast<wchar_t>(code));
        columns += width > 0 ? static_cast<std::size_t>(width) : 0;
        i += length;
    }
    uselocale(before);
    freelocale(utf8);
    return columns;
}

// The locale the edition runs in unless a test gives its own variables: the
// build's encoding.
inline const char *const BUILD_LOCALE = NANOKA_BUILD_UTF8 ? "LC_CTYPE=C.UTF-8" : "LC_CTYPE=ja_JP.SJIS";

// Runs the almanac edition as run_program does; with no variables given, in
// the build's locale.
inline run_result run_nanoka(const std::string &tz, const std::string &clock, stdout_to where = stdout_to::pipe,
                             const std::vector<std::string> &args = {}, const std::vector<std::string> &env = {})
{
    return run_program(tz, clock, where, args, env.empty() ? std::vector<std::string>{BUILD_LOCALE} : env);
}

// Runs the edition with `environment` added; the clock at 10:00 JST on `today`.
inline run_result run_view(civil_date today, const std::vector<std::string> &args,
                           const std::vector<std::string> &environment = {})
{
    extra_environment = environment;
    const run_result run = run_nanoka(JST, jst_clock(today, 10 * 3600), stdout_to::pipe, args);
    extra_environment.clear();
    return run;
}

// The 雑節 of one year, by the rules calendar/zassetsu.cpp cites (those of
// 暦要項 and the traditional ones), written here apart from it: from the days
// of the table's terms and solar longitudes (held against tests/meeus.h by
// almanac_series_test) and the test's own sexagenary count.
class zassetsu_year {
public:
    static constexpr const char *NAMES[] = {"節分",     "彼岸入り", "彼岸明け", "社日",     "八十八夜", "二百十日",
                                            "二百二十日", "入梅",     "半夏生",   "土用入り", "土用の丑"};

    explicit zassetsu_year(int y)
    {
        const auto day = [y](int m, int d) { return days_from_civil({y, m, d}); };
        const almanac_entry *months = &almanac_table[(y - ALMANAC_YEARS.first) * 12];
        const std::int64_t risshun = day(2, months[1].first_term_day);
        add(risshun - 1, 0);
        for (int m : {3, 9}) {
            const std::int64_t equinox = day(m, months[m - 1].second_term_day);
            add(equinox - 3, 1);
            add(equinox + 3, 2);
            // The 戊 days within five days; of two, the earlier to the almanac of 1874
            // and, from that of 1881, when the equinox is before noon.
            std::vector<std::int64_t> bo;
            for (std::int64_t n = equinox - 5; n <= equinox + 5; ++n)
                if (stem(n) == 4)
                    bo.push_back(n);
            add(bo.size() == 1 || y <= 1874 || months[m - 1].equinox_before_noon ? bo[0] : bo[1], 3);
        }
        add(risshun + 87, 4);
        add(risshun + 209, 5);
        add(risshun + 219, 6);
        add(day(6, months[5].solar_mark_day), 7);
        add(day(7, months[6].solar_mark_day), 8);
        // Each 土用 from its longitude to the day before the next season's first term.
        const int starts[][2] = {{1, months[0].solar_mark_day}, {4, months[3].solar_mark_day},
                                 {7, months[6].second_solar_mark_day}, {10, months[9].solar_mark_day}};
        for (const auto &start : starts) {
            const std::int64_t first = day(start[0], start[1]);
            add(first, 9);
            const std::int64_t next_term = day(start[0] + 1, months[start[0]].first_term_day);
            for (std::int64_t n = first; n < next_term; ++n)
                if (branch(n) == 1)
                    add(n, 10);
        }
    }

    // Needs a day number of the year. Returns its 雑節 in the order above.
    std::vector<std::string> on(std::int64_t n) const
    {
        std::vector<std::string> names;
        const auto found = days_.find(n);
        if (found != days_.end())
            for (int i = 0; i < 11; ++i)
                if ((found->second & (1u << i)) != 0)
                    names.push_back(NAMES[i]);
        return names;
    }

private:
    // The cycle by Julian Day Number: JDN 2451545 (2000-01-01) is 戊午, 54.
    static int cycle(std::int64_t n) { return static_cast<int>((n + 2440588 + 49) % 60); }
    static int stem(std::int64_t n) { return cycle(n) % 10; }
    static int branch(std::int64_t n) { return cycle(n) % 12; }
    void add(std::int64_t n, int kind) { days_[n] |= 1u << kind; }

    std::map<std::int64_t, unsigned> days_;
};

// Needs a date of the almanac's years. Returns its 雑節.
inline std::vector<std::string> expected_zassetsu(civil_date date)
{
    static std::map<int, zassetsu_year> years;
    auto found = years.find(date.year);
    if (found == years.end())
        found = years.emplace(date.year, zassetsu_year(date.year)).first;
    return found->second.on(days_from_civil(date));
}

// Needs a date of the old calendar's years and its old-calendar date (the
// tests' own). Returns the days a wall calendar names on it, by rules of
// the tests' own: the 五節句 by their dates (1/7, 3/3, 5/5, 7/7, 9/9), 十五夜
// and 十三夜 the ordinary months' 08/15 and 09/13, and 伝統的七夕 the
// ordinary 07/07: under the rule of the principal terms the 7th month is
// the one holding 処暑, and it begins on the day of the new moon nearest
// before or on 処暑's day, as the observatory counts its seven days from.
inline std::vector<std::string> expected_named_days(civil_date date, const old_date &old)
{
    std::vector<std::string> names;
    const int md = date.month * 100 + date.day;
    static const std::map<int, const char *> gosekku = {
        {107, "人日"}, {303, "上巳"}, {505, "端午"}, {707, "七夕"}, {909, "重陽"}};
    if (const auto found = gosekku.find(md); found != gosekku.end())
        names.push_back(found->second);
    const int old_md = old.leap ? 0 : old.month * 100 + old.day;
    if (old_md == 815)
        names.push_back("十五夜");
    if (old_md == 913)
        names.push_back("十三夜");
    if (old_md == 707)
        names.push_back("伝統的七夕");
    return names;
}

// Needs a date of the old calendar's years. Returns the almanac's marks of
// the day, one space between two, in UTF-8.
inline std::string almanac_marks(civil_date date, const old_date &old)
{
    static const char *const terms[TERM_COUNT] = {
        "小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至",
        "小暑", "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
    };
    static const char *const holidays[] = {
        "", "元日", "成人の日", "建国記念の日", "春分の日", "天皇誕生日", "みどりの日", "昭和の日", "憲法記念日",
        "こどもの日", "海の日", "山の日", "敬老の日", "秋分の日", "体育の日", "スポーツの日", "文化の日",
        "勤労感謝の日", "振替休日", "国民の休日", "皇太子明仁親王の結婚の儀の行われる日",
        "昭和天皇の大喪の礼の行われる日", "即位礼正殿の儀の行われる日", "皇太子徳仁親王の結婚の儀の行われる日",
        "天皇の即位の日", "神武天皇即位日", "元始祭", "新年宴会", "孝明天皇祭", "紀元節", "神武天皇祭", "神嘗祭",
        "天長節", "新嘗祭", "春季皇霊祭", "秋季皇霊祭", "明治天皇祭", "天長節祝日", "明治節", "大正天皇祭",
        "明治天皇大喪儀", "即位ノ礼", "大嘗祭", "即位礼及大嘗祭後大饗第一日", "大正天皇大喪儀", "皇大神宮遷御当日",
    };
    static_assert(sizeof holidays / sizeof holidays[0] == HOLIDAY_COUNT, "a name for every holiday");
    // The tests' own reference (marks_reference.h: the holiday laws written
    // here, the terms and phases of tests/meeus.h); the table's reading
    // stands in only where an event lies too near midnight for the series
    // to decide its day (about 250 days of 1873-2100, each listed there).
    const reference_marks ref = reference_marks_of(date);
    const day_marks m = marks_on(date.year, date.month, date.day);
    std::vector<std::string> marks;
    std::string moon;
    if (ref.moon.decided)
        moon = ref.moon.name;
    else if (old.day == 1)
        moon = "●新月";
    else if (m.quarter == FIRST_QUARTER)
        moon = "上弦";
    else if (m.full_moon)
        moon = "○満月";
    else if (m.quarter == LAST_QUARTER)
        moon = "下弦";
    if (!moon.empty())
        marks.push_back(moon);
    const std::string term = ref.term.decided ? ref.term.name : m.term != NO_TERM ? terms[m.term] : "";
    if (!term.empty())
        marks.push_back(term);
    for (const std::string &name : expected_zassetsu(date))
        marks.push_back(name);
    std::string holiday = ref.holiday.decided ? ref.holiday.name : holidays[m.holiday];
    // The equinoxes the gazette has announced run to 2027 (官報 2026-02-02,
    // 令和9年暦要項); a later one is marked as computed, and so is a day off
    // next to it: the 振替休日 after a Sunday equinox, the 国民の休日 before 秋分の日.
    constexpr int LAST_GAZETTED = 2027;
    const bool equinox = holiday == "春分の日" || holiday == "秋分の日";
    const bool follows = (holiday == "振替休日" && (date.month == 3 || (date.month == 9 && date.day >= 23))) ||
                         (holiday == "国民の休日" && date.month == 9);
    if (date.year > LAST_GAZETTED && (equinox || follows))
        holiday += "(予定)";
    if (!holiday.empty())
        marks.push_back(holiday);
    for (const std::string &name : expected_named_days(date, old))
        marks.push_back(name);
    std::string text;
    for (const std::string &mark : marks)
        text += (text.empty() ? "" : " ") + mark;
    return text;
}

// The line the almanac edition prints for `date`, in UTF-8.
inline std::string expected_line(civil_date date)
{
    std::string line = gregorian_part(date);
    if (date.year >= lunar_years.first && date.year <= lunar_years.last) {
        const old_date old = independent_old_date(date);
        line += old_part(old) + almanac_marks(date, old);
    }
    return line;
}

inline std::vector<std::string> expected_week(civil_date first)
{
    return expected_week(first, expected_line);
}

inline std::vector<std::string> expected_days(civil_date first, const std::vector<civil_date> &skipped)
{
    return expected_days(first, skipped, expected_line);
}

// A successful run: status 0, nothing on standard error, and the lines.
inline std::vector<std::string> listing(const std::string &tz, const std::string &clock)
{
    return successful_lines(run_nanoka(tz, clock), to_utf8);
}

#endif
