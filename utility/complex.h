// The library's complex number: two doubles, the standard library's type.
#pragma once

#include <complex>

using complex = std::complex<double>;
