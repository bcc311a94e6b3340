// The application object: instance data, the command line, the run's random generator,
// the main window and the message loop. The one instance is the module static `app`.
//
// Flow of control: the saver's main routine hands the loop to App::run, which translates
// and dispatches every message (the window procedure, window.cpp, passes it to the
// window's object) and calls the main window's idle hook while the queue is empty, until
// the hook first answers 0. winlayer/ is the application and window framework over the
// Win16 calls: windows, device contexts, GDI holders, the palette and colours, fonts and
// bitmap files; it includes nothing of the saver (the run's state comes in through
// run_state.h).
#pragma once

#include "platform/win16.h"
#include "utility/random.h"
#include "winlayer/instance.h"

class FrameWindow;

class App : public Instance {
public:
    // App::rand is seeded from the clock and becomes the library's run generator.
    App();
    ~App();

    // Keeps the four values WinMain was given.
    void init(HINSTANCE instance_, HINSTANCE prev_instance_, const char* cmd_line_, int16_t show_);
    // Shows the main window and runs the message loop until WM_QUIT, whose wParam becomes
    // the exit code. While the queue is empty the main window's idle hook is called, until
    // it first answers 0; from then on the loop waits in GetMessage. Nothing loads an
    // accelerator table, so every message is translated and dispatched.
    void run();
    // PostQuitMessage(code).
    void quit(int16_t code);

    // The application's icon of that name; "APP_ICON" for a null name.
    HICON load_icon(const char* name) override;

    // The command line given to WinMain (not copied). Switches are case-sensitive
    // substrings of it.
    const char* cmd_line = nullptr;
    Random rand;
    // The window the loop shows and asks to idle (set by the saver before the loop runs).
    FrameWindow* main_window = nullptr;
    HINSTANCE prev_instance = 0;
    int16_t show = 0;
    int16_t exit_code = 0;
};

// One of the window layer's module statics (winlayer/statics.h).
extern App& app;
