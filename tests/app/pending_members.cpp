// Weak stand-ins for members of other layers that the application's code calls but that
// are still being built; the real definitions replace them as soon as they exist. No test
// here reaches them.
#include "core/saver.h"

__attribute__((weak)) void Saver::make_outline_arrays() {}
