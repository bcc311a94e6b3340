/*
 * Shows the screen either in one whole window or in a borderless window for each visible part.
 * show chooses between them: visible parts replace the whole window, and without any the next
 * present opens the whole one again. present copies the screen's pixels into the window surfaces,
 * by way of the caller's staging buffer where the format or a part's offset needs it. init must
 * come first, because windows are placed, and the cursor moved, relative to screen_.
 */
#include "platform/backend/screen_windows.h"

#include <algorithm>

#include "platform/backend/x11_unmap.h"
#include "platform/gdi/screen.h"

namespace backend {
namespace {

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Draws into the window's surface, when it holds w x h pixels, and shows it.
template <typename Draw>
void draw_surface(SDL_Window* window, int w, int h, Draw draw) {
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    // draw writes w x h pixels without clipping, so a smaller surface is left alone.
    if (!surface || surface->w < w || surface->h < h) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    draw(*surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

// w x h pixels of 0x00RRGGBB (pitch in bytes) into a surface's own format.
void convert(const uint32_t* from, int pitch, int w, int h, SDL_Surface& to) {
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, from, pitch, to.format->format, to.pixels, to.pitch);
}

}  // namespace

void ScreenWindows::init(SDL_Rect screen_on_display, bool full_screen) {
    screen_ = screen_on_display;
    full_screen_ = full_screen;
}

SDL_Window* ScreenWindows::open(const SDL_Rect& part, Uint32 flags) const {
    return SDL_CreateWindow("Mirovant", screen_.x + part.x, screen_.y + part.y, part.w, part.h,
                            SDL_WINDOW_BORDERLESS | flags);
}

// Unmapped first, a full-screen window goes without SDL2's wait for a window manager.
void ScreenWindows::close(SDL_Window* window) {
    if (!window) return;
    unmap_at_once(window);
    SDL_DestroyWindow(window);
}

// Raised and given the keyboard (without a window manager the focus would otherwise stay
// with a window that is gone).
void ScreenWindows::focus(SDL_Window* window) {
    if (!window) return;
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
}

void ScreenWindows::close_parts() {
    for (const Shown& s : parts_) close(s.window);
    parts_.clear();
}

void ScreenWindows::close_all() {
    close_parts();
    close(whole_);
    whole_ = nullptr;
}

// Unmaps the windows and forgets them without destroying them, so a later close_all finds nothing
// to close.
void ScreenWindows::abandon() {
    for (const Shown& s : parts_) unmap_at_once(s.window);
    if (whole_) unmap_at_once(whole_);
    parts_.clear();
    whole_ = nullptr;
}

void ScreenWindows::show(const std::vector<ViewPart>& parts) {
    SDL_Window* old_top = parts_.empty() ? nullptr : parts_.front().window;
    const SDL_Rect screen{0, 0, screen_.w, screen_.h};
    std::vector<Shown> shown;
    for (const ViewPart& p : parts) {
        SDL_Rect part{p.x, p.y, p.w, p.h}, visible;
        // Parts wholly off the screen are dropped and others cut to it: on a screen 640 wide, a
        // part at x 600 and 100 wide keeps 40 columns.
        if (!SDL_IntersectRect(&part, &screen, &visible)) continue;
        // A window is kept only if both its key and its visible rectangle are unchanged; a moved
        // part gets a new one.
        auto same = std::find_if(parts_.begin(), parts_.end(), [&](const Shown& s) {
            return s.window && s.key == p.key && same_rect(s.part, visible);
        });
        shown.push_back(Shown{p.key, visible, same == parts_.end() ? nullptr : same->window});
        // The window now belongs to the new list. Clearing it here keeps close_parts from
        // destroying it and a second part from claiming it.
        if (same != parts_.end()) same->window = nullptr;
    }
    // The new windows open bottom first, so that the topmost lies on top; the windows they
    // replace close after them, so that the desktop never shows between.
    for (auto s = shown.rbegin(); s != shown.rend(); ++s)
        if (!s->window) s->window = open(s->part, 0);
    close_parts();
    parts_ = std::move(shown);
    if (parts_.empty()) return;
    close(whole_);
    whole_ = nullptr;
    // The keyboard moves only when the topmost window is a different one, so repeating the same
    // parts does not take the focus again.
    if (parts_.front().window != old_top) focus(parts_.front().window);
}

void ScreenWindows::present(std::vector<uint32_t>& staging) {
    if (parts_.empty())
        present_whole(staging);
    else
        present_parts(staging);
}

void ScreenWindows::present_whole(std::vector<uint32_t>& staging) {
    if (!whole_) {
        whole_ = open(SDL_Rect{0, 0, screen_.w, screen_.h}, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        focus(whole_);
    }
    const int w = screen_.w, h = screen_.h;
    draw_surface(whole_, w, h, [&](SDL_Surface& surface) {
        Uint32 format = surface.format->format;
        // Both formats keep red, green and blue where the screen's pixels have them, so these are
        // written directly and staging stays untouched.
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            gdi::screen_to_xrgb(static_cast<uint32_t*>(surface.pixels), surface.pitch);
            return;
        }
        staging.resize(size_t(w) * size_t(h));
        gdi::screen_to_xrgb(staging.data(), w * 4);
        convert(staging.data(), w * 4, w, h, surface);
    });
}

void ScreenWindows::present_parts(std::vector<uint32_t>& staging) {
    const int w = screen_.w;
    staging.resize(size_t(w) * size_t(screen_.h));
    gdi::screen_to_xrgb(staging.data(), w * 4);
    for (const Shown& s : parts_) {
        // The part's first pixel in the full-screen buffer: at (10, 2) on a screen 640 wide it is
        // 2 * 640 + 10 = 1290. The pitch passed on stays that of the whole screen, so each row
        // starts under the last.
        const uint32_t* corner = staging.data() + size_t(s.part.y) * size_t(w) + size_t(s.part.x);
        draw_surface(s.window, s.part.w, s.part.h,
                     [&](SDL_Surface& surface) { convert(corner, w * 4, s.part.w, s.part.h, surface); });
    }
}

bool ScreenWindows::to_screen(uint32_t window_id, int32_t& x, int32_t& y) const {
    // The whole window starts at the screen's origin, so its coordinates need no change.
    if (whole_ && SDL_GetWindowID(whole_) == window_id) return true;
    for (const Shown& s : parts_) {
        if (!s.window || SDL_GetWindowID(s.window) != window_id) continue;
        // A click at (5, 7) in a part at (100, 50) becomes (105, 57). For an unknown window x and
        // y stay as they were.
        x += s.part.x;
        y += s.part.y;
        return true;
    }
    return false;
}

void ScreenWindows::warp_cursor(int32_t x, int32_t y) const { SDL_WarpMouseGlobal(screen_.x + x, screen_.y + y); }

}  // namespace backend
