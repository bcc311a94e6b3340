// SDL2's keys as Windows' virtual keys and PC scan codes.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace backend {

struct WinKey {
    uint8_t vk = 0;
    uint8_t scan = 0;
    bool extended = false;
};

// The Windows key for an SDL key (letters and digits by the layout's keycode, the rest by
// position); vk 0 for keys Windows 3.1 had no virtual key for.
WinKey win_key_of(const SDL_Keysym& key);

}  // namespace backend
