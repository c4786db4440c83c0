// Standard output, checked: every write's result is kept, and a failure
// becomes one message and a non-zero status at exit.
#ifndef NANOKA_OUTPUT_H
#define NANOKA_OUTPUT_H

// Needs the result of a printf (or fflush) to standard output. Keeps the
// first failure and its errno for close_stdout().
void check_write(int result);

// Flushes and closes standard output. Returns `status`, or EXIT_FAILURE
// after "nanoka: write error: ..." on standard error when a write failed.
int close_stdout(int status);

#endif
