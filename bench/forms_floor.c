/* The least a C program writing nanoka's CSV form costs: every day of
 * 1873-2100, one printf a row, from values ready at hand (the dates by
 * counting, the labels picked by simple arithmetic), with no calendar
 * computed. Its rows have the shape and about the length of nanoka's. */
#include <stdio.h>

#define FIRST_YEAR 1873
#define LAST_YEAR 2100

static int month_length(int y, int m)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 29 : lengths[m - 1];
}

int main(void)
{
    static const char weekdays[7][4] = {"\xE6\x97\xA5", "\xE6\x9C\x88", "\xE7\x81\xAB", "\xE6\xB0\xB4",
                                        "\xE6\x9C\xA8", "\xE9\x87\x91", "\xE5\x9C\x9F"};
    static const char rokuyos[6][7] = {"\xE5\xA4\xA7\xE5\xAE\x89", "\xE8\xB5\xA4\xE5\x8F\xA3",
                                       "\xE5\x85\x88\xE5\x8B\x9D", "\xE5\x8F\x8B\xE5\xBC\x95",
                                       "\xE5\x85\x88\xE8\xB2\xA0", "\xE4\xBB\x8F\xE6\xBB\x85"};
    /* 甲子 .. with the stem and branch picked apart: two kanji. */
    static const char kanshi[4][7] = {"\xE7\x94\xB2\xE5\xAD\x90", "\xE4\xB9\x99\xE4\xB8\x91",
                                      "\xE4\xB8\x99\xE5\xAF\x85", "\xE4\xB8\x81\xE5\x8D\xAF"};
    /* None, 新月, 満月; none, 夏至; none, 春分の日. */
    static const char moons[3][7] = {"", "\xE6\x96\xB0\xE6\x9C\x88", "\xE6\xBA\x80\xE6\x9C\x88"};
    static const char terms[2][7] = {"", "\xE5\xA4\x8F\xE8\x87\xB3"};
    static const char holidays[2][13] = {"", "\xE6\x98\xA5\xE5\x88\x86\xE3\x81\xAE\xE6\x97\xA5"};
    printf("date,weekday,old_month,old_day,leap,rokuyo,kanshi,moon,term,zassetsu,holiday\r\n");
    int wday = 3; /* 1873-01-01 was a Wednesday */
    int n = 0;
    for (int y = FIRST_YEAR; y <= LAST_YEAR; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int days = month_length(y, m);
            for (int d = 1; d <= days; ++d, ++n) {
                const int old_day = n % 30 + 1;
                printf("%04d-%02d-%02d,%s,%d,%d,%d,%s,%s,%s,%s,%s,%s\r\n", y, m, d, weekdays[wday], m, old_day,
                       n % 1000 == 0, rokuyos[(m + old_day) % 6], kanshi[n % 4],
                       moons[old_day == 1 ? 1 : old_day == 15 ? 2 : 0], terms[d % 15 == 6],
                       "", holidays[d == 20 && m % 6 == 3]);
                wday = (wday + 1) % 7;
            }
        }
    }
    return fflush(stdout) != 0 || ferror(stdout) || fclose(stdout) != 0;
}
