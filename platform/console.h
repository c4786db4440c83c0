// The Windows console, which shows text as wide characters whatever its code
// page: platform/console_windows.cpp there, platform/console_posix.cpp (which
// leaves every byte as it is) elsewhere.
#ifndef NANOKA_CONSOLE_H
#define NANOKA_CONSOLE_H

#include <cstddef>

// The console's output code page (GetConsoleOutputCP), 0 without a console
// or off Windows.
int console_output_code_page();

// The system's ANSI code page (GetACP), 0 off Windows.
int ansi_code_page();

// Needs the code page of the bytes the program writes (932 or 65001), before
// its first message or output: what goes to a console is converted from it.
void console_code_page(int code_page);

// Needs console_code_page() called, before the first output. Where standard
// output is a console, what the program prints on it from now on goes to it
// as wide characters, through a pipe and a writer thread; elsewhere standard
// output is left as it is. The console's code page is never changed.
void console_text_begin();

// Needs a message of `size` bytes. Writes it on standard error: on a
// console, as wide characters, after what standard output has printed.
void console_write_message(const char *text, std::size_t size);

// Needs standard output closed. Waits for the console's writer to write all
// it was given; returns 0, or EIO when a write to the console failed.
int console_text_end();

#endif
