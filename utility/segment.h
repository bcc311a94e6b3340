// A line between two homogeneous 3-D points.
#pragma once

#include "utility/array.h"
#include "utility/float_vector.h"
#include "utility/list.h"
#include "utility/printable.h"

class Segment : public Printable {
public:
    // Two default points, then each end's components assigned from a and b.
    Segment(const FloatVector& a, const FloatVector& b);
    Segment(const Segment& other) = default;
    Segment& operator=(const Segment& other);

    // The operation on each end in turn.
    void rotate(float ax, float ay, float az);
    void translate(float dx, float dy, float dz);
    void clamp();
    // The two ends in array text form.
    void print(std::ostream& out) const override;

    Array<FloatVector> ends;
};

template <>
struct ListElement<Segment> {
    static constexpr bool comparable = true;
    static bool equal(const Segment& a, const Segment& b) { return a.ends == b.ends; }
    static void print(std::ostream& out, const Segment& v) { v.print(out); }
};
