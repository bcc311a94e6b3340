// How many pixels wide a stroke of the design's line type will be; designs use it to
// space their strokes.
#pragma once

#include <cstdint>

class Saver;

// By line type: 1 the pen's width * 1.5, 2 the pen's width + 1, 3 the curve's shape box,
// 4 the spray width, 8 the brush tip's width (made on first use), others the pen's width;
// at least 1. Outside a tick, with no pen, the pen's width is the design's mlw.
int16_t stroke_width(Saver& saver);
