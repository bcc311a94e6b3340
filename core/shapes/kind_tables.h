// The fixed tables behind the choice of shape kinds, line types and area types, and the
// formula groups of the per-step cost.
#pragma once

#include <cstdint>

// The run's shape style (0..3) refuses these shape kinds.
bool style_refuses_kind(int16_t style, int16_t kind);
// The line type of choice c = 0..5 of the line-type chooser: 0, 3, 4, 2, 1, 8.
int16_t line_type_of_choice(int16_t c);
// The line types the shape style refuses at construction: style 1 refuses 6 and 7,
// style 2 refuses 5 and 6, style 3 refuses 5 and 7.
bool style_refuses_line(int16_t style, int16_t line_type);
// Whether the spread type (and for type 1 the shape style) accepts the area type.
bool spread_accepts_area(int16_t spread_type, int16_t style, int16_t area);

// The cost formula of a shape kind, by group (names after the kinds that use them).
enum class KindCost : int16_t {
    base,          // 0 and unknown kinds: B
    dots,          // 1: B * repeats * density
    double_dots,   // 9, 12
    nine_dots,     // 11
    line,          // 2
    glow_line,     // 3
    outline_line,  // 4
    thick_line,    // 5
    box_half,      // 6
    box_width,     // 7, 8, 10, 19, 36
    box_quarter,   // 13, 17, 33, 34, 35, 37
    row,           // 14
    box,           // 15, 20
    box_squared,   // 16
    box_root,      // 18
    box_16,        // 21
    box_8,         // 22
    tip_line,      // 23
    tip,           // 24, 25..32
};
KindCost kind_cost(int16_t kind);
