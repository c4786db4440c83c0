// Linked into nanoka_test_clock.exe, the Windows build's test twin: time()
// answers with the instant in NANOKA_TEST_CLOCK (seconds since the epoch),
// or fails with ENOSYS when it says "fail", so that the Wine checks set the
// clock without faking it for Wine itself. Without the variable the system
// clock is read.
//
// With MinGW-w64, <time.h> makes time() an inline call through the import
// pointer __imp__time64 of the C runtime's _time64. Defining that pointer
// here keeps the linker from taking the runtime's, so the program's call
// comes here; should anything name _time64 itself, the runtime's import
// would come in beside this pointer and the link fail on the double
// definition rather than leave the real clock in place.
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

static_assert(sizeof(std::time_t) == sizeof(__time64_t), "time() is not the 64-bit _time64");

namespace {

// 100-nanosecond intervals from 1601-01-01 (the FILETIME epoch) to 1970-01-01.
constexpr unsigned long long FILETIME_AT_UNIX_EPOCH = 116444736000000000ULL;
constexpr unsigned long long FILETIME_TICKS_PER_SECOND = 10000000ULL;
constexpr int DECIMAL = 10;

// Reads the clock as time() would: the instant NANOKA_TEST_CLOCK gives, -1
// with errno ENOSYS for "fail", else the system clock. Stores it in *out
// too unless out is null.
__time64_t __cdecl test_time64(__time64_t *out)
{
    const char *setting = std::getenv("NANOKA_TEST_CLOCK");
    __time64_t now;
    if (setting == nullptr) {
        FILETIME ft;
        GetSystemTimeAsFileTime(&ft);
        const unsigned long long ticks =
            (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
        now = static_cast<__time64_t>((ticks - FILETIME_AT_UNIX_EPOCH) / FILETIME_TICKS_PER_SECOND);
    } else if (std::strcmp(setting, "fail") == 0) {
        errno = ENOSYS;
        now = -1;
    } else {
        now = static_cast<__time64_t>(std::strtoll(setting, nullptr, DECIMAL));
    }
    if (out != nullptr)
        *out = now;
    return now;
}

} // namespace

extern "C" {
__time64_t(__cdecl *__imp__time64)(__time64_t *) = test_time64;
}
