// The state of each control of a class, kept by window handle: made at WM_NCCREATE,
// dropped at WM_NCDESTROY (a handle used again gets a fresh state).
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/win16.h"

namespace user::dialog {

template <class State>
class ControlRegistry {
public:
    State& create(HWND window) {
        std::unique_ptr<State>& slot = states_[window];
        slot = std::make_unique<State>();
        return *slot;
    }
    State* find(HWND window) const {
        auto it = states_.find(window);
        return it == states_.end() ? nullptr : it->second.get();
    }
    void erase(HWND window) { states_.erase(window); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

}  // namespace user::dialog
