// The almanac edition's messages in Japanese, in UTF-8, in the order of
// message_id; the encoder writes them in Shift_JIS where the messages are.
#include "messages.h"

namespace {

constexpr char JAPANESE[] =
    // usage
    "使い方: nanoka [オプション]... [日付]\n"
    "今日から、または日付から七日間を、一日一行で表示します。旧暦とその六曜、\n"
    "月の満ち欠け、二十四節気、雑節、日本の国民の祝日を添えます。\n"
    "  日付            現地の日付: YYYY-MM-DD、YYYY/MM/DD (0001-9999 年)、\n"
    "                  2027-1-3、20270103、2027年1月3日、令和8年12月20日、\n"
    "                  R8.12.20、旧2027-08-15、旧暦2033年閏11月1日、今日、明日、\n"
    "                  昨日。年か月だけ (2027、2027-01) ならその年かその月を表示\n"
    "  -n, --days=N    七日ではなく N 日 (日付からなら 9999-12-31 まで)\n"
    "  -m, --month     日付の月 (または YYYY-MM、令和8年12月) を暦の形で\n"
    "  -3              前の月、その月、次の月\n"
    "  -y, --year      日付の年 (または YYYY、令和8年) の十二か月\n"
    "  --wall          -m、-3、-y (どれもなければ -m) を壁掛けの形で: 日ごとの\n"
    "                  枠に六曜、旧暦の日、最初の印\n"
    "  --old=日付      旧暦の日付: YYYY-MM-DD、閏月の日は YYYY-LMM-DD\n"
    "  --find=語,...   語のどれかに当たる日だけ (重ねると、そのすべてに当たる日):\n"
    "                  六曜、曜日 (日から土)、節気、新月・上弦・満月・下弦、雑節、\n"
    "                  節句・十五夜など、選日、十二直・二十八宿 (直:危、宿:危)、\n"
    "                  祝日の名、祝日、休日、閉庁日・開庁日、銀行休業日・\n"
    "                  銀行営業日、平日、旧08/15 (閏月は旧閏MM/DD)。ローマ字でも\n"
    "                  (taian、doyobi、kyu08/15 など)。表示の指定がなければ 366 日\n"
    "  --color[=WHEN]  日曜と休日を赤、土曜を青、今日を反転で表示。WHEN は = の\n"
    "                  後にだけ書き、auto (端末で、NO_COLOR も TERM=dumb もない\n"
    "                  とき)、always、never のいずれか\n"
    "  --kanshi        各行にその日の干支\n"
    "  --choku         その日の十二直\n"
    "  --shuku         その日の二十八宿\n"
    "  --senjitsu      その日の選日 (天赦日、一粒万倍日、不成就日など)\n"
    "  --kou           七十二候 (その候の始まる日に)\n"
    "  --rekichu       干支、十二直、二十八宿、選日、七十二候のすべて\n"
    "  --sun           その日の日の出、南中、日の入 (日本標準時)\n"
    "  --moon          その日の月の出、月の南中、月の入と正午月齢\n"
    "  --twilight      常用・航海・天文薄明の始まりと終わり、夜明と日暮 (太陽\n"
    "                  の伏角 6度、12度、18度、7度21分40秒)。行には夜明と日暮\n"
    "  --azimuth       日の出・日の入の方位 (北から東回りの度) と南中高度\n"
    "  --times         節気、月の満ち欠け、雑節 (土用入り、入梅、半夏生) の時刻\n"
    "                  (日本標準時、暦要項と同じく分未満を四捨五入) を名の後に。\n"
    "                  --format=ics では節気と満ち欠けをその時刻の予定に\n"
    "  --place=P       地点: 都道府県庁所在地 (東京、札幌、那覇、Tokyo など。一覧は\n"
    "                  --place=help) か、緯度,経度 (度、北緯と東経を正)。既定は\n"
    "                  NANOKA_PLACE、それもなければ東京\n"
    "  --format=FORM   text (既定)、csv、json、jsonl (JSON Lines)、ics\n"
    "                  (iCalendar): 他のプログラム向けの形式で、UTF-8\n"
    "                  (--encoding=shift_jis なら CSV は Shift_JIS)。html は\n"
    "                  画面で見て印刷するページ (A4、1か月1ページ)、常に UTF-8\n"
    "  --ics-daily     --format=ics で、旧暦の日付と六曜を毎日の予定に\n"
    "  --workdays=CAL  --add-workdays と --count-workdays の営業日: weekday (既定。\n"
    "                  土日と休日が休み)、gov (行政機関の開庁日)、bank (銀行の\n"
    "                  営業日)。各時期の法令により、1989-01-01 から 2100-12-31\n"
    "  --add-workdays=N  日付から N 営業日後の日の行 (負なら前。0 なら日付、\n"
    "                  休みならその次の営業日)\n"
    "  --count-workdays 日付 日付  最初の日付から次の日付までの営業日の数\n"
    "                  (両端を含む。--format=json ならオブジェクト)\n"
    "  --encoding=E    文字コード E (utf-8 か shift_jis。SJIS、CP932、UTF8 なども) で\n"
    "                  出力 (既定はロケール)\n"
    "  -h, --help      この説明を表示して終了\n"
    "  -V, --version   版とビルドを表示して終了\n"
    "  --              オプションの終わり (後に続くのは日付)\n"
    "端末が幅の決まっていない文字 (月の印など) を 2 桁で表示するときは\n"
    "NANOKA_AMBIWIDTH=double とします (vim の ambiwidth=double と同じ)。\n"
    "長いオプションは、ほかと紛れない先頭だけでも指定できます (--rek は\n"
    "--rekichu)。スクリプトでは省略せずに書いてください。\n"
    "\0"
    // version_edition
    "暦注版: 国民の祝日、二十四節気、雑節、真の月の満ち欠け"
    "\0"
    // version_days
    "選ぶ日: 暦注 (干支・十二直・二十八宿・選日)、日の検索、和暦と旧暦の日付"
    "\0"
    // version_table
    "旧暦: %1 年から %2 年まで、太陽と月の運行から計算"
    "\0"
    // version_holidays
    "祝日: 2100 年まで法律による。春分の日・秋分の日は %1 年まで公表済み (%2)、その後は計算 (予定)"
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
    // color_after_equals
    "日付ではありません: %1 (--color の値は --color=%2 のように = の後に)"
    "\0"
    // format_value
    "--format に指定できるのは text, csv, json, jsonl, ics, html です: %1"
    "\0"
    // workdays_value
    "--workdays には gov、bank、weekday のいずれかを指定してください: %1"
    "\0"
    // add_workdays_value
    "--add-workdays には整数 (0、または -3652059 から 3652059) を指定してください: %1"
    "\0"
    // encoding_value
    "--encoding に指定できるのは utf-8, shift_jis です: %1"
    "\0"
    // ambiwidth_value
    "NANOKA_AMBIWIDTH に指定できるのは single, double です: %1"
    "\0"
    // unknown_option
    "知らないオプションです: %1"
    "\0"
    // ambiguous_option
    "オプションが一つに決まりません: %1 (%2 のどれか)"
    "\0"
    // no_value_taken
    "%2 は値を取りません: %1"
    "\0"
    // extra_operand
    "日付は一つだけです。余分な引数: %1"
    "\0"
    // count_two_dates
    "--count-workdays には日付を二つ (最初の日と最後の日) 指定してください"
    "\0"
    // value_needed
    "%1 の後に値が必要です"
    "\0"
    // days_needed
    "%1 の後に日数が必要です"
    "\0"
    // ics_daily_needs_ics
    "--ics-daily は --format=ics と使います"
    "\0"
    // place_needs_sky
    "--place は --sun、--moon、--twilight か --azimuth と使います"
    "\0"
    // wall_months_only
    "--wall は月の表示 (-m, -3, -y) を文字かページ (--format=html) で描きます: %1 とは使えません"
    "\0"
    // workdays_needs_one
    "--workdays は --add-workdays か --count-workdays と一緒に指定してください"
    "\0"
    // workdays_alone
    "%1 は表示の指定、--find、--add-workdays と --count-workdays の併用とは一緒に使えません"
    "\0"
    // count_form
    "--count-workdays の出力は text か json です: %1"
    "\0"
    // workdays_range
    "営業日・開庁日がわかるのは、行政機関の休日に関する法律が施行された 1989-01-01 から 2100-12-31 までです: %1"
    "\0"
    // find_workdays_range
    "営業日・開庁日がわかるのは、行政機関の休日に関する法律が施行された 1989-01-01 から 2100-12-31 までです。%2 からの %1 日はその外にかかります"
    "\0"
    // days_past_end
    "%2 から %1 日では 9999-12-31 を越えます"
    "\0"
    // days_before_start
    "%2 から %1 日は 0001-01-01 より前から始まります"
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
static_assert(message_count(JAPANESE) == MESSAGE_COUNT, "a Japanese text for each message");

} // namespace

const message_table japanese_messages = message_table_of(JAPANESE);
