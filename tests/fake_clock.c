/* Test fixture, preloaded into nanoka: time() answers with the instant in
 * NANOKA_TEST_CLOCK (seconds since the epoch), or fails with ENOSYS when it
 * says "fail". Without the variable the real clock is read. With
 * NANOKA_TEST_UNBUFFERED set, standard output is unbuffered from the start,
 * so that each printf is a write of its own.
 *
 * Built with the program's compile definitions: where those give a 32-bit
 * glibc target a 64-bit time_t, <time.h> renames time() to the C library's
 * 64-bit entry point, and the definition below takes that name, the one
 * the program calls. */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

time_t time(time_t *out)
{
    const char *setting = getenv("NANOKA_TEST_CLOCK");
    time_t now;
    if (setting == NULL) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        now = ts.tv_sec;
    } else if (strcmp(setting, "fail") == 0) {
        errno = ENOSYS;
        now = (time_t)-1;
    } else {
        now = (time_t)strtoll(setting, NULL, 10);
    }
    if (out != NULL)
        *out = now;
    return now;
}

/* Runs when the library is loaded, before the program's main. */
__attribute__((constructor)) static void set_stdout_buffering(void)
{
    if (getenv("NANOKA_TEST_UNBUFFERED") != NULL)
        setvbuf(stdout, NULL, _IONBF, 0);
}
