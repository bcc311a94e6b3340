/*
 * Decodes a run-length stream into one row of palette indices at a time, keeping just a window of
 * columns and lines. next() reads commands and moves the current pixel, while run() and absolute()
 * write the kept pixels and record them as spans. The row buffer is reused without clearing, so a
 * caller must read a line before calling next() again and use only the columns its spans cover.
 */
#include "platform/gdi/dib_rle.h"

#include <algorithm>
#include <cstring>

namespace gdi {

// x1_ is held at x0 or above so that the buffer size cannot go negative; an empty window starts
// out stopped.
RleRows::RleRows(const uint8_t* data, size_t size, bool four_bits, int32_t width, int32_t height, int32_t x0,
                 int32_t x1, int32_t y0, int32_t y1)
    : p_(data),
      end_(data + size),
      four_bits_(four_bits),
      width_(width),
      x0_(x0),
      x1_(std::max(x0, x1)),
      y0_(y0),
      y1_(std::min(y1, height)),
      kept_(size_t(x1_ - x0_)) {
    stopped_ = y1_ <= 0 || x0_ >= x1_;
}

bool RleRows::next() {
    spans_.clear();
    while (!stopped_) {
        if (end_ - p_ < 2) {
            stopped_ = true;
            break;
        }
        const uint8_t count = p_[0], code = p_[1];
        p_ += 2;
        if (count) {
            // The common command first: a run outside the kept pixels is only counted.
            if (y_ >= y0_ && x_ < x1_ && int64_t(x_) + count > x0_) run(count, code);
            advance(count);
            continue;
        }
        if (code > 2) {
            absolute(code);
            continue;
        }
        if (code == 1) {
            stopped_ = true;
            break;
        }
        // The line is noted before the move, since spans belong to the line being left. A move
        // that goes right but not up stays on the line and keeps collecting.
        const int32_t line = y_;
        if (code == 0) {
            x_ = 0;
            to_line(int64_t(y_) + 1);
        } else if (end_ - p_ < 2) {
            stopped_ = true;
        } else {
            // The move's first byte goes right. Once p_ has passed both bytes, p_[-1] is the
            // second, the lines to go up.
            advance(p_[0]);
            p_ += 2;
            to_line(int64_t(y_) + p_[-1]);
        }
        if (y_ != line && !spans_.empty()) {
            line_ = line;
            return true;
        }
    }
    // Stopped inside a line: the pixels it has so far.
    line_ = y_;
    // A last unfinished line is still reported once; the following call clears the spans and
    // returns false.
    return !spans_.empty();
}

// When stopping, y_ keeps its old value so that next() reports the pending spans under the right
// line.
void RleRows::to_line(int64_t y) {
    if (y >= y1_) {
        stopped_ = true;
        return;
    }
    y_ = int32_t(y);
}

bool RleRows::kept(int32_t n, int32_t& a, int32_t& b) const {
    if (y_ < y0_) return false;
    a = std::max(x_, x0_);
    b = int32_t(std::min<int64_t>(int64_t(x_) + n, x1_));
    return a < b;
}

// With width 10 and x_ at 8, a count of 5 stops at 10, and later runs on that line keep nothing.
void RleRows::advance(int32_t n) { x_ = int32_t(std::min<int64_t>(width_, int64_t(x_) + n)); }

void RleRows::add_span(int32_t a, int32_t b) {
    // Within a line x_ never moves left, so spans arrive in ascending order and only the last can
    // touch the new one.
    if (!spans_.empty() && spans_.back().right == a) spans_.back().right = b;
    else spans_.push_back(Span{a, b});
}

void RleRows::run(int32_t n, uint8_t value) {
    int32_t a, b;
    if (!kept(n, a, b)) return;
    // Shifted by x0_ so that image columns index the buffer directly.
    uint8_t* out = kept_.data() - x0_;
    if (!four_bits_) {
        std::memset(out + a, value, size_t(b - a));
    } else {
        // The high index falls on the run's even pixels.
        const uint8_t pair[2] = {uint8_t(value >> 4), uint8_t(value & 15)};
        // Parity counts from the run's start, not from the clipped a: value 0x3A starting at
        // column 5 gives column 6 index 10, even if column 5 is cut off.
        for (int32_t x = a; x < b; ++x) out[x] = pair[(x - x_) & 1];
    }
    add_span(a, b);
}

void RleRows::absolute(int32_t n) {
    // Five 4-bit pixels take 3 bytes, and the padding below makes that 4.
    const size_t bytes = four_bits_ ? size_t(n + 1) / 2 : size_t(n);
    const size_t left = size_t(end_ - p_);
    if (left < bytes) {
        // The stream ends inside the run: its pixels that are there, then the end.
        n = int32_t(four_bits_ ? left * 2 : left);
        stopped_ = true;
    }
    int32_t a, b;
    if (kept(n, a, b)) {
        uint8_t* out = kept_.data() - x0_;
        for (int32_t x = a; x < b; ++x) {
            const int32_t i = x - x_;
            out[x] = four_bits_ ? (i & 1 ? p_[i >> 1] & 15 : p_[i >> 1] >> 4) : p_[i];
        }
        add_span(a, b);
    }
    advance(n);
    // Skips the padding byte of an odd length, but never steps past the stream's end.
    p_ += std::min(left, bytes + (bytes & 1));
}

}  // namespace gdi
