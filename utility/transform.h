// A 4 x 4 homogeneous transformation in row-vector form (p' = p x m). Composing multiplies
// on the right, so the newest factor acts last on a point.
#pragma once

#include <cstdint>

#include "utility/array.h"
#include "utility/matrix.h"
#include "utility/printable.h"

class FloatVector;

class Transform : public Printable {
public:
    // The identity.
    Transform();

    // m := m x Rx(ax) x Ry(ay) x Rz(az), angles in radians.
    void rotate(float ax, float ay, float az);
    // m := m x S(sx, sy, sz).
    void scale(float sx, float sy, float sz);
    // p := p x m.
    void apply(FloatVector& p);
    // Inverts m in place; 0 when it is singular.
    int16_t invert() { return m.invert(); }
    // m in matrix text form.
    void print(std::ostream& out) const override;

    Matrix<float> m;
    Array<float> scratch;  // working storage of apply

private:
    // m := m x factor, through a temporary matrix whose rows and shape m then takes.
    void compose(const Matrix<float>& factor);
};
