// The main-window class: a framework window with an idle hook for the message loop and a
// paint hook that draws one WM_PAINT through a PaintDc. The saver window derives from it.
#pragma once

#include "winlayer/window.h"

class PaintDc;

class FrameWindow : public Window {
public:
    // Overlapped window style, menu name "APP_MENU", the application's icon "APP_ICON"
    // (the system's standard application icon when that is missing).
    explicit FrameWindow(const char* class_name);
    ~FrameWindow() override;

    // Destroys the window when can_close() agrees; answers 1.
    int16_t on_close() override;
    // BeginPaint through a PaintDc, paint(dc), EndPaint; answers 1.
    int16_t on_paint() override;
    // Command 256 closes the window (WM_CLOSE to itself); others go to the base.
    int16_t on_command(WPARAM id, WORD code) override;

    // Called by the loop while the queue is empty; non-zero while further calls are wanted.
    // Once it answers 0 the loop only waits for messages.
    virtual int16_t idle();
    // Draws one WM_PAINT; the base draws nothing.
    virtual void paint(PaintDc& dc);
};
