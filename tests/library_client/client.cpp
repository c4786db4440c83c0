// A C++ program of the library's users, built outside the tree against an
// installed libnanoka by its CMake package (nanoka::nanoka), through
// nanoka.hpp: the week of the 2026 winter solstice, each day's old date
// and marks, and the Sun at 東京 on the 2022 solstice. Prints what it
// found; the check compares it with the published facts.
#include <nanoka.hpp>

#include <cstdio>
#include <string_view>

int main()
{
    const auto first = nanoka::read_date("2026-12-20");
    if (!first)
        return 1;
    for (const nanoka::day &d : nanoka::days(first->date, {2026, 12, 26}, NANOKA_KIND_BIT(NANOKA_KIND_MOON) |
                                                                              NANOKA_KIND_BIT(NANOKA_KIND_TERM))) {
        std::printf("%02d/%02d(%s) 旧暦%02d/%02d", d.date.month, d.date.day,
                    nanoka::weekday_name(d.weekday).data(), d.old_month, d.old_day);
        for (int i = 0; i < d.mark_count; ++i) {
            const std::string_view name = nanoka::name(d.marks[i].kind, d.marks[i].index);
            std::printf(" %.*s", static_cast<int>(name.size()), name.data());
        }
        std::printf("\n");
    }
    const auto tokyo = nanoka::read_place("東京");
    if (!tokyo)
        return 1;
    nanoka::sky_walk walk(tokyo->place);
    const auto sky = walk.day({2022, 12, 22}, NANOKA_SKY_SUN);
    if (!sky)
        return 1;
    std::printf("東京 2022-12-22 日の出 %02d:%02d 日の入 %02d:%02d\n", sky->sunrise / 60, sky->sunrise % 60,
                sky->sunset / 60, sky->sunset % 60);
    return 0;
}
