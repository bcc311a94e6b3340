/*
 * Writes a point as text: (1.5, 2) gives [1.5..2].
 */
#include "utility/float_point.h"

void FloatPoint::print(std::ostream& out) const { out << "[" << x << ".." << y << "]"; }
