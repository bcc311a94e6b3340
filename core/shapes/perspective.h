// How the 3-D painters and designs see depth. The eye looks along +z: a point at z = -1
// lies on the picture itself and keeps its place and size, and the farther a point lies,
// the nearer to the centre and the smaller it is drawn, by 1 / (z + 2).
#pragma once

// Scales a point (or a size) by 1 / (z + 2), worked out in double as the float operands
// promote; at z = -2 the factor would be infinite, so the values are left as they are.
inline void perspective_divide(float& x, float& y, float z) {
    const double d = double(z) + 2.0;
    if (d == 0.0) return;
    x = float(x / d);
    y = float(y / d);
}
