// The library's names, in UTF-8, written once: each list indexed as
// calendar/ numbers it, the names --find takes in romaji beside it, the
// words of --find and of dates. The forms write them as they are, the
// lines too (in Shift_JIS through the command's encoder), and --find reads
// them; nothing else holds a copy.
#ifndef NANOKA_NAMES_H
#define NANOKA_NAMES_H

#include <cstddef>

#include "almanac.h"
#include "era.h"
#include "kanshi.h"
#include "kou.h"
#include "lunar.h"
#include "rekichu.h"
#include "sekku.h"
#include "zassetsu.h"

// A list of names kept as one array of fixed-width slots, each name NUL
// terminated in its slot: the program then needs no relocation per name
// when it loads.
struct label_list {
    const char *slots;
    std::size_t slot_size;

    constexpr const char *operator[](int i) const { return slots + static_cast<std::size_t>(i) * slot_size; }
};

// Needs an array of names. Returns it as a list, and does not compile
// unless it has exactly COUNT names: a name missing or left over is a
// build error (a slot too narrow for its name is one already).
template <std::size_t COUNT, std::size_t SIZE, std::size_t SLOT>
constexpr label_list exactly(const char (&labels)[SIZE][SLOT])
{
    static_assert(SIZE == COUNT, "one name for each index of its list");
    return {labels[0], SLOT};
}

namespace names {

inline constexpr char WEEKDAYS[][4] = {
    "日",
    "月",
    "火",
    "水",
    "木",
    "金",
    "土",
};
inline constexpr char ROKUYO[][7] = {
    "大安",
    "赤口",
    "先勝",
    "友引",
    "先負",
    "仏滅",
};
inline constexpr char TERMS[][7] = {
    "小寒",
    "大寒",
    "立春",
    "雨水",
    "啓蟄",
    "春分",
    "清明",
    "穀雨",
    "立夏",
    "小満",
    "芒種",
    "夏至",
    "小暑",
    "大暑",
    "立秋",
    "処暑",
    "白露",
    "秋分",
    "寒露",
    "霜降",
    "立冬",
    "小雪",
    "大雪",
    "冬至",
};
// The holidays, holidays.h's order; NO_HOLIDAY's name is empty.
inline constexpr char HOLIDAYS[][55] = {
    "",
    "元日",
    "成人の日",
    "建国記念の日",
    "春分の日",
    "天皇誕生日",
    "みどりの日",
    "昭和の日",
    "憲法記念日",
    "こどもの日",
    "海の日",
    "山の日",
    "敬老の日",
    "秋分の日",
    "体育の日",
    "スポーツの日",
    "文化の日",
    "勤労感謝の日",
    "振替休日",
    "国民の休日",
    "皇太子明仁親王の結婚の儀の行われる日",
    "昭和天皇の大喪の礼の行われる日",
    "即位礼正殿の儀の行われる日",
    "皇太子徳仁親王の結婚の儀の行われる日",
    "天皇の即位の日",
    // Before 1948-07-20
    "神武天皇即位日",
    "元始祭",
    "新年宴会",
    "孝明天皇祭",
    "紀元節",
    "神武天皇祭",
    "神嘗祭",
    "天長節",
    "新嘗祭",
    "春季皇霊祭",
    "秋季皇霊祭",
    "明治天皇祭",
    "天長節祝日",
    "明治節",
    "大正天皇祭",
    "明治天皇大喪儀",
    "即位ノ礼",
    "大嘗祭",
    "即位礼及大嘗祭後大饗第一日",
    "大正天皇大喪儀",
    "皇大神宮遷御当日",
};
// The 雑節, zassetsu.h's order.
inline constexpr char ZASSETSU[][16] = {
    "節分",
    "彼岸入り",
    "彼岸明け",
    "社日",
    "八十八夜",
    "二百十日",
    "二百二十日",
    "入梅",
    "半夏生",
    "土用入り",
    "土用の丑",
};
// The Moon's phases as the forms name them, by moon_phase (marks.h): "", 新月, 上弦,
// 満月, 下弦; and as the lines mark them: "", ●新月, 上弦, ○満月, 下弦.
inline constexpr char PHASES[][7] = {
    "",
    "新月",
    "上弦",
    "満月",
    "下弦",
};
inline constexpr char PHASE_MARKS[][10] = {
    "",
    "●新月",
    "上弦",
    "○満月",
    "下弦",
};
// The 暦注 (rekichu.h's order): the 十二直, the 二十八宿, the 選日. 氐 has no
// code in code page 932: the command's encoder writes its reading, てい.
inline constexpr char CHOKU[][4] = {"建", "除", "満", "平", "定", "執", "破", "危", "成", "納", "開", "閉"};
inline constexpr char SHUKU[][4] = {
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "婁", "胃", "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫",
};
inline constexpr char SENJITSU[][16] = {
    "天赦日", "一粒万倍日", "不成就日", "三隣亡", "寅の日", "巳の日",
    "己巳の日", "甲子の日", "天一天上", "十方暮", "八専",
};
// The days a wall calendar names, sekku.h's order.
inline constexpr char SEKKU[][16] = {
    "人日", "上巳", "端午", "七夕", "重陽", "十五夜", "十三夜", "伝統的七夕",
};
// The 七十二候 of 『略本暦』 (明治7年, 1874), kou.h's order: the 初候, 次候 and
// 末候 of each term from 小寒's. 睍 (黄鶯睍睆), 雊 (雉始雊) and 鱖 (鱖魚群) have
// no code in code page 932: the command's encoder writes 〓 for each.
inline constexpr char KOU[][13] = {
    "芹乃栄", "水泉動", "雉始雊",  // 小寒
    "款冬華", "水沢腹堅", "鶏始乳",  // 大寒
    "東風解凍", "黄鶯睍睆", "魚上氷",  // 立春
    "土脉潤起", "霞始靆", "草木萌動",  // 雨水
    "蟄虫啓戸", "桃始笑", "菜虫化蝶",  // 啓蟄
    "雀始巣", "桜始開", "雷乃発声",  // 春分
    "玄鳥至", "鴻雁北", "虹始見",  // 清明
    "葭始生", "霜止出苗", "牡丹華",  // 穀雨
    "蛙始鳴", "蚯蚓出", "竹笋生",  // 立夏
    "蚕起食桑", "紅花栄", "麦秋至",  // 小満
    "蟷螂生", "腐草為螢", "梅子黄",  // 芒種
    "乃東枯", "菖蒲華", "半夏生",  // 夏至
    "温風至", "蓮始開", "鷹乃学習",  // 小暑
    "桐始結花", "土潤溽暑", "大雨時行",  // 大暑
    "涼風至", "寒蝉鳴", "蒙霧升降",  // 立秋
    "綿柎開", "天地始粛", "禾乃登",  // 処暑
    "草露白", "鶺鴒鳴", "玄鳥去",  // 白露
    "雷乃収声", "蟄虫坏戸", "水始涸",  // 秋分
    "鴻雁来", "菊花開", "蟋蟀在戸",  // 寒露
    "霜始降", "霎時施", "楓蔦黄",  // 霜降
    "山茶始開", "地始凍", "金盞香",  // 立冬
    "虹蔵不見", "朔風払葉", "橘始黄",  // 小雪
    "閉塞成冬", "熊蟄穴", "鱖魚群",  // 大雪
    "乃東生", "麋角解", "雪下出麦",  // 冬至
};
// The 干支 of days, kanshi.h's order.
inline constexpr char KANSHI[][7] = {
    "甲子",
    "乙丑",
    "丙寅",
    "丁卯",
    "戊辰",
    "己巳",
    "庚午",
    "辛未",
    "壬申",
    "癸酉",
    "甲戌",
    "乙亥",
    "丙子",
    "丁丑",
    "戊寅",
    "己卯",
    "庚辰",
    "辛巳",
    "壬午",
    "癸未",
    "甲申",
    "乙酉",
    "丙戌",
    "丁亥",
    "戊子",
    "己丑",
    "庚寅",
    "辛卯",
    "壬辰",
    "癸巳",
    "甲午",
    "乙未",
    "丙申",
    "丁酉",
    "戊戌",
    "己亥",
    "庚子",
    "辛丑",
    "壬寅",
    "癸卯",
    "甲辰",
    "乙巳",
    "丙午",
    "丁未",
    "戊申",
    "己酉",
    "庚戌",
    "辛亥",
    "壬子",
    "癸丑",
    "甲寅",
    "乙卯",
    "丙辰",
    "丁巳",
    "戊午",
    "己未",
    "庚申",
    "辛酉",
    "壬戌",
    "癸亥",
};
// The words of --find besides the names it finds, in FIND_ order (below).
inline constexpr char FIND_WORDS[][16] = {"祝日", "休日", "旧", "直", "宿", "閉庁日", "開庁日", "銀行休業日", "銀行営業日", "平日"};
// The eras, as calendar/era.h numbers them.
inline constexpr char ERAS[][7] = {
    "明治",
    "大正",
    "昭和",
    "平成",
    "令和",
};
// The names --find takes in romaji, each list in the order of its kanji
// list above: modified Hepburn, long vowels unmarked, in lower case and
// with no space, hyphen or apostrophe (find.cpp reads a word so folded).
// ASCII alone, so that they read the same in any encoding.
inline constexpr char WEEKDAYS_ROMAJI[][10] = {
    "nichiyobi", "getsuyobi", "kayobi", "suiyobi", "mokuyobi", "kinyobi", "doyobi",
};
inline constexpr char ROKUYO_ROMAJI[][11] = {
    "taian", "shakko", "sensho", "tomobiki", "senbu", "butsumetsu",
};
// 小暑 and 処暑 are both shosho: the one word finds either.
inline constexpr char TERMS_ROMAJI[][10] = {
    "shokan", "daikan", "risshun", "usui", "keichitsu", "shunbun", "seimei", "kokuu", "rikka", "shoman",
    "boshu", "geshi", "shosho", "taisho", "risshu", "shosho", "hakuro", "shubun", "kanro", "soko", "ritto",
    "shosetsu", "taisetsu", "toji",
};
inline constexpr char HOLIDAYS_ROMAJI[][50] = {
    "",
    "ganjitsu",
    "seijinnohi",
    "kenkokukinennohi",
    "shunbunnohi",
    "tennotanjobi",
    "midorinohi",
    "showanohi",
    "kenpokinenbi",
    "kodomonohi",
    "uminohi",
    "yamanohi",
    "keironohi",
    "shubunnohi",
    "taiikunohi",
    "supotsunohi",
    "bunkanohi",
    "kinrokanshanohi",
    "furikaekyujitsu",
    "kokuminnokyujitsu",
    "kotaishiakihitoshinnonokekkonnoginookonawareruhi",
    "showatennonotaisonoreinookonawareruhi",
    "sokuireiseidennoginookonawareruhi",
    "kotaishinaruhitoshinnonokekkonnoginookonawareruhi",
    "tennonosokuinohi",
    // Before 1948-07-20
    "jinmutennosokuibi",
    "genshisai",
    "shinnenenkai",
    "komeitennosai",
    "kigensetsu",
    "jinmutennosai",
    "kannamesai",
    "tenchosetsu",
    "niinamesai",
    "shunkikoreisai",
    "shukikoreisai",
    "meijitennosai",
    "tenchosetsushukujitsu",
    "meijisetsu",
    "taishotennosai",
    "meijitennotaisogi",
    "sokuinorei",
    "daijosai",
    "sokuireioyobidaijosaigodaikyodaiichinichi",
    "taishotennotaisogi",
    "kotaijingusengyotojitsu",
};
inline constexpr char ZASSETSU_ROMAJI[][15] = {
    "setsubun", "higaniri", "higanake", "shanichi", "hachijuhachiya", "nihyakutoka", "nihyakuhatsuka",
    "nyubai", "hangesho", "doyoiri", "doyonoushi",
};
inline constexpr char PHASES_ROMAJI[][10] = {
    "", "shingetsu", "jogen", "mangetsu", "kagen",
};
// The 十二直 by their own readings (危 is ayabu), not those of the mansions.
inline constexpr char CHOKU_ROMAJI[][7] = {
    "tatsu", "nozoku", "mitsu", "taira", "sadan", "toru", "yaburu", "ayabu", "naru", "osan", "hiraku", "tozu",
};
// The mansions by their on readings, which some share (ki: 箕 危 鬼; shin:
// 心 参 軫; bo: 房 昴; sei: 井 星): such a word finds each.
inline constexpr char SHUKU_ROMAJI[][7] = {
    "kaku", "ko", "tei", "bo", "shin", "bi", "ki", "to", "gyu", "jo", "kyo", "ki", "shitsu", "heki", "kei",
    "ro", "i", "bo", "hitsu", "shi", "shin", "sei", "ki", "ryu", "sei", "cho", "yoku", "shin",
};
inline constexpr char SENJITSU_ROMAJI[][17] = {
    "tenshanichi", "ichiryumanbaibi", "fujojubi", "sanrinbo", "toranohi", "minohi", "tsuchinotominohi",
    "kinoenenohi", "tenichitenjo", "jippogure", "hassen",
};
// 七夕 by its common reading, as 伝統的七夕 (the 節句's own is shichiseki).
inline constexpr char SEKKU_ROMAJI[][18] = {
    "jinjitsu", "joshi", "tango", "tanabata", "choyo", "jugoya", "jusanya", "dentotekitanabata",
};
// The 候 by their usual readings (東風解凍 harukaze kori o toku), one word.
inline constexpr char KOU_ROMAJI[][28] = {
    "serisunawachisakau", "shimizuatatakaofukumu", "kijihajimetenaku",
    "fukinohanasaku", "sawamizukoritsumeru", "niwatorihajimetetoyanitsuku",
    "harukazekoriotoku", "uguisunaku", "uokorioizuru",
    "tsuchinoshouruoiokoru", "kasumihajimetetanabiku", "somokumebaeizuru",
    "sugomorimushitoohiraku", "momohajimetesaku", "namushichotonaru",
    "suzumehajimetesuku", "sakurahajimetehiraku", "kaminarisunawachikoeohassu",
    "tsubamekitaru", "kogankaeru", "nijihajimetearawaru",
    "ashihajimeteshozu", "shimoyandenaeizuru", "botanhanasaku",
    "kawazuhajimetenaku", "mimizuizuru", "takenokoshozu",
    "kaikookitekuwaohamu", "benibanasakau", "muginotokiitaru",
    "kamakirishozu", "kusaretarukusahotarutonaru", "umenomikibamu",
    "natsukarekusakaruru", "ayamehanasaku", "hangeshozu",
    "atsukazeitaru", "hasuhajimetehiraku", "takasunawachiwazaonarau",
    "kirihajimetehanaomusubu", "tsuchiuruotemushiatsushi", "taiutokidokifuru",
    "suzukazeitaru", "higurashinaku", "fukakikirimato",
    "watanohanashibehiraku", "tenchihajimetesamushi", "kokumonosunawachiminoru",
    "kusanotsuyushiroshi", "sekireinaku", "tsubamesaru",
    "kaminarisunawachikoeoosamu", "mushikakuretetoofusagu", "mizuhajimetekaruru",
    "kogankitaru", "kikunohanahiraku", "kirigirisutoniari",
    "shimohajimetefuru", "kosametokidokifuru", "momijitsutakibamu",
    "tsubakihajimetehiraku", "chihajimetekoru", "kinsenkasaku",
    "nijikakuretemiezu", "kitakazekonohaoharau", "tachibanahajimetekibamu",
    "sorasamukufuyutonaru", "kumaananikomoru", "sakenouomuragaru",
    "natsukarekusashozu", "sawashikanotsunootsuru", "yukiwataritemuginobiru",
};
// The 干支 by their kun readings, the stem and then the branch: kinoe-ne.
inline constexpr char KANSHI_ROMAJI[][18] = {
    "kinoene", "kinotoushi", "hinoetora", "hinotou", "tsuchinoetatsu", "tsuchinotomi", "kanoeuma",
    "kanotohitsuji", "mizunoesaru", "mizunototori", "kinoeinu", "kinotoi", "hinoene", "hinotoushi",
    "tsuchinoetora", "tsuchinotou", "kanoetatsu", "kanotomi", "mizunoeuma", "mizunotohitsuji", "kinoesaru",
    "kinototori", "hinoeinu", "hinotoi", "tsuchinoene", "tsuchinotoushi", "kanoetora", "kanotou",
    "mizunoetatsu", "mizunotomi", "kinoeuma", "kinotohitsuji", "hinoesaru", "hinototori", "tsuchinoeinu",
    "tsuchinotoi", "kanoene", "kanotoushi", "mizunoetora", "mizunotou", "kinoetatsu", "kinotomi", "hinoeuma",
    "hinotohitsuji", "tsuchinoesaru", "tsuchinototori", "kanoeinu", "kanotoi", "mizunoene", "mizunotoushi",
    "kinoetora", "kinotou", "hinoetatsu", "hinotomi", "tsuchinoeuma", "tsuchinotohitsuji", "kanoesaru",
    "kanototori", "mizunoeinu", "mizunotoi",
};
// The words of --find besides the names: shukujitsu, kyujitsu, kyu (旧), choku, shuku,
// and those of the working days.
inline constexpr char FIND_WORDS_ROMAJI[][14] = {
    "shukujitsu", "kyujitsu", "kyu", "choku", "shuku", "heichobi", "kaichobi", "ginkokyugyobi", "ginkoeigyobi",
    "heijitsu",
};

} // namespace names

// The lists, each of one name an index.
inline constexpr label_list WEEKDAY_NAMES = exactly<DAYS_PER_WEEK>(names::WEEKDAYS);
inline constexpr label_list ROKUYO_NAMES = exactly<ROKUYO_COUNT>(names::ROKUYO);
inline constexpr label_list TERM_NAMES = exactly<TERM_COUNT>(names::TERMS);
inline constexpr label_list HOLIDAY_NAMES = exactly<HOLIDAY_COUNT>(names::HOLIDAYS);
inline constexpr label_list ZASSETSU_NAMES = exactly<ZASSETSU_COUNT>(names::ZASSETSU);
inline constexpr label_list KANSHI_NAMES = exactly<KANSHI_COUNT>(names::KANSHI);
inline constexpr label_list CHOKU_NAMES = exactly<CHOKU_COUNT>(names::CHOKU);
inline constexpr label_list SHUKU_NAMES = exactly<SHUKU_COUNT>(names::SHUKU);
inline constexpr label_list SENJITSU_NAMES = exactly<SENJITSU_COUNT>(names::SENJITSU);
inline constexpr label_list SEKKU_NAMES = exactly<SEKKU_COUNT>(names::SEKKU);
inline constexpr label_list KOU_NAMES = exactly<KOU_COUNT>(names::KOU);
inline constexpr label_list ERA_NAMES = exactly<ERA_COUNT>(names::ERAS);

// The words of --find, in the order of FIND_WORD_NAMES.
enum {
    FIND_SHUKUJITSU, // 祝日: a national holiday, or a 祝日 or 祭日 before 1948
    FIND_KYUJITSU,   // 休日: any day off
    FIND_OLD,        // 旧, before an old-calendar day: 旧08/15
    FIND_CHOKU,      // 直, before a 十二直's name: 直:危
    FIND_SHUKU,      // 宿, before a 二十八宿's name: 宿:危
    FIND_GOV_CLOSED, // 閉庁日: a 行政機関の休日 (workdays.h)
    FIND_GOV_OPEN,   // 開庁日: a day the government offices work
    FIND_BANK_CLOSED, // 銀行休業日: a 銀行の休日
    FIND_BANK_OPEN,   // 銀行営業日: a day the banks open
    FIND_WEEKDAY,     // 平日: no Saturday, Sunday or 休日
    FIND_WORD_COUNT
};
inline constexpr label_list FIND_WORD_NAMES = exactly<FIND_WORD_COUNT>(names::FIND_WORDS);
// 閏, after 旧 in a word of --find, and in romaji.
inline constexpr char LEAP_WORD[] = "閏";
inline constexpr char LEAP_ROMAJI[] = "uru";

inline constexpr label_list WEEKDAY_ROMAJI = exactly<DAYS_PER_WEEK>(names::WEEKDAYS_ROMAJI);
inline constexpr label_list ROKUYO_ROMAJI = exactly<ROKUYO_COUNT>(names::ROKUYO_ROMAJI);
inline constexpr label_list TERM_ROMAJI = exactly<TERM_COUNT>(names::TERMS_ROMAJI);
inline constexpr label_list HOLIDAY_ROMAJI = exactly<HOLIDAY_COUNT>(names::HOLIDAYS_ROMAJI);
inline constexpr label_list ZASSETSU_ROMAJI = exactly<ZASSETSU_COUNT>(names::ZASSETSU_ROMAJI);
inline constexpr label_list KANSHI_ROMAJI = exactly<KANSHI_COUNT>(names::KANSHI_ROMAJI);
inline constexpr label_list CHOKU_ROMAJI = exactly<CHOKU_COUNT>(names::CHOKU_ROMAJI);
inline constexpr label_list SHUKU_ROMAJI = exactly<SHUKU_COUNT>(names::SHUKU_ROMAJI);
inline constexpr label_list SENJITSU_ROMAJI = exactly<SENJITSU_COUNT>(names::SENJITSU_ROMAJI);
inline constexpr label_list SEKKU_ROMAJI = exactly<SEKKU_COUNT>(names::SEKKU_ROMAJI);
inline constexpr label_list KOU_ROMAJI = exactly<KOU_COUNT>(names::KOU_ROMAJI);
inline constexpr label_list FIND_WORD_ROMAJI = exactly<FIND_WORD_COUNT>(names::FIND_WORDS_ROMAJI);

#endif
