// A homogeneous 3-D point (x, y, z, w), a row vector: a transform applies as p x M.
#pragma once

#include "utility/array.h"
#include "utility/list.h"
#include "utility/printable.h"

class FloatVector : public Printable {
public:
    // Four zeros.
    FloatVector() : coords(4, 0) {}
    // (x, y, z, 1).
    FloatVector(float x, float y, float z);
    FloatVector(const FloatVector& other) = default;
    // The component array is assigned.
    FloatVector& operator=(const FloatVector& other);

    // A point whose components have the default array shape, unset: what a token of text
    // makes in an array of points.
    static FloatVector of_default_shape() { return FloatVector(DefaultShape{}); }

    // p := p x Rx(ax) x Ry(ay) x Rz(az), angles in radians.
    void rotate(float ax, float ay, float az);
    // p := p x T(dx, dy, dz): the move is scaled by w.
    void translate(float dx, float dy, float dz);
    // Each coordinate, w included, limited to -1..1.
    void clamp();
    // Each coordinate, w included, multiplied by k.
    void scale(float k);
    // The components in array text form.
    void print(std::ostream& out) const override;

    Array<float> coords;

private:
    struct DefaultShape {};
    explicit FloatVector(DefaultShape) {}
};

template <>
struct ElementTraits<FloatVector> {
    static bool equal(const FloatVector& a, const FloatVector& b) { return a.coords == b.coords; }
    static void print(std::ostream& out, const FloatVector& v) { v.print(out); }
    static constexpr bool sortable = true;
    static constexpr bool ordered = false;
    static FloatVector from_token(const String&) { return FloatVector::of_default_shape(); }
};

template <>
struct ListElement<FloatVector> {
    static constexpr bool comparable = true;
    static bool equal(const FloatVector& a, const FloatVector& b) { return a.coords == b.coords; }
    static void print(std::ostream& out, const FloatVector& v) { v.print(out); }
};
