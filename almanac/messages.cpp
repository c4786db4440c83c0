// The almanac edition's messages: the texts of English and Japanese in
// UTF-8 (those of Shift_JIS are in messages_sjis.cpp), and the choice among
// them, which platform/ follows for its own messages.
#include "messages.h"

#include <cerrno>
#include <cstring>

#include "console.h"
#include "report.h"

namespace {

constexpr char ENGLISH[] =
    // usage
    "usage: nanoka [OPTION]... [DATE]\n"
    "Prints seven days, from today or from DATE, each with the old calendar\n"
    "(kyureki) and its rokuyo, the phases of the moon, the solar terms, the\n"
    "zassetsu and the national holidays of Japan.\n"
    "  DATE            YYYY-MM-DD or YYYY/MM/DD, a local date of the years 0001 to 9999\n"
    "  -n, --days=N    N days instead of seven (up to 9999-12-31)\n"
    "  -m, --month     the month of DATE (or YYYY-MM) as a calendar grid\n"
    "  -3              the month before, this one and the one after\n"
    "  -y, --year      the twelve months of the year of DATE (or YYYY)\n"
    "  --color[=WHEN]  Sundays and days off red, Saturdays blue, today reversed;\n"
    "                  WHEN is auto (on a terminal, unless NO_COLOR or TERM=dumb),\n"
    "                  always or never\n"
    "  --kanshi        the day's kanshi (sexagenary cycle) on each line\n"
    "  --format=FORM   text (the default), csv, json or ics (iCalendar): the days\n"
    "                  for other programs, always in UTF-8\n"
    "  --ics-daily     with --format=ics, an event a day with its old-calendar date\n"
    "  --encoding=E    write E, utf-8 or shift_jis (by default as the locale says)\n"
    "  -h, --help      print this and exit\n"
    "  -V, --version   print the version and the build, and exit\n"
    "  --              end the options: what follows is the date\n"
    "\0"
    // version_edition
    "almanac edition: national holidays, the 24 solar terms, the zassetsu, the true phases of the moon"
    "\0"
    // version_table
    "old calendar: %1 to %2, computed from the Sun and the Moon"
    "\0"
    // version_output
    "output: %1"
    "\0"
    // see_help
    " (see nanoka --help)"
    "\0"
    // cut
    "(cut, %1 bytes)"
    "\0"
    // one_view
    "one view at most (-n, -m, -3, -y); not also %1"
    "\0"
    // days_range
    "the number of days must be from 1 to 3652059: %1"
    "\0"
    // color_value
    "--color takes auto, always or never, not %1"
    "\0"
    // format_value
    "--format takes text, csv, json or ics, not %1"
    "\0"
    // encoding_value
    "--encoding takes utf-8 or shift_jis, not %1"
    "\0"
    // unknown_option
    "unknown option %1"
    "\0"
    // extra_operand
    "one date at most; extra operand %1"
    "\0"
    // value_needed
    "a value is needed after %1"
    "\0"
    // days_needed
    "a number of days is needed after %1"
    "\0"
    // not_year
    "not a year or a date, give YYYY or YYYY-MM-DD: %1"
    "\0"
    // not_month
    "not a month or a date, give YYYY-MM or YYYY-MM-DD: %1"
    "\0"
    // not_date
    "not a date, give YYYY-MM-DD or YYYY/MM/DD: %1"
    "\0"
    // year_range
    "the year must be from 0001 to 9999: %1"
    "\0"
    // no_such_day
    "no such day: %1"
    "\0"
    // ics_daily_needs_ics
    "--ics-daily needs --format=ics"
    "\0"
    // days_past_end
    "%1 days from %2 run past 9999-12-31"
    "\0"
    // cannot_read_clock
    "cannot read the clock"
    "\0"
    // cannot_convert_clock
    "cannot convert the clock to local time"
    "\0"
    // cannot_find_noon
    "cannot find local noon of today"
    "\0"
    // write_error
    "write error"
    "\0"
    // reason_no_space
    "\0"
    // reason_io
    "\0"
    // reason_bad_descriptor
    "\0"
    // reason_overflow
    "\0"
    // reason_invalid
    "\0"
    // reason_not_implemented
    "\0"
    // reason_broken_pipe
    "\0"
    // reason_too_large
    "\0";
static_assert(message_count(ENGLISH) == MESSAGE_COUNT, "an English text for each message");

constexpr char JAPANESE_UTF8[] =
    // usage
    "使い方: nanoka [オプション]... [日付]\n"
    "今日から、または日付から七日間を、一日一行で表示します。旧暦とその六曜、\n"
    "月の満ち欠け、二十四節気、雑節、日本の国民の祝日を添えます。\n"
    "  日付            YYYY-MM-DD または YYYY/MM/DD (0001 年から 9999 年までの地方日付)\n"
    "  -n, --days=N    七日ではなく N 日 (9999-12-31 まで)\n"
    "  -m, --month     日付の月 (または YYYY-MM) を暦の形で\n"
    "  -3              前の月、その月、次の月\n"
    "  -y, --year      日付の年 (または YYYY) の十二か月\n"
    "  --color[=WHEN]  日曜と休日を赤、土曜を青、今日を反転で表示。\n"
    "                  WHEN は auto (端末で、NO_COLOR も TERM=dumb もないとき)、\n"
    "                  always、never のいずれか\n"
    "  --kanshi        各行にその日の干支\n"
    "  --format=FORM   text (既定)、csv、json、ics (iCalendar): 他のプログラム向けの\n"
    "                  形式で、常に UTF-8\n"
    "  --ics-daily     --format=ics で、旧暦の日付と六曜を毎日の予定に\n"
    "  --encoding=E    文字コード E (utf-8 か shift_jis) で出力 (既定はロケールに従う)\n"
    "  -h, --help      この説明を表示して終了\n"
    "  -V, --version   版とビルドを表示して終了\n"
    "  --              オプションの終わり (後に続くのは日付)\n"
    "\0"
    // version_edition
    "暦注版: 国民の祝日、二十四節気、雑節、真の月の満ち欠け"
    "\0"
    // version_table
    "旧暦: %1 年から %2 年まで、太陽と月の運行から計算"
    "\0"
    // version_output
    "出力: %1"
    "\0"
    // see_help
    " (nanoka --help を参照)"
    "\0"
    // cut
    "(%1 バイトのうち先頭のみ)"
    "\0"
    // one_view
    "表示は一つだけです (-n, -m, -3, -y): %1 は重ねられません"
    "\0"
    // days_range
    "日数は 1 から 3652059 までです: %1"
    "\0"
    // color_value
    "--color に指定できるのは auto, always, never です: %1"
    "\0"
    // format_value
    "--format に指定できるのは text, csv, json, ics です: %1"
    "\0"
    // encoding_value
    "--encoding に指定できるのは utf-8, shift_jis です: %1"
    "\0"
    // unknown_option
    "知らないオプションです: %1"
    "\0"
    // extra_operand
    "日付は一つだけです。余分な引数: %1"
    "\0"
    // value_needed
    "%1 の後に値が必要です"
    "\0"
    // days_needed
    "%1 の後に日数が必要です"
    "\0"
    // not_year
    "年でも日付でもありません。YYYY か YYYY-MM-DD で指定してください: %1"
    "\0"
    // not_month
    "月でも日付でもありません。YYYY-MM か YYYY-MM-DD で指定してください: %1"
    "\0"
    // not_date
    "日付ではありません。YYYY-MM-DD か YYYY/MM/DD で指定してください: %1"
    "\0"
    // year_range
    "年は 0001 から 9999 までです: %1"
    "\0"
    // no_such_day
    "その日はありません: %1"
    "\0"
    // ics_daily_needs_ics
    "--ics-daily は --format=ics と使います"
    "\0"
    // days_past_end
    "%2 から %1 日では 9999-12-31 を越えます"
    "\0"
    // cannot_read_clock
    "時計を読めません"
    "\0"
    // cannot_convert_clock
    "時計の時刻を地方時に変換できません"
    "\0"
    // cannot_find_noon
    "今日の地方時の正午が見つかりません"
    "\0"
    // write_error
    "書き込みエラー"
    "\0"
    // reason_no_space
    "デバイスに空き領域がありません"
    "\0"
    // reason_io
    "入出力エラーです"
    "\0"
    // reason_bad_descriptor
    "ファイル記述子が正しくありません"
    "\0"
    // reason_overflow
    "値が大きすぎます"
    "\0"
    // reason_invalid
    "引数が正しくありません"
    "\0"
    // reason_not_implemented
    "機能が実装されていません"
    "\0"
    // reason_broken_pipe
    "パイプが切断されました"
    "\0"
    // reason_too_large
    "ファイルが大きすぎます"
    "\0";
static_assert(message_count(JAPANESE_UTF8) == MESSAGE_COUNT, "a Japanese text for each message");

} // namespace

const message_table english_messages = message_table_of(ENGLISH);
const message_table japanese_utf8_messages = message_table_of(JAPANESE_UTF8);

namespace {

// Room for a message about the command line, the argument shown in it.
constexpr std::size_t USAGE_MESSAGE_SIZE = 1024;

// The Japanese words for the reasons errno gives most often here; any
// other reason stays in strerror's words.
struct reason_text {
    int error;
    message_id id;
};
constexpr reason_text JAPANESE_REASONS[] = {
    {ENOSPC, MESSAGE_REASON_NO_SPACE},        {EIO, MESSAGE_REASON_IO},
    {EBADF, MESSAGE_REASON_BAD_DESCRIPTOR},   {EOVERFLOW, MESSAGE_REASON_OVERFLOW},
    {EINVAL, MESSAGE_REASON_INVALID},         {ENOSYS, MESSAGE_REASON_NOT_IMPLEMENTED},
    {EPIPE, MESSAGE_REASON_BROKEN_PIPE},      {EFBIG, MESSAGE_REASON_TOO_LARGE},
};

const message_table *texts_in_use = &english_messages;

const char *reason_in_use(int error)
{
    if (texts_in_use != &english_messages) {
        for (const reason_text &r : JAPANESE_REASONS) {
            if (r.error == error)
                return (*texts_in_use)[r.id];
        }
    }
    return std::strerror(error);
}

// platform/'s words, as the texts in use give them (use_messages sets them).
platform_texts platform_words{};
text_encoding encoding_in_use = text_encoding::utf8;

} // namespace

void use_messages(bool japanese, text_encoding encoding)
{
    texts_in_use = !japanese                              ? &english_messages
                   : encoding == text_encoding::shift_jis ? &japanese_sjis_messages
                                                          : &japanese_utf8_messages;
    const message_table &t = *texts_in_use;
    platform_words = {t[MESSAGE_CANNOT_READ_CLOCK], t[MESSAGE_CANNOT_CONVERT_CLOCK], t[MESSAGE_CANNOT_FIND_NOON],
                      t[MESSAGE_WRITE_ERROR], reason_in_use};
    use_platform_texts(platform_words);
    console_code_page(encoding == text_encoding::shift_jis ? CODE_PAGE_SHIFT_JIS : CODE_PAGE_UTF8);
    encoding_in_use = encoding;
}

void use_message_encoding(text_encoding encoding)
{
    if (encoding != encoding_in_use)
        use_messages(texts_in_use != &english_messages, encoding);
}

const char *message_text(message_id id)
{
    return (*texts_in_use)[id];
}

char *fill_message(char *out, std::size_t size, const char *text, std::initializer_list<const char *> words)
{
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < size)
            out[n++] = c;
    };
    for (const char *p = text; *p != '\0'; ++p) {
        const std::size_t index = static_cast<std::size_t>(p[1] - '1');
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && index < words.size()) {
            for (const char *w = words.begin()[index]; *w != '\0'; ++w)
                put(*w);
            ++p;
        } else {
            put(*p);
        }
    }
    if (size > 0)
        out[n] = '\0';
    return out;
}

void report_usage_error(message_id id, std::initializer_list<const char *> words)
{
    char what[USAGE_MESSAGE_SIZE];
    char message[USAGE_MESSAGE_SIZE];
    fill_message(what, sizeof what, message_text(id), words);
    fill_message(message, sizeof message, "nanoka: %1%2\n", {what, message_text(MESSAGE_SEE_HELP)});
    print_message(message);
}
