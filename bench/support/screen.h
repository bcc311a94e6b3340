// The benchmarks' screen: the layer's screen surface of the saver's real size at a depth,
// with a DC over the whole of it, remade for each benchmark.
#pragma once

#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"
#include "goal_report.h"

namespace bench {

constexpr int16_t kW = int16_t(kScreenW), kH = int16_t(kScreenH);

struct Screen {
    explicit Screen(int16_t depth) {
        gdi_testing::make_screen(kW, kH, depth);
        dc = gdi::create_screen_dc(0, 0);
    }
    ~Screen() { gdi::destroy_screen_dc(dc); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    HDC dc;
};

inline int bytes_per_pixel(int16_t depth) { return depth == 24 ? 4 : 1; }

}  // namespace bench
