// The library's kinds of marks, read once, and the command's own part of
// each.
#include "kinds.h"

#include <cstring>

#include "text_out.h"

namespace {

// Needs a kind. Returns the iCalendar category of its events, or null for
// a kind whose marks make none (the kinds every day has).
const char *category_of(int kind)
{
    switch (kind) {
    case NANOKA_KIND_MOON:
        return "月相";
    case NANOKA_KIND_TERM:
        return "二十四節気";
    case NANOKA_KIND_ZASSETSU:
        return "雑節";
    case NANOKA_KIND_HOLIDAY:
        return "祝日";
    case NANOKA_KIND_SENJITSU:
        return "選日";
    case NANOKA_KIND_SEKKU:
        return "年中行事";
    case NANOKA_KIND_KOU:
        return "七十二候";
    default:
        break;
    }
    return nullptr;
}

// The table, filled on the first call; plain data, so that it needs no
// guard for its construction.
kind_table table;
bool table_read = false;

} // namespace

const kind_table &kinds()
{
    if (table_read)
        return table;
    const int count = nanoka_kind_count();
    table.count = count < NANOKA_MAX_KINDS ? count : NANOKA_MAX_KINDS;
    for (int k = 0; k < table.count; ++k) {
        command_kind &kind = table.kinds[k];
        kind.every_day = nanoka_kind_every_day(k) != 0;
        kind.several = nanoka_kind_several(k) != 0;
        kind.field = nanoka_kind_field(k);
        text_out<JSON_KEY_SIZE> key;
        key.put(",\"");
        key.add(kind.field);
        key.put("\":");
        std::memcpy(kind.json_key, key.finish(), key.length() + 1);
        kind.json_key_length = key.length();
        kind.category = category_of(k);
        table.by_column[k] = nanoka_kind_at_column(k);
    }
    table_read = true;
    return table;
}
