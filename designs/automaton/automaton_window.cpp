/*
 * Allocates four equally sized buffers and slides them up in place. A window of fewer than two
 * rows has nothing to move and stays unchanged.
 */
#include "designs/automaton/automaton_window.h"

#include <algorithm>

AutomatonWindow::AutomatonWindow(int16_t width_, int16_t rows_)
    : width(width_),
      rows(rows_),
      index(size_t(width_) * size_t(rows_)),
      red(index.size()),
      green(index.size()),
      blue(index.size()) {}

void AutomatonWindow::shift_up() {
    if (rows < 2) return;
    for (std::vector<int16_t>* buffer : {&index, &red, &green, &blue})
        std::copy(buffer->begin() + width, buffer->end(), buffer->begin());
}
