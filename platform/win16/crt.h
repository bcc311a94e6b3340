// What the C run-time of the time gave: maths with the matherr hook, fault signals,
// directory search.
#pragma once

#include <cmath>

#include "platform/win16/types.h"

// ---- Maths errors ----
// The maths functions below report the run-time library's errors that matter (a domain
// error, a singularity, an overflow) to matherr with this record, and return the value it
// leaves in retval. An underflow or a loss of significance keeps IEEE's result and reports
// nothing. The hardware's floating-point exceptions stay masked.
struct _exception {
    int16_t type;      // DOMAIN, SING, OVERFLOW ...
    const char* name;  // the function's name: "sqrt", "log" ...
    double arg1;
    double arg2;       // the second argument of atan2 and pow; 0 otherwise
    double retval;     // the result the function returns; matherr may change it
};

constexpr int16_t DOMAIN = 1;     // an argument outside the function's domain
constexpr int16_t SING = 2;       // a singularity: log(0)
constexpr int16_t OVERFLOW = 3;   // the result is too large for a double
constexpr int16_t UNDERFLOW = 4;  // (never reported)
constexpr int16_t TLOSS = 5;      // (never reported)
constexpr int16_t PLOSS = 6;      // (never reported)

// The program's hook. It returns non-zero when it handled the error; with 0 the function
// also sets errno (EDOM or ERANGE). The layer's own definition is weak and returns 0.
int16_t matherr(_exception* e);

namespace crt {

// Reports one error and returns the value to give back; out of line, as errors are rare.
double math_error(int16_t type, const char* name, double arg1, double arg2, double retval);

// The default results: sqrt of a negative number 0, log and log10 of 0 or a negative
// number -HUGE_VAL, an overflow +-HUGE_VAL, other domain errors 0. HUGE_VAL is infinity.
inline double sqrt(double x) { return x < 0 ? math_error(DOMAIN, "sqrt", x, 0, 0) : std::sqrt(x); }
inline double log(double x) {
    if (x <= 0) return math_error(x == 0 ? SING : DOMAIN, "log", x, 0, -HUGE_VAL);
    return std::log(x);
}
inline double log10(double x) {
    if (x <= 0) return math_error(x == 0 ? SING : DOMAIN, "log10", x, 0, -HUGE_VAL);
    return std::log10(x);
}
inline double exp(double x) {
    double r = std::exp(x);
    return (std::isinf(r) && std::isfinite(x)) ? math_error(OVERFLOW, "exp", x, 0, r) : r;
}
double pow(double x, double y);
inline double asin(double x) { return std::fabs(x) > 1 ? math_error(DOMAIN, "asin", x, 0, 0) : std::asin(x); }
inline double acos(double x) { return std::fabs(x) > 1 ? math_error(DOMAIN, "acos", x, 0, 0) : std::acos(x); }
inline double atan2(double y, double x) {
    return (y == 0 && x == 0) ? math_error(DOMAIN, "atan2", y, x, 0) : std::atan2(y, x);
}
// fmod(x, 0) is 0, as the run-time gave it, without an error.
inline double fmod(double x, double y) { return y == 0 ? 0.0 : std::fmod(x, y); }

// These have no error cases (a huge argument of sin, cos or tan only loses significance).
inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double tan(double x) { return std::tan(x); }
inline double atan(double x) { return std::atan(x); }
inline double floor(double x) { return std::floor(x); }
inline double ceil(double x) { return std::ceil(x); }
inline double fabs(double x) { return std::fabs(x); }

// Tests put their own hook in place of matherr (null restores matherr).
using MatherrHook = int16_t (*)(_exception*);
void set_matherr_hook(MatherrHook hook);

}  // namespace crt

// ---- Fault signals ----
// The program installs its handlers for SIGFPE (an integer division by zero) and SIGSEGV
// through crt::signal. On Linux returning from such a handler repeats the faulting
// instruction for ever, so once the program's handler has done its work the process ends
// with exit code 0 (the code of the quit message the handlers post). Other signals are
// installed as signal() does. Returns the previous handler, SIG_ERR on failure.
namespace crt {
using SignalHandler = void (*)(int);
SignalHandler signal(int sig, SignalHandler handler);
}  // namespace crt

// ---- Directory search ----
// _dos_findfirst(pattern, attributes, &f) finds the first file that matches pattern (a
// directory, which may use backslashes, and a name with "*" and "?" matched without regard
// to case); _dos_findnext(&f) the next. Both return 0 when they found one. Matches come in
// order of their names. Regular files always match; directories only with _A_SUBDIR, names
// starting with "." only with _A_HIDDEN.
constexpr uint8_t _A_NORMAL = 0x00;
constexpr uint8_t _A_RDONLY = 0x01;
constexpr uint8_t _A_HIDDEN = 0x02;
constexpr uint8_t _A_SYSTEM = 0x04;
constexpr uint8_t _A_SUBDIR = 0x10;
constexpr uint8_t _A_ARCH = 0x20;

struct find_t {
    uint32_t reserved[2];  // the search this record belongs to
    uint8_t attrib;        // _A_SUBDIR, _A_RDONLY (not writable by the user), _A_HIDDEN
    uint16_t wr_time;      // last write in DOS form: hours << 11 | minutes << 5 | seconds / 2
    uint16_t wr_date;      // (year - 1980) << 9 | month << 5 | day
    int32_t size;          // bytes (saturated at 2 GiB)
    char name[256];        // the name without its directory
};

uint16_t _dos_findfirst(const char* pattern, uint16_t attributes, find_t* found);
uint16_t _dos_findnext(find_t* found);
