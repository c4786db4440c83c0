// The library's messages in English and in Japanese, each language's texts
// in one literal, in the order of library_message, so that the program
// needs no relocation per text when it loads.
#include "messages.h"

namespace {

// A language's texts and where each starts.
template <std::size_t COUNT>
struct text_table {
    const char *texts;
    unsigned short at[COUNT];

    const char *operator[](int id) const { return texts + at[static_cast<std::size_t>(id)]; }
};

// Needs the texts, each ended by a "\0" of its own, in one literal. Returns
// how many it holds, for a static_assert beside the table.
template <std::size_t SIZE>
constexpr int text_count(const char (&texts)[SIZE])
{
    int count = 0;
    for (std::size_t i = 0; i + 1 < SIZE; ++i)
        count += texts[i] == '\0' ? 1 : 0;
    return count;
}

// Needs the texts as text_count takes them. Returns them as a table.
template <std::size_t COUNT, std::size_t SIZE>
constexpr text_table<COUNT> table_of(const char (&texts)[SIZE])
{
    text_table<COUNT> table{texts, {}};
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < SIZE && count < COUNT; ++i) {
        if (texts[i] == '\0') {
            table.at[count++] = static_cast<unsigned short>(start);
            start = i + 1;
        }
    }
    return table;
}

constexpr char ENGLISH[] =
    // not_year
    "not a year or a date, give YYYY, an era year such as R8, or a date: %1"
    "\0"
    // not_month
    "not a month or a date, give YYYY-MM, an era month such as R8.12, or a date: %1"
    "\0"
    // not_date
    "not a date, give YYYY-MM-DD, YYYY/MM/DD, an era date such as R8.12.20, or --old: %1"
    "\0"
    // year_range
    "the year must be from 0001 to 9999: %1"
    "\0"
    // no_such_day
    "no such day: %1 (its month has %2 days)"
    "\0"
    // no_such_month
    "no such month: %1"
    "\0"
    // month_not_taken
    "only -m and -3 take a month alone: %1"
    "\0"
    // year_not_taken
    "only -y takes a year alone: %1"
    "\0"
    // before_calendar
    "before Meiji 6 (1873-01-01) Japan kept the old calendar: %1"
    "\0"
    // outside_era
    "%2 runs from %3 to %4: %1"
    "\0"
    // era_from
    "%2 began on %3: %1"
    "\0"
    // old_no_such_day
    "no such day in the old calendar: %1 (its month has %2 days)"
    "\0"
    // old_no_leap_month
    "the old calendar has no leap month in %2: %1"
    "\0"
    // old_other_leap_month
    "the leap month of old-calendar %2 follows month %3, not month %4: %1"
    "\0"
    // old_outside_table
    "the old calendar is known here for the years %2 to %3: %1"
    "\0"
    // not_old_date
    "--old takes YYYY-MM-DD or, for a leap month, YYYY-LMM-DD, not %1"
    "\0"
    // find_unknown
    "--find does not know %1; the manual page lists its words"
    "\0"
    // find_unknown_near
    "--find does not know %1 (did you mean %2?); the manual page lists its words"
    "\0"
    // find_too_many
    "at most 16 --find; not also %1"
    "\0"
    // find_too_many_words
    "the --find options name at most 128 things in all; not also %1"
    "\0"
    // unknown_place
    "no such place %1; give a prefecture's seat (--place=help lists them) or LAT,LON in decimal degrees, "
    "north and east positive"
    "\0"
    // unknown_place_near
    "no such place %1 (did you mean %2?); --place=help lists the seats"
    "\0"
    // place_range
    "the latitude must be from -90 to 90 and the longitude from -180 to 180: %1"
    "\0"
    // era_meiji
    "Meiji"
    "\0"
    // era_taisho
    "Taisho"
    "\0"
    // era_showa
    "Showa"
    "\0"
    // era_heisei
    "Heisei"
    "\0"
    // era_reiwa
    "Reiwa"
    "\0"
    // names_between
    ", "
    "\0"
    // names_last
    " or "
    "\0";
static_assert(text_count(ENGLISH) == LIBRARY_MESSAGE_COUNT, "an English text for each message");

constexpr char JAPANESE[] =
    // not_year
    "年でも日付でもありません。YYYY、令和8年、R8 か日付で指定してください: %1"
    "\0"
    // not_month
    "月でも日付でもありません。YYYY-MM、令和8年12月、R8.12 か日付で指定してください: %1"
    "\0"
    // not_date
    "日付ではありません。YYYY-MM-DD、令和8年12月20日、R8.12.20、旧YYYY-MM-DD のいずれかで指定してください: %1"
    "\0"
    // year_range
    "年は 0001 から 9999 までです: %1"
    "\0"
    // no_such_day
    "その日はありません: %1 (その月は %2 日まで)"
    "\0"
    // no_such_month
    "その月はありません: %1"
    "\0"
    // month_not_taken
    "月だけを指定できるのは -m と -3 です: %1"
    "\0"
    // year_not_taken
    "年だけを指定できるのは -y です: %1"
    "\0"
    // before_calendar
    "明治6年1月1日 (1873-01-01) より前は旧暦の時代です: %1"
    "\0"
    // outside_era
    "%2は %3 から %4 までです: %1"
    "\0"
    // era_from
    "%2は %3 からです: %1"
    "\0"
    // old_no_such_day
    "旧暦のその日はありません: %1 (その月は %2 日まで)"
    "\0"
    // old_no_leap_month
    "旧暦 %2 年に閏月はありません: %1"
    "\0"
    // old_other_leap_month
    "旧暦 %2 年の閏月は閏 %3 月で、閏 %4 月はありません: %1"
    "\0"
    // old_outside_table
    "旧暦は %2 年から %3 年までです: %1"
    "\0"
    // not_old_date
    "--old に指定できるのは YYYY-MM-DD か、閏月なら YYYY-LMM-DD です: %1"
    "\0"
    // find_unknown
    "--find の知らない語です: %1 (語の一覧はマニュアルに)"
    "\0"
    // find_unknown_near
    "--find の知らない語です: %1 (%2 のことですか。語の一覧はマニュアルに)"
    "\0"
    // find_too_many
    "--find は 16 個までです: %1 は重ねられません"
    "\0"
    // find_too_many_words
    "--find で名指せるのは合わせて 128 までです: %1 は加えられません"
    "\0"
    // unknown_place
    "その地点はありません: %1 (都道府県庁所在地か、緯度,経度 を十進の度で、北緯と東経を正として指定してください。"
    "所在地の一覧は --place=help)"
    "\0"
    // unknown_place_near
    "その地点はありません: %1 (%2 のことですか。所在地の一覧は --place=help)"
    "\0"
    // place_range
    "緯度は -90 から 90、経度は -180 から 180 までです: %1"
    "\0"
    // era_meiji
    "明治"
    "\0"
    // era_taisho
    "大正"
    "\0"
    // era_showa
    "昭和"
    "\0"
    // era_heisei
    "平成"
    "\0"
    // era_reiwa
    "令和"
    "\0"
    // names_between
    "、"
    "\0"
    // names_last
    "、"
    "\0";
static_assert(text_count(JAPANESE) == LIBRARY_MESSAGE_COUNT, "a Japanese text for each message");

constexpr text_table<static_cast<std::size_t>(LIBRARY_MESSAGE_COUNT)> ENGLISH_TEXTS = table_of<static_cast<std::size_t>(LIBRARY_MESSAGE_COUNT)>(ENGLISH);
constexpr text_table<static_cast<std::size_t>(LIBRARY_MESSAGE_COUNT)> JAPANESE_TEXTS = table_of<static_cast<std::size_t>(LIBRARY_MESSAGE_COUNT)>(JAPANESE);

// The statuses in the order of their texts below, and after them the
// texts of a status the library does not know.
constexpr nanoka_status STATUSES[] = {
    NANOKA_OK, NANOKA_ERROR_ARGUMENT, NANOKA_ERROR_SPACE, NANOKA_NOT_A_DATE, NANOKA_MONTH_NOT_TAKEN,
    NANOKA_YEAR_NOT_TAKEN, NANOKA_YEAR_RANGE, NANOKA_NO_SUCH_MONTH, NANOKA_NO_SUCH_DAY, NANOKA_BEFORE_CALENDAR,
    NANOKA_OUTSIDE_ERA, NANOKA_OLD_NO_SUCH_DAY, NANOKA_OLD_NO_SUCH_LEAP_MONTH, NANOKA_OLD_OUTSIDE_TABLE,
    NANOKA_NOT_AN_OLD_DATE, NANOKA_UNKNOWN_PLACE, NANOKA_PLACE_RANGE, NANOKA_UNKNOWN_WORD, NANOKA_TOO_MANY_GROUPS,
    NANOKA_TOO_MANY_WORDS, NANOKA_OUTSIDE_WORKDAYS,
};
constexpr std::size_t STATUS_COUNT = sizeof STATUSES / sizeof STATUSES[0];

// Each status's name, and what it says in English and in Japanese.
constexpr char STATUS_NAMES[] =
    "NANOKA_OK"
    "\0"
    "NANOKA_ERROR_ARGUMENT"
    "\0"
    "NANOKA_ERROR_SPACE"
    "\0"
    "NANOKA_NOT_A_DATE"
    "\0"
    "NANOKA_MONTH_NOT_TAKEN"
    "\0"
    "NANOKA_YEAR_NOT_TAKEN"
    "\0"
    "NANOKA_YEAR_RANGE"
    "\0"
    "NANOKA_NO_SUCH_MONTH"
    "\0"
    "NANOKA_NO_SUCH_DAY"
    "\0"
    "NANOKA_BEFORE_CALENDAR"
    "\0"
    "NANOKA_OUTSIDE_ERA"
    "\0"
    "NANOKA_OLD_NO_SUCH_DAY"
    "\0"
    "NANOKA_OLD_NO_SUCH_LEAP_MONTH"
    "\0"
    "NANOKA_OLD_OUTSIDE_TABLE"
    "\0"
    "NANOKA_NOT_AN_OLD_DATE"
    "\0"
    "NANOKA_UNKNOWN_PLACE"
    "\0"
    "NANOKA_PLACE_RANGE"
    "\0"
    "NANOKA_UNKNOWN_WORD"
    "\0"
    "NANOKA_TOO_MANY_GROUPS"
    "\0"
    "NANOKA_TOO_MANY_WORDS"
    "\0"
    "NANOKA_OUTSIDE_WORKDAYS"
    "\0"
    "NANOKA_UNKNOWN_STATUS"
    "\0";
constexpr char STATUS_ENGLISH[] =
    "no fault"
    "\0"
    "a null pointer, a size below the structure's, a number out of range or a date that is not real was given"
    "\0"
    "the text does not fit in the room given, and is cut"
    "\0"
    "not a date"
    "\0"
    "a month alone is not taken here"
    "\0"
    "a year alone is not taken here"
    "\0"
    "the year must be from 0001 to 9999"
    "\0"
    "no such month"
    "\0"
    "no such day"
    "\0"
    "before Meiji 6 (1873-01-01) Japan kept the old calendar"
    "\0"
    "the date lies outside its era"
    "\0"
    "no such day in the old calendar"
    "\0"
    "no such leap month in the old calendar"
    "\0"
    "the old calendar is not known here for that year"
    "\0"
    "not an old-calendar date"
    "\0"
    "no such place"
    "\0"
    "the latitude must be from -90 to 90 and the longitude from -180 to 180"
    "\0"
    "a word that names nothing"
    "\0"
    "at most 16 groups of words"
    "\0"
    "the words name at most 128 things in all"
    "\0"
    "the working days are known from 1989-01-01, when the law on the government offices' days off took effect, "
    "to 2100-12-31"
    "\0"
    "a status this library does not know"
    "\0";
constexpr char STATUS_JAPANESE[] =
    "誤りはありません"
    "\0"
    "引数が正しくありません (空のポインタ、構造体より小さい大きさ、範囲外の値、実在しない日付)"
    "\0"
    "文字列が渡された場所に収まらず、途中までです"
    "\0"
    "日付ではありません"
    "\0"
    "ここでは月だけを指定できません"
    "\0"
    "ここでは年だけを指定できません"
    "\0"
    "年は 0001 から 9999 までです"
    "\0"
    "その月はありません"
    "\0"
    "その日はありません"
    "\0"
    "明治6年1月1日 (1873-01-01) より前は旧暦の時代です"
    "\0"
    "その元号の期間の外です"
    "\0"
    "旧暦のその日はありません"
    "\0"
    "旧暦のその閏月はありません"
    "\0"
    "その年の旧暦はわかりません"
    "\0"
    "旧暦の日付ではありません"
    "\0"
    "その地点はありません"
    "\0"
    "緯度は -90 から 90、経度は -180 から 180 までです"
    "\0"
    "何も名指さない語です"
    "\0"
    "語の組は 16 までです"
    "\0"
    "語で名指せるのは合わせて 128 までです"
    "\0"
    "営業日・開庁日がわかるのは、行政機関の休日に関する法律が施行された 1989-01-01 から 2100-12-31 までです"
    "\0"
    "このライブラリの知らない状態です"
    "\0";
static_assert(text_count(STATUS_NAMES) == static_cast<int>(STATUS_COUNT) + 1 &&
                  text_count(STATUS_ENGLISH) == static_cast<int>(STATUS_COUNT) + 1 &&
                  text_count(STATUS_JAPANESE) == static_cast<int>(STATUS_COUNT) + 1,
              "a name and two texts for each status, and for one unknown");
constexpr text_table<STATUS_COUNT + 1> STATUS_NAME_TEXTS = table_of<STATUS_COUNT + 1>(STATUS_NAMES);
constexpr text_table<STATUS_COUNT + 1> STATUS_ENGLISH_TEXTS = table_of<STATUS_COUNT + 1>(STATUS_ENGLISH);
constexpr text_table<STATUS_COUNT + 1> STATUS_JAPANESE_TEXTS = table_of<STATUS_COUNT + 1>(STATUS_JAPANESE);

// Needs a status. Returns its row of the tables, STATUS_COUNT for one unknown.
int row_of_status(nanoka_status status)
{
    int row = 0;
    constexpr int STATUS_ROWS = static_cast<int>(STATUS_COUNT);
    while (row < STATUS_ROWS && STATUSES[row] != status)
        ++row;
    return row;
}

} // namespace

const char *library_text(library_message id, nanoka_language language)
{
    return language == NANOKA_JAPANESE ? JAPANESE_TEXTS[id] : ENGLISH_TEXTS[id];
}

const char *status_text(nanoka_status status, nanoka_language language)
{
    const int row = row_of_status(status);
    return language == NANOKA_JAPANESE ? STATUS_JAPANESE_TEXTS[row] : STATUS_ENGLISH_TEXTS[row];
}

const char *status_name(nanoka_status status)
{
    return STATUS_NAME_TEXTS[row_of_status(status)];
}

bool fill_words(char *out, std::size_t size, const char *text, const char *const *words, int count)
{
    std::size_t n = 0;
    bool whole = true;
    const auto put = [&](char c) {
        if (n + 1 < size)
            out[n++] = c;
        else
            whole = false;
    };
    for (const char *p = text; *p != '\0'; ++p) {
        const int index = p[1] - '1';
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && index < count) {
            for (const char *w = words[index]; *w != '\0'; ++w)
                put(*w);
            ++p;
        } else {
            put(*p);
        }
    }
    if (size > 0)
        out[n] = '\0';
    return whole && size > 0;
}

bool list_names(const char *const *names, int count, nanoka_language language, char *out, std::size_t size)
{
    // A name goes whole, with what joins it, or not at all: no character is cut.
    std::size_t n = 0;
    bool whole = true;
    for (int i = 0; i < count && whole; ++i) {
        const char *joiner =
            i == 0 ? "" : library_text(i + 1 == count ? LIBRARY_NAMES_LAST : LIBRARY_NAMES_BETWEEN, language);
        std::size_t joiner_length = 0;
        while (joiner[joiner_length] != '\0')
            ++joiner_length;
        std::size_t name_length = 0;
        while (names[i][name_length] != '\0')
            ++name_length;
        if (n + joiner_length + name_length + 1 > size) {
            whole = false;
            break;
        }
        for (std::size_t k = 0; k < joiner_length; ++k)
            out[n++] = joiner[k];
        for (std::size_t k = 0; k < name_length; ++k)
            out[n++] = names[i][k];
    }
    if (size > 0)
        out[n] = '\0';
    return whole && size > 0;
}
