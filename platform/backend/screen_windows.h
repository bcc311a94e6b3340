// The part of the screen surface the SDL2 window shows: all of it (full screen, or the
// window of MIROVANT_SCREEN's size), or a view of some dialogs' size when they are the
// program's only windows, the window then placed on the display where that part of the
// screen lies, so the dialogs appear where the screen has them, over the real desktop.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace backend {

class WindowView {
public:
    // The screen's size and where it lies on the display; full_screen: the window covers
    // the display when it shows the whole screen.
    void init(SDL_Rect screen_on_display, bool full_screen);
    bool whole() const { return w_ == 0; }
    // Shows the part (x, y, w, h) of the screen, or the whole screen for a zero size.
    void set(SDL_Window* window, int x, int y, int w, int h);
    // Window coordinates to screen coordinates and back.
    int screen_x(int window_x) const { return window_x + x_; }
    int screen_y(int window_y) const { return window_y + y_; }
    int window_x(int screen_x) const { return screen_x - x_; }
    int window_y(int screen_y) const { return screen_y - y_; }
    // Shows the view's part of the screen in the window's surface.
    void present(SDL_Window* window, std::vector<uint32_t>& staging) const;

private:
    SDL_Rect screen_{};
    bool full_screen_ = false;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace backend
