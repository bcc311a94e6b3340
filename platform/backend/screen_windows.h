// The SDL2 windows that show the screen surface on the display: one over the whole screen
// (full screen, or a window of MIROVANT_SCREEN's size), or, while top-level windows of the
// dialog kind are alone on the screen (the settings and password modes), one for each of
// them, of its size at its place, so that each dialog and message box appears whole over
// the real desktop and nothing else of the screen is shown.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend/presenter.h"

namespace backend {

// Closes nothing by itself: the presenter closes the windows before it takes SDL2 down.
class ScreenWindows {
public:
    // Where the screen lies on the display; full_screen: its window covers the display.
    void init(SDL_Rect screen_on_display, bool full_screen);
    // Shows the parts of the screen (topmost first), each in its own window, or the whole
    // screen for none. The topmost part's window gets the keyboard.
    void show(const std::vector<ViewPart>& parts);
    // Copies the screen surface into the windows (the whole screen's is made on its first
    // present, so that a program whose dialogs are alone never shows it).
    void present(std::vector<uint32_t>& staging);
    // The screen point of a point in one of the windows; false for a window not ours.
    bool to_screen(uint32_t window_id, int32_t& x, int32_t& y) const;
    void warp_cursor(int32_t x, int32_t y) const;
    void close_all();
    // Takes every window off the display at once and forgets them: the program ends, and
    // the X server frees them with the connection.
    void abandon();

private:
    struct Shown {
        uint16_t key;
        SDL_Rect part;  // on the screen
        SDL_Window* window;
    };
    SDL_Window* open(const SDL_Rect& part, Uint32 flags) const;
    static void close(SDL_Window* window);
    static void focus(SDL_Window* window);
    void close_parts();
    void present_whole(std::vector<uint32_t>& staging);
    void present_parts(std::vector<uint32_t>& staging);

    SDL_Rect screen_{};
    bool full_screen_ = false;
    SDL_Window* whole_ = nullptr;
    std::vector<Shown> parts_;
};

}  // namespace backend
