// The fixture of the tests that run the saver window itself: a headless screen of a chosen
// size and depth on the virtual clock, a scratch Windows directory with the settings a
// test writes, a TEMP directory for the trace, captured message boxes and beeps, and the
// saver window built from a command line and seed, shown and ticked one WM_PAINT at a time.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "designs/design_catalogue.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "platform/win16/crt.h"
#include "resources/resources.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/statics.h"

namespace saver_test {

// The settings of a run that is no first run: the version is the program's own.
inline const char known_version[] = "[Screen Saver.Mirovant]\r\nversion=4.0.3.7\r\nimage stretch=yes\r\n";

class SaverRun : public ::testing::Test {
protected:
    // The screen of the test; before SetUp runs a test may change these.
    int16_t width = 160;
    int16_t height = 120;
    int16_t depth = 8;

    void SetUp() override {
        user_testing::reset(width, height, depth, 1);
        build_display();
        register_resources();
        temp = windows.root() + "/temp";
        std::filesystem::create_directories(temp);
        ::setenv("TEMP", temp.c_str(), 1);
        user::set_message_box_hook([this](const user::MessageBoxCall& c) {
            boxes.push_back(c);
            return int16_t(IDOK);
        });
        user::set_message_beep_hook([this](UINT) { ++beeps; });
    }

    void TearDown() override {
        delete swin;
        while (HWND left = FindWindow("WindowsScreenSaverClass", nullptr)) DestroyWindow(left);
        user_testing::drain();
        clear_panes();
        app.cmd_line = "";
        app.main_window = nullptr;
        ::unsetenv("TEMP");
        user::set_message_box_hook(nullptr);
        user::set_message_beep_hook(nullptr);
        trace_on = 0;
        cursor_hidden = 0;
        leave_out_design(0);
    }

    void settings(const std::string& control_ini) { windows.write("control.ini", control_ini); }

    // Builds the saver window from the command line with the run's generator seeded and the
    // run's globals as the program starts them.
    SaverWin& start(const char* cmd_line = "/s", int32_t seed = 1) {
        clear_panes();
        // A fresh class, as every program run registers it with its own background; the
        // windows of runs whose object a test deleted go first.
        while (HWND left = FindWindow("WindowsScreenSaverClass", nullptr)) DestroyWindow(left);
        UnregisterClass("WindowsScreenSaverClass", app.instance);
        duration_total = units_since_clear = 0;
        spread_life = 0;
        spread_type = 1;
        trace_on = 0;
        command = cmd_line;
        app.cmd_line = command.c_str();
        app.rand.set_seed(seed);
        new SaverWin;
        return *swin;
    }

    // Shows the window (the class background erases the screen when it is first painted).
    void show() {
        ShowWindow(swin->hwnd, SW_SHOWNORMAL);
        user_testing::pump();
    }
    // Handles messages as the message loop does until the saver window's WM_PAINT, one
    // painting tick, was dispatched (or nothing waits).
    void tick() {
        MSG m;
        for (int n = 0; n < 1000 && PeekMessage(&m, 0, 0, 0, PM_REMOVE); ++n) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            if (m.message == WM_PAINT && m.hwnd == swin->hwnd) return;
        }
    }

    // The current design's number; -1 without one.
    static int16_t design() { return swin->current_saver ? swin->current_saver->number() : int16_t(-1); }

    std::string temp_path(const std::string& name) const { return temp + "/" + name; }
    std::string read_temp(const std::string& name) const {
        std::ifstream in(temp_path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_temp(const std::string& name, const std::string& text) const {
        std::ofstream(temp_path(name), std::ios::binary) << text;
    }
    bool temp_exists(const std::string& name) const { return std::filesystem::exists(temp_path(name)); }

    kernel::ScratchWindowsDir windows;
    std::string temp;
    std::string command;
    std::vector<user::MessageBoxCall> boxes;
    int beeps = 0;
};

// The lines of a trace text (CR LF separated); an entry with line breaks of its own spans
// several lines.
inline std::vector<std::string> trace_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(text.substr(at, end - at));
    return lines;
}

}  // namespace saver_test
