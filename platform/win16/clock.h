// The clocks: the run-time clock at 18.2 ticks a second, milliseconds, calendar time.
//
// The run-time clock counts ticks of 1/18.2 second from the start of the program, as the
// 16-bit C run-time's clock() did; milliseconds are derived from it (about 55 ms steps).
// The calendar is the local date and time in whole seconds. All clocks are real by
// default; the layer's settings (MIROVANT_CLOCK=virtual) or testing.h make them virtual:
// each read of a clock then advances a virtual time by a fixed step.
#pragma once

#include "platform/win16/types.h"

namespace crt {

// Ticks of the run-time clock per second.
constexpr double clocks_per_sec = 18.2;
// Milliseconds per tick (1000 / 18.2).
constexpr double ms_per_clock = 54.945054945;

// clock(): ticks since the start of the program (32-bit, like the run-time's clock_t).
int32_t clock();

// The millisecond clock: trunc(clock() x 54.945054945), a signed 32-bit count.
int32_t clock_ms();

// Milliseconds for a tick count, truncated, as every caller computes them.
int32_t ticks_to_ms(int32_t ticks);

// time(): seconds since 1 January 1970 (UTC), stored through t when it is not null.
int32_t time(int32_t* t);

// Broken-down local time, fields as the run-time gave them.
struct tm {
    int16_t tm_sec;   // 0..59
    int16_t tm_min;   // 0..59
    int16_t tm_hour;  // 0..23
    int16_t tm_mday;  // 1..31
    int16_t tm_mon;   // 0..11
    int16_t tm_year;  // years since 1900
    int16_t tm_wday;  // 0 = Sunday
    int16_t tm_yday;  // 0..365
    int16_t tm_isdst;
};

// The local time of t in a static record (null for a time that cannot be converted).
tm* localtime(const int32_t* t);

// The calendar-time text of t: "Wed Jan 02 02:03:55 1980\n" (26 characters with the zero),
// in a static buffer; null for a time that cannot be converted.
char* ctime(const int32_t* t);

}  // namespace crt

// Windows' millisecond count since the system started, with the run-time clock's 55 ms steps.
DWORD GetTickCount();
DWORD GetCurrentTime();
