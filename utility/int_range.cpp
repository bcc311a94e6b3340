/*
 * Writes a range as text: 3 and 7 give [3..7].
 */
#include "utility/int_range.h"

void IntRange::print(std::ostream& out) const { out << "[" << lo << ".." << hi << "]"; }
