#include "platform/backend/window_size_view.h"

#include <algorithm>

#include "platform/gdi/screen.h"

namespace backend {

void WindowView::init(SDL_Rect screen_on_display, bool full_screen) {
    screen_ = screen_on_display;
    full_screen_ = full_screen;
    x_ = y_ = w_ = h_ = 0;
}

void WindowView::set(SDL_Window* window, int x, int y, int w, int h) {
    bool part = w > 0 && h > 0;
    if (part) {
        x = std::clamp(x, 0, screen_.w - 1);
        y = std::clamp(y, 0, screen_.h - 1);
        w = std::min(w, screen_.w - x);
        h = std::min(h, screen_.h - y);
    }
    if (!part && whole()) return;
    if (part && x == x_ && y == y_ && w == w_ && h == h_) return;
    if (part) {
        if (whole() && full_screen_) SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, w, h);
        SDL_SetWindowPosition(window, screen_.x + x, screen_.y + y);
        x_ = x, y_ = y, w_ = w, h_ = h;
    } else {
        SDL_SetWindowSize(window, screen_.w, screen_.h);
        SDL_SetWindowPosition(window, screen_.x, screen_.y);
        if (full_screen_) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        x_ = y_ = w_ = h_ = 0;
    }
}

void WindowView::present(SDL_Window* window, std::vector<uint32_t>& staging) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w < w_ || surface->h < h_) return;
    int sw = gdi::screen_width(), sh = gdi::screen_height();
    staging.resize(size_t(sw) * size_t(sh));
    gdi::screen_to_xrgb(staging.data(), sw * 4);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const uint32_t* corner = staging.data() + size_t(y_) * size_t(sw) + size_t(x_);
    SDL_ConvertPixels(w_, h_, SDL_PIXELFORMAT_RGB888, corner, sw * 4, surface->format->format, surface->pixels,
                      surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

}  // namespace backend
