#include "utility/transform.h"

#include "platform/win16/crt.h"
#include "utility/float_vector.h"

namespace {

// The cosine and sine in double precision, stored as floats.
struct Turn {
    explicit Turn(float a) : c(float(crt::cos(a))), s(float(crt::sin(a))) {}
    float c;
    float s;
};

Matrix<float> identity() {
    Matrix<float> i(4, 4);
    i.fill(0);
    for (int32_t k = 0; k < 4; ++k) i(k, k) = 1;
    return i;
}

// A turn by a in the plane of axes i and j: row i gains s of axis j, row j loses s of axis i.
Matrix<float> rotation(float a, int32_t i, int32_t j) {
    const Turn t(a);
    Matrix<float> r = identity();
    r(i, i) = t.c;
    r(i, j) = t.s;
    r(j, i) = -t.s;
    r(j, j) = t.c;
    return r;
}

Matrix<float> rx(float a) { return rotation(a, 1, 2); }
Matrix<float> ry(float a) { return rotation(a, 2, 0); }
Matrix<float> rz(float a) { return rotation(a, 0, 1); }

}  // namespace

Transform::Transform() : m(identity()), scratch(4, 0) {}

void Transform::compose(const Matrix<float>& factor) {
    Matrix<float> t(4, 4);
    m.multiply(t, factor);
    m = t;
}

void Transform::rotate(float ax, float ay, float az) {
    compose(rx(ax));
    compose(ry(ay));
    compose(rz(az));
}

void Transform::scale(float sx, float sy, float sz) {
    Matrix<float> s = identity();
    s(0, 0) = sx;
    s(1, 1) = sy;
    s(2, 2) = sz;
    compose(s);
}

void Transform::apply(FloatVector& p) {
    m.mul_transposed(scratch, p.coords);
    p.coords = scratch;
}

void Transform::print(std::ostream& out) const { m.print(out); }
