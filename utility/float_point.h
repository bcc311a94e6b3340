// One point of an outline in world coordinates, the element of List<FloatPoint>.
#pragma once

#include "utility/list.h"
#include "utility/printable.h"

class FloatPoint : public Printable {
public:
    FloatPoint(float x_ = 0, float y_ = 0) : x(x_), y(y_) {}
    // "[" x ".." y "]".
    void print(std::ostream& out) const override;

    float x;
    float y;
};

template <>
struct ListElement<FloatPoint> {
    static constexpr bool comparable = true;
    static bool equal(const FloatPoint& a, const FloatPoint& b) { return a.x == b.x && a.y == b.y; }
    static void print(std::ostream& out, const FloatPoint& v) { v.print(out); }
};
