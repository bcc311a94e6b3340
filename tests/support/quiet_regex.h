// <regex> for the tests. GCC 12 warns of "maybe uninitialized" std::function members deep
// inside libstdc++'s regex compiler whenever a pattern is built; the warning is a known false
// positive of that compiler, so it is silenced for this header alone (clang has no such warning).
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
