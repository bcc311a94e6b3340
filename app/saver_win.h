// The saver window: the one full-screen popup of a run (global swin). It is a frame window
// of the framework and carries the saver's state (app/saver_state.h): settings, eligible
// designs, votes and choice tables, run modes and the running design. Its own members are
// those that need the window: construction and shut-down, the message test of every
// drawing loop, the painting tick and the design scheduler, keys, mouse and the password
// prompt.
#pragma once

#include <cstdint>

#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "winlayer/frame_window.h"

class PaintDc;

class SaverWin : public FrameWindow, public SaverState {
public:
    // Reads the switches, opens the trace, handles a first run, loads the settings, chooses
    // the background, makes the window, the palette, the eligible designs and the first
    // design; swin is this object from the start.
    SaverWin();
    // Deletes the trace file unless kept, shows the cursor, empties the panes, deletes the
    // running design; swin becomes null.
    ~SaverWin() override;

    // 1 when no message waits for the saver window (nothing is removed), else 0: the yield
    // test of every drawing loop.
    int16_t no_msg();
    // Makes the window topmost, or no longer topmost.
    void set_on_top(int16_t on_top);

    // While the cursor is hidden: activation hides it, deactivation shows it; answers 0.
    int16_t on_activate(WPARAM state, WORD minimised) override;
    // Command keys, votes, the settings dialog; every other key wakes the saver.
    int16_t on_key(MessageRecord& m) override;
    // A move of more than 19 pixels or any button wakes the saver.
    int16_t on_mouse(UINT message, Point at, WPARAM keys) override;
    // Swallows commands while a password is set.
    int16_t on_command(WPARAM id, WORD code) override;
    // One painting tick: a pending restart, a new design when the budget is spent, one tick
    // of the design.
    void paint(PaintDc& dc) override;

    // The PASSWORD dialog; the window closes when the typed text matches.
    void ask_password();

    // The design scheduler: the next design, the eligible designs, and one design added or
    // dropped every 75 duration units.
    void next_saver();
    void make_avail_savers();
    void refresh_avail();
};

// The handler of SIGFPE and SIGSEGV: ends the run quietly, keeping the trace.
void on_signal(int signal);
