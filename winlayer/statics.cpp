// The window layer's module statics in one object, so that their order is the order of
// its members: constructed in declaration order, destroyed in the reverse.
#include "winlayer/statics.h"

#include <new>

#include "platform/win16.h"
#include "winlayer/display.h"

namespace {

Point initial_cursor() {
    Point p{0, 0};
    GetCursorPos(&p);
    return p;
}

// display is the palette module's object, built and destroyed at its place in the order.
struct DisplayPlace {
    DisplayPlace() { build_display(); }
    ~DisplayPlace() { destroy_display(); }
    DisplayPlace(const DisplayPlace&) = delete;
    DisplayPlace& operator=(const DisplayPlace&) = delete;
};

struct ModuleStatics {
    CreateParams create_params;
    App app;
    uint32_t start_ms = uint32_t(crt::clock_ms());
    Point start_point = initial_cursor();
    DisplayPlace display_place;
};

// Storage for the statics, built and destroyed explicitly (see statics.h).
union Slot {
    constexpr Slot() : none() {}
    ~Slot() {}
    char none;
    ModuleStatics statics;
};

constinit Slot slot;
bool built = false;

}  // namespace

CreateParams& create_params = slot.statics.create_params;
App& app = slot.statics.app;
uint32_t& start_ms = slot.statics.start_ms;
Point& start_point = slot.statics.start_point;

void build_module_statics() {
    if (built) return;
    new (&slot.statics) ModuleStatics();
    built = true;
}

bool module_statics_built() { return built; }

void destroy_module_statics() {
    if (!built) return;
    slot.statics.~ModuleStatics();
    built = false;
}
