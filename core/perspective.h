// Depth: z = -1 is the plane of the picture and larger z lies farther away; a point at
// depth z is drawn at (x, y) / (z + 2).
#pragma once

// Divides x and y by z + 2 (computed in double, as the float operands promote); when that
// is 0 both stay unchanged.
inline void perspective_divide(float& x, float& y, float z) {
    const double d = double(z) + 2.0;
    if (d == 0.0) return;
    x = float(x / d);
    y = float(y / d);
}
