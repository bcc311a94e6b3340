// The benchmarks that run the saver itself, in process: the program's environment (the
// block list, the window layer's statics, the resources), a scratch Windows directory
// whose settings leave safe mode off and name a folder with one bitmap (so that every
// design draws), a TEMP folder, and the saver window built on a headless screen of
// 1920x1080 at a depth on the real clock, as "mirovant /s" builds it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "goal_report.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/resources.h"
#include "utility/block_list.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/statics.h"

namespace bench {

// A 24-bit bitmap file of w x h pixels in colour bands.
inline void write_bitmap(const std::string& path, int32_t w, int32_t h) {
    const int32_t row = (w * 3 + 3) & ~3;
    const int32_t size = 54 + row * h;
    std::vector<uint8_t> b(size_t(size), 0);
    auto put = [&](int at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[size_t(at + i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, uint32_t(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) put(54 + y * row + x * 3, uint32_t(x * 255 / w) << 8 | uint32_t(y * 255 / h), 3);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

class SaverRun {
public:
    // The saver window of a run seeded with seed on a fresh screen of the depth.
    explicit SaverRun(int16_t depth, int32_t seed = 1) {
        begin_program();
        user_testing::reset(int16_t(kScreenW), int16_t(kScreenH), depth, 1);
        user_testing::set_real_clock();
        build_display();
        register_resources();
        const std::string bitmaps = windows_.root() + "/bitmaps";
        const std::string temp = windows_.root() + "/temp";
        std::filesystem::create_directories(bitmaps);
        std::filesystem::create_directories(temp);
        write_bitmap(bitmaps + "/bands.bmp", 640, 480);
        ::setenv("TEMP", temp.c_str(), 1);
        windows_.write("control.ini", "[Screen Saver.Mirovant]\r\nversion=4.0.3.7\r\nimage stretch=yes\r\nbitmaps dir=" +
                                          bitmaps + "\r\n");
        user::set_message_box_hook([](const user::MessageBoxCall&) { return int16_t(IDOK); });
        clear_panes();
        duration_total = units_since_clear = 0;
        spread_life = 0;
        spread_type = 1;
        app.cmd_line = "/s";
        app.rand.set_seed(seed);
        new SaverWin;
        ShowWindow(swin->hwnd, SW_SHOWNORMAL);
        user_testing::pump();
    }
    ~SaverRun() {
        delete swin;
        while (HWND left = FindWindow("WindowsScreenSaverClass", nullptr)) DestroyWindow(left);
        UnregisterClass("WindowsScreenSaverClass", app.instance);
        user_testing::drain();
        clear_panes();
        ::unsetenv("TEMP");
        user::set_message_box_hook(nullptr);
    }
    SaverRun(const SaverRun&) = delete;
    SaverRun& operator=(const SaverRun&) = delete;

private:
    // As WinMain starts the program: once per process.
    static void begin_program() {
        static bool begun = false;
        if (begun) return;
        begun = true;
        user_testing::reset(int16_t(kScreenW), int16_t(kScreenH));
        block_list = new BlockList;
        build_module_statics();
        app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
    }

    kernel::ScratchWindowsDir windows_;
};

}  // namespace bench
