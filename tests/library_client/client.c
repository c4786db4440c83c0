/* A program of the library's users, built outside the tree against an
 * installed libnanoka (by nanoka.pc, or the CMake package's
 * nanoka::nanoka_static): the day of the 2026 winter solstice read from
 * its text, its record, and the 天赦日 of 2022 found. Prints what it found;
 * the check compares it with the published dates. */
#include <nanoka.h>
#include <stdio.h>

int main(void)
{
    nanoka_date_reading reading;
    nanoka_day day;
    nanoka_filter filter;
    nanoka_date from = {2022, 1, 1};
    nanoka_date last = {2022, 12, 31};
    int found = 0;

    reading.size = sizeof reading;
    day.size = sizeof day;
    filter.size = sizeof filter;
    if (nanoka_read_date("令和8年12月22日", NANOKA_TAKES_DAY, NULL, &reading, NULL) != NANOKA_OK ||
        nanoka_day_of(reading.date, &day) != NANOKA_OK)
        return 1;
    printf("%s %04d-%02d-%02d 旧暦%02d/%02d %s %s\n", nanoka_version(), day.date.year, day.date.month, day.date.day,
           day.old_month, day.old_day, nanoka_rokuyo_name(day.rokuyo), nanoka_name(NANOKA_KIND_TERM, day.term));

    if (nanoka_filter_start(&filter) != NANOKA_OK || nanoka_filter_add(&filter, "天赦日", NULL) != NANOKA_OK)
        return 1;
    printf("天赦日 2022:");
    while (nanoka_find_next(&filter, &from, last, NANOKA_ALL_KINDS, &day, &found) == NANOKA_OK && found)
        printf(" %02d/%02d", day.date.month, day.date.day);
    printf("\n");
    return 0;
}
