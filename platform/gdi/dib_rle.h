// Run-length compressed DIB pixels (BI_RLE8, BI_RLE4), decoded line by line from the bottom
// line up.
//
// The stream is a sequence of byte pairs: a count n > 0 and a value gives n pixels of that
// index (at 4 bits, the value's two indices in turn, high one first); an escape 0 and a code
// gives an end of line (0), the end of the bitmap (1), a move right and up by the next two
// bytes (2), or an absolute run of that many indices (3..255), padded to an even number of
// bytes. Pixels the stream skips are left as they are.
//
// Streams come from files, so nothing in them is trusted and nothing is written outside the
// image: pixels of a run that reach past the line's width are dropped and the decoding goes
// on (encoders often run into the line's padding); a line or a move past the last line, or
// a stream that ends early, stops the decoding there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/region.h"

namespace gdi {

class RleRows {
public:
    // An image of width x height; only the pixels of columns [x0, x1) on lines [y0, y1) are
    // kept (both ranges inside the image), and the decoding stops once it passes line y1.
    RleRows(const uint8_t* data, size_t size, bool four_bits, int32_t width, int32_t height, int32_t x0, int32_t x1,
            int32_t y0, int32_t y1);

    // Decodes up to the end of the next line with kept pixels; false once the decoding has
    // stopped.
    bool next();
    // That line (0 the bottom one), its kept pixels as ascending spans of columns, and the
    // index of pixel x at indices()[x - x0].
    int32_t line() const { return line_; }
    const std::vector<Span>& spans() const { return spans_; }
    const uint8_t* indices() const { return kept_.data(); }

private:
    void run(int32_t n, uint8_t value);  // paints the kept part of a run; x_ stays
    void absolute(int32_t n);
    void to_line(int64_t y);
    void advance(int32_t n);
    // The kept part of pixels [x, x + n) of the current line: [a, b), empty when a >= b.
    bool kept(int32_t n, int32_t& a, int32_t& b) const;
    void add_span(int32_t a, int32_t b);

    const uint8_t* p_;
    const uint8_t* end_;
    bool four_bits_;
    int32_t width_, x0_, x1_, y0_, y1_;
    int32_t x_ = 0, y_ = 0;  // the next pixel; x_ held at most width_
    bool stopped_ = false;
    int32_t line_ = 0;
    std::vector<Span> spans_;
    std::vector<uint8_t> kept_;
};

}  // namespace gdi
