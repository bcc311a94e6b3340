// The environment of the process, as the run-time's getenv gave it.
#include <cstdlib>

#include "platform/win16/dos.h"

namespace crt {

const char* getenv(const char* name) { return name ? std::getenv(name) : nullptr; }

}  // namespace crt
