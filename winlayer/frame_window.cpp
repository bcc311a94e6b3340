/*
 * Supplies the default behaviour of a main window, leaving painting and idle work to overrides.
 */
#include "winlayer/frame_window.h"

#include "winlayer/app.h"
#include "winlayer/create_params.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr WPARAM close_command = 256;

}  // namespace

FrameWindow::FrameWindow(const char* class_name) : Window(class_name) {
    create_params.style = WS_OVERLAPPEDWINDOW;
    create_params.window_class.lpszMenuName = "APP_MENU";
    HICON icon = app.load_icon(nullptr);
    create_params.window_class.hIcon = icon ? icon : LoadIcon(0, IDI_APPLICATION);
}

FrameWindow::~FrameWindow() = default;

int16_t FrameWindow::on_close() {
    if (can_close()) destroy();
    return 1;
}

int16_t FrameWindow::on_paint() {
    // The PaintDc lives until on_paint returns, so EndPaint follows whatever paint drew.
    PaintDc dc(*this);
    paint(dc);
    return 1;
}

int16_t FrameWindow::on_command(WPARAM id, WORD code) {
    if (id != close_command) return Window::on_command(id, code);
    // Sent rather than posted, so the close request has been handled, and the window may be gone,
    // before this returns.
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    return 1;
}

int16_t FrameWindow::idle() { return 0; }

void FrameWindow::paint(PaintDc&) {}
