// What a class with CS_SAVEBITS does: the pixels under a window are kept when it shows and
// put back when it goes, so that the windows beneath need not repaint (the running saver
// draws its picture over many ticks and could not repaint a hole).
#pragma once

#include <vector>

#include "platform/win16.h"

namespace user::dialog {

class SavedBits {
public:
    SavedBits() = default;
    ~SavedBits();
    SavedBits(const SavedBits&) = delete;
    SavedBits& operator=(const SavedBits&) = delete;

    // Keeps the pixels under the window's rectangle (call it before showing the window).
    void save(HWND window);
    // Hides the window. When no other window moved, appeared or went since save(), the kept
    // pixels go back where the window was seen and the windows beneath get nothing new to
    // paint there; otherwise they repaint what it uncovers, as for any window.
    void hide_restoring(HWND window);

private:
    struct Placement {
        HWND handle;
        RECT rect;
        bool visible;
        bool operator==(const Placement& o) const {
            return handle == o.handle && visible == o.visible && EqualRect(&rect, &o.rect);
        }
    };
    static std::vector<Placement> others(HWND window);

    HBITMAP bitmap_ = 0;
    RECT rect_{};
    std::vector<Placement> placements_;
};

}  // namespace user::dialog
