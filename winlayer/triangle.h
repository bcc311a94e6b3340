// One half of a rectangle cut along a diagonal: three corners in drawing order and the
// kind that chose them (3 lower-left, 4 lower-right, 5 upper-left, 6 upper-right).
#pragma once

#include <cstdint>

#include "utility/point.h"
#include "winlayer/rect.h"

// The triangles constructed during the run; kinds 1 and 2 alternate on it.
extern uint32_t triangle_count;

class Triangle {
public:
    // Counts itself, then resolves the kind: 0 draws 3..6 from the run's generator; 1 is
    // 5 on an odd count, else 3; 2 is 6 on an odd count, else 5; others stay (corners of
    // kinds outside 3..6 are those of kind 5).
    Triangle(const Rect& rect, int16_t kind);
    Triangle(const Triangle&) = delete;
    Triangle& operator=(const Triangle&) = delete;
    ~Triangle();

    Point* points;
    int16_t kind;
};
