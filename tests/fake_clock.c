/* Test fixture, preloaded into nanoka: time() answers with the instant in
 * NANOKA_TEST_CLOCK (seconds since the epoch), or fails with ENOSYS when it
 * says "fail". Without the variable the real clock is read. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

time_t time(time_t *out)
{
    const char *clock = getenv("NANOKA_TEST_CLOCK");
    time_t now;
    if (clock == NULL) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        now = ts.tv_sec;
    } else if (strcmp(clock, "fail") == 0) {
        errno = ENOSYS;
        now = (time_t)-1;
    } else {
        now = (time_t)strtoll(clock, NULL, 10);
    }
    if (out != NULL)
        *out = now;
    return now;
}
