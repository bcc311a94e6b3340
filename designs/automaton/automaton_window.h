// The neighbourhood window of the automaton design over one pane's box: a few rows of the
// box's pixels as palette indices and as red, green and blue values, one buffer row per
// window row, moved up a row as the pass moves down the box. Each buffer holds its rows
// one after another, `width` values each.
#pragma once

#include <cstdint>
#include <vector>

class AutomatonWindow {
public:
    // Buffers of `rows` rows of `width` columns, all 0.
    AutomatonWindow(int16_t width, int16_t rows);

    // Row k of a buffer.
    int16_t* row(std::vector<int16_t>& buffer, int16_t k) const { return buffer.data() + int32_t(k) * width; }

    // Every buffer row k takes row k + 1; the last row keeps its values.
    void shift_up();

    const int16_t width;
    const int16_t rows;
    std::vector<int16_t> index;
    std::vector<int16_t> red;
    std::vector<int16_t> green;
    std::vector<int16_t> blue;
};
