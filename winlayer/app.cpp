/*
 * Lends the run's random generator to the hooks for the object's lifetime and drives the message
 * loop. Waiting messages go before idle work, and once idling ends the loop blocks instead of
 * polling.
 */
#include "winlayer/app.h"

#include "utility/app_hooks.h"
#include "winlayer/frame_window.h"

App::App() { app_hooks.rand = &rand; }

App::~App() {
    // A hook that points to another generator by now is left alone.
    if (app_hooks.rand == &rand) app_hooks.rand = nullptr;
}

void App::init(HINSTANCE instance_, HINSTANCE prev_instance_, const char* cmd_line_, int16_t show_) {
    instance = instance_;
    prev_instance = prev_instance_;
    cmd_line = cmd_line_;
    show = show_;
}

HICON App::load_icon(const char* name) { return LoadIcon(instance, name ? name : "APP_ICON"); }

namespace {

void translate_and_dispatch(const MSG& msg) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

}  // namespace

void App::run() {
    HWND main = main_window ? main_window->hwnd : HWND(0);
    ShowWindow(main, show);
    UpdateWindow(main);
    MSG msg{};
    bool idle_on = true;
    bool quit_seen = false;
    while (idle_on && !quit_seen) {
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // Without a main window, idling ends at the first empty queue.
            idle_on = main_window && main_window->idle() != 0;
        } else if (msg.message == WM_QUIT) {
            quit_seen = true;
        } else {
            translate_and_dispatch(msg);
        }
    }
    if (!quit_seen) {
        while (GetMessage(&msg, 0, 0, 0)) translate_and_dispatch(msg);
    }
    // Either loop leaves WM_QUIT in msg, so its wParam is the quit code.
    exit_code = int16_t(msg.wParam);
}

void App::quit(int16_t code) { PostQuitMessage(code); }
