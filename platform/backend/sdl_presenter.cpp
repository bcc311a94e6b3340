// The SDL2 presenter: the screen on the display the pointer is on, full screen (or in a
// window of MIROVANT_SCREEN's size, centred), or lone dialogs in windows of their own (see
// ScreenWindows); the screen surface converted straight into the windows' surfaces, SDL's
// keyboard and mouse events handed to USER.
#include <SDL2/SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <cstdio>
#include <vector>

#include "platform/backend/desktop_image.h"
#include "platform/backend/presenter.h"
#include "platform/backend/sdl_keymap.h"
#include "platform/backend/screen_windows.h"
#include "platform/gdi/screen.h"
#include "platform/layer_settings.h"
#include "platform/user/input.h"
#include "platform/win16.h"

namespace backend {
namespace {

int display_under_pointer() {
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) == 0 && gx >= b.x && gy >= b.y && gx < b.x + b.w && gy < b.y + b.h)
            return i;
    }
    return 0;
}

// The first character of a UTF-8 text in Windows' code page, 0 when it has none there.
uint8_t first_char(const char* text) {
    auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return c;
    if ((c & 0xE0) == 0xC0 && (static_cast<unsigned char>(text[1]) & 0xC0) == 0x80) {
        unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
        return code >= 0xA0 && code <= 0xFF ? uint8_t(code) : 0;
    }
    return 0;
}

class SdlPresenter : public Presenter {
public:
    ~SdlPresenter() override {
        if (process_ends_) return;
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        windows_.close_all();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The program ends: its windows leave the display at once. The rest is left to the
    // process's end, when the X server frees the windows with the connection: taking SDL2
    // down first would only keep a woken saver on the screen the longer.
    void end_run() override {
        windows_.abandon();
        process_ends_ = true;
    }

    // SDL's video start-up (through libdbus) loses a few bytes of its own, which the leak
    // checker is not to count against the layer.
    static bool init_video() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler sdl_own_leaks;
#endif
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    bool start() {
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // The window surface straight on X11 (shared memory), no texture and renderer between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (!init_video()) return false;
        const platform::LayerSettings& s = platform::layer_settings();
        SDL_Rect display;
        if (SDL_GetDisplayBounds(display_under_pointer(), &display) != 0) return false;
        bool windowed = s.width > 0 && s.height > 0;
        SDL_Rect area = windowed ? SDL_Rect{display.x + (display.w - s.width) / 2, display.y + (display.h - s.height) / 2,
                                            s.width, s.height}
                                 : display;
        std::vector<uint32_t> desktop = grab_desktop(area.x, area.y, area.w, area.h);
        windows_.init(area, !windowed);
        gdi::init_screen(int16_t(area.w), int16_t(area.h), int16_t(s.depth));
        if (desktop.size() != size_t(area.w) * size_t(area.h)) desktop = desktop_colour_image(area.w, area.h);
        gdi::load_screen_xrgb(desktop.data(), area.w * 4);
        SDL_StartTextInput();
        int gx = 0, gy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        user::set_cursor_pos_quietly(gx - area.x, gy - area.y);
        return true;
    }

    const char* name() const override { return "sdl"; }

    void poll() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void wait(uint32_t timeout_us) override {
        int ms = int((timeout_us + 999) / 1000);
        SDL_Event e;
        if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) handle(e);
    }

    void present() override { windows_.present(staging_); }

    void set_cursor(Cursor cursor) override {
        if (cursor == Cursor::Hidden) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_Cursor*& c = cursors_[size_t(cursor)];
        if (!c) c = SDL_CreateSystemCursor(system_cursor(cursor));
        if (c) SDL_SetCursor(c);
        SDL_ShowCursor(SDL_ENABLE);
    }

    void set_view(const std::vector<ViewPart>& parts) override {
        windows_.show(parts);
        present();
    }

    void warp_cursor(int16_t x, int16_t y) override { windows_.warp_cursor(x, y); }
    bool waits_in_real_time() const override { return true; }

private:
    static SDL_SystemCursor system_cursor(Cursor c) {
        switch (c) {
            case Cursor::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
            case Cursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
            case Cursor::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
            case Cursor::UpArrow: return SDL_SYSTEM_CURSOR_ARROW;
            case Cursor::Size: return SDL_SYSTEM_CURSOR_SIZEALL;
            case Cursor::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
            case Cursor::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
            case Cursor::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
            case Cursor::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
            default: return SDL_SYSTEM_CURSOR_ARROW;
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: key(e.key); break;
            case SDL_TEXTINPUT:
                // The layout's character for the key just pressed, for TranslateMessage.
                if (last_down_.vk) user::set_layout_char(last_down_.scan, last_down_.extended, first_char(e.text.text));
                break;
            case SDL_MOUSEMOTION: mouse_at(e.motion.windowID, e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (mouse_at(e.button.windowID, e.button.x, e.button.y))
                    user::post_mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_QUIT:
                if (HWND active = GetActiveWindow()) PostMessage(active, WM_CLOSE, 0, 0);
                else PostQuitMessage(0);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present();
                break;
            default: break;
        }
    }

    // The mouse at a point of one of the windows; false for a window no longer shown.
    bool mouse_at(uint32_t window_id, int32_t x, int32_t y) {
        if (!windows_.to_screen(window_id, x, y)) return false;
        user::post_mouse_move(x, y);
        return true;
    }

    void key(const SDL_KeyboardEvent& k) {
        WinKey w = win_key_of(k.keysym);
        if (!w.vk) return;
        user::KeyEvent ev;
        ev.vk = w.vk;
        ev.scan = w.scan;
        ev.extended = w.extended;
        ev.down = k.type == SDL_KEYDOWN;
        user::post_key(ev);
        last_down_ = ev.down ? w : WinKey{};
    }

    ScreenWindows windows_;
    std::vector<uint32_t> staging_;
    std::array<SDL_Cursor*, 11> cursors_{};
    WinKey last_down_;
    bool process_ends_ = false;
};

}  // namespace

std::unique_ptr<Presenter> make_sdl_presenter() {
    auto p = std::make_unique<SdlPresenter>();
    if (!p->start()) return nullptr;
    return p;
}

}  // namespace backend
