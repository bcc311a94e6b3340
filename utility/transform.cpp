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

Matrix<float> rx(float a) {
    const Turn t(a);
    Matrix<float> r = identity();
    r(1, 1) = t.c;
    r(1, 2) = t.s;
    r(2, 1) = -t.s;
    r(2, 2) = t.c;
    return r;
}

Matrix<float> ry(float a) {
    const Turn t(a);
    Matrix<float> r = identity();
    r(0, 0) = t.c;
    r(0, 2) = -t.s;
    r(2, 0) = t.s;
    r(2, 2) = t.c;
    return r;
}

Matrix<float> rz(float a) {
    const Turn t(a);
    Matrix<float> r = identity();
    r(0, 0) = t.c;
    r(0, 1) = t.s;
    r(1, 0) = -t.s;
    r(1, 1) = t.c;
    return r;
}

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
