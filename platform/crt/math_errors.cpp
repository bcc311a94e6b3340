// The slow path of the maths functions: the error record, the program's matherr and errno.
#include <cerrno>

#include "platform/win16/crt.h"

// The layer's matherr, used when the program defines none: the error is not handled.
__attribute__((weak)) int16_t matherr(_exception*) { return 0; }

namespace crt {
namespace {
MatherrHook hook = nullptr;
}

void set_matherr_hook(MatherrHook h) { hook = h; }

double math_error(int16_t type, const char* name, double arg1, double arg2, double retval) {
    _exception e{type, name, arg1, arg2, retval};
    int16_t handled = hook ? hook(&e) : matherr(&e);
    if (!handled) errno = (type == DOMAIN) ? EDOM : ERANGE;
    return e.retval;
}

double pow(double x, double y) {
    if (x < 0 && std::isfinite(y) && std::trunc(y) != y) return math_error(DOMAIN, "pow", x, y, 0);
    if (x == 0 && y < 0) return math_error(DOMAIN, "pow", x, y, 0);
    double r = std::pow(x, y);
    if (std::isinf(r) && std::isfinite(x) && std::isfinite(y)) return math_error(OVERFLOW, "pow", x, y, r);
    return r;
}

}  // namespace crt
