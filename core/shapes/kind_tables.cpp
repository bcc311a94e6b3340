/*
 * Answers questions about small integer codes from fixed tables: which kinds, line types and areas
 * go together, and which cost group a kind falls in. The functions keep no state that changes and
 * may be called in any order. A code no table names gets the lenient answer: not refused,
 * accepted, line type 0 or base cost.
 */
#include "core/shapes/kind_tables.h"

#include <initializer_list>

namespace {

bool among(int16_t v, std::initializer_list<int16_t> set) {
    for (int16_t s : set)
        if (v == s) return true;
    return false;
}

}  // namespace

bool style_refuses_kind(int16_t style, int16_t kind) {
    // Kind 24 is outside this range, so style 3 lets it through, although kind_cost groups it with
    // 25 to 32.
    const bool tip = kind >= 25 && kind <= 32;
    switch (style) {
    case 1: return among(kind, {8, 10, 17, 22, 28, 34, 37});
    case 2: return among(kind, {7, 8, 17, 21, 29, 34, 35});
    case 3: return tip || among(kind, {7, 10, 11, 21, 22, 37});
    default: return false;
    }
}

int16_t line_type_of_choice(int16_t c) {
    // Choice 3 gives type 2; choices -1 and 6 give 0. Types 5 to 7, the ones style_refuses_line
    // tests for, cannot come from here.
    static const int16_t types[6] = {0, 3, 4, 2, 1, 8};
    return c >= 0 && c < 6 ? types[c] : int16_t(0);
}

bool style_refuses_line(int16_t style, int16_t line_type) {
    switch (style) {
    case 1: return line_type == 6 || line_type == 7;
    case 2: return line_type == 5 || line_type == 6;
    case 3: return line_type == 5 || line_type == 7;
    default: return false;
    }
}

bool spread_accepts_area(int16_t spread_type, int16_t style, int16_t area) {
    switch (spread_type) {
    case 1:
        // Only spread type 1 looks at the style; the other types judge the area alone.
        switch (style) {
        case 0: return area != 2;
        case 1: return area == 1;
        case 2: return area == 0;
        case 3: return area == 5 || area == 6;
        default: return true;
        }
    case 4: return area != 1 && area != 6;
    case 5: return !among(area, {2, 5, 6});
    case 8:
    case 9:
    case 11: return area == 1;
    case 10: return area == 5;
    case 12: return area != 1;
    default: return true;
    }
}

KindCost kind_cost(int16_t kind) {
    // Takes 24 to 32 before the switch, which therefore has no cases for them.
    if (kind >= 24 && kind <= 32) return KindCost::tip;
    switch (kind) {
    case 1: return KindCost::dots;
    case 9:
    case 12: return KindCost::double_dots;
    case 11: return KindCost::nine_dots;
    case 2: return KindCost::line;
    case 3: return KindCost::glow_line;
    case 4: return KindCost::outline_line;
    case 5: return KindCost::thick_line;
    case 6: return KindCost::box_half;
    case 7:
    case 8:
    case 10:
    case 19:
    case 36: return KindCost::box_width;
    case 13:
    case 17:
    case 33:
    case 34:
    case 35:
    case 37: return KindCost::box_quarter;
    case 14: return KindCost::row;
    case 15:
    case 20: return KindCost::box;
    case 16: return KindCost::box_squared;
    case 18: return KindCost::box_root;
    case 21: return KindCost::box_16;
    case 22: return KindCost::box_8;
    case 23: return KindCost::tip_line;
    default: return KindCost::base;
    }
}
