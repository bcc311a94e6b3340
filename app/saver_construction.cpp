// SaverWin::SaverWin: the run starts. In order: the window object and its handlers, the
// switches, the trace, a first run of a new version, the settings, how the screen starts
// (black, or the desktop left visible and perhaps drawn over), the popup over the whole
// screen, the palette, the eligible designs, the replays of a traced run and the first
// design.
#include <csignal>

#include "app/saver_globals.h"
#include "app/saver_run_state.h"
#include "app/saver_win.h"
#include "app/scheduler.h"
#include "app/settings.h"
#include "app/switches.h"
#include "app/trace_rotation.h"
#include "core/spread/spread.h"
#include "platform/win16.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/create_params.h"
#include "winlayer/display.h"
#include "winlayer/run_state.h"

namespace {

constexpr uint16_t version_string = 2001;
// The popup's style: WS_POPUP with the low style bit 0x0008 the saver always gave it.
constexpr DWORD saver_style = WS_POPUP | 0x0008;

// What the library asks of the running saver: whether its window exists, and whether a
// message waits for it; what the window layer reads of the run.
void install_hooks() {
    app_hooks.saver_window = [] { return swin != nullptr; };
    app_hooks.message_waits = [] { return swin != nullptr && !swin->no_msg(); };
    install_run_state(&saver_run_state);
}

String load_version() {
    char text[256] = "";
    LoadString(app.instance, version_string, text, sizeof text);
    return String(text);
}

// A black class background, with which the screen turns black when the window is shown,
// or none, which leaves the desktop visible; over the desktop, half the runs draw in
// desktop mode. A run starts at speed 3 unless the speed setting is 1, except in desktop
// mode; next_saver puts the speed setting in force after 30 picture units.
void choose_background(SaverWin& w) {
    WNDCLASS& wc = create_params.window_class;
    bool black = w.first_run;
    if (!black) {
        const double u = app.rand.uniform();
        black = u >= 0.125 && !has_switch("-n");
    }
    if (black) {
        wc.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
        w.erase_first = 1;
        if (w.speed_setting != 1) w.speed = 3;
        return;
    }
    wc.hbrBackground = 0;
    w.erase_first = 0;
    if (w.speed_setting != 3) {
        const double v = app.rand.uniform();
        if (ftoi16(2 * v) == 1) {
            duration_total = 30;
            units_since_clear = 30;
            w.desktop_mode = 1;
            return;
        }
    }
    if (w.speed_setting != 1) w.speed = 3;
}

// A popup without menu from (0, 0) to the screen's width and height: one pixel wider and
// higher than the screen.
void create_popup(SaverWin& w) {
    create_params.window_class.lpszMenuName = nullptr;
    create_params.menu = 0;
    create_params.style = saver_style;
    create_params.ex_style = 0;
    create_params.rect = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    w.create("Mirovant ScreenSaver");
}

}  // namespace

SaverWin::SaverWin() : FrameWindow("WindowsScreenSaverClass") {
    swin = this;
    install_hooks();
    crt::signal(SIGFPE, on_signal);
    crt::signal(SIGSEGV, on_signal);
    stepping = 1;
    cycle_mode = has_switch("-i");
    if (has_switch("-r")) app.rand.set_seed(switch_number("-r"));
    trace_on = setting_is("trace", "yes") ? 1 : has_switch("-l");
    if (trace_on) move_old_trace();
    time_replay_done = 0;
    cursor_hidden = 0;
    version = load_version();
    check_first_run();
    load_settings();
    TRACE("savewin", 533, " : app.rand.seed() = ", app.rand.seed());
    flush_settings();
    if (has_switch("-v")) forced_design = int16_t(switch_number("-v"));
    speed_setting = speed;
    create_params.window_class.style |= CS_SAVEBITS;
    create_params.window_class.hCursor = 0;
    choose_background(*this);
    create_popup(*this);
    // A replay may take seconds: the window is shown first, so that a key or the mouse
    // reaches it and ends the replay; it is painted once the first design is made.
    const int16_t replay = replay_asked();
    if (replay) {
        ShowWindow(hwnd, app.show);
        ValidateRect(hwnd, nullptr);
    }
    display.make_palette();
    make_avail_savers();
    spread_life = -1;
    if (has_switch("-g")) duration_total = uint32_t(switch_number("-g"));
    if (has_switch("-b")) {
        // The replay's last draw is the seed of the spread built from it.
        const int32_t seed = replay_run_rand(switch_number("-b"));
        if (seed >= 0) {
            spread_seed = seed;
            make_spread();
        }
    }
    if (has_switch("-u")) spread_life = switch_number("-u");
    next_saver();
    if (replay) InvalidateRect(hwnd, nullptr, TRUE);
}

