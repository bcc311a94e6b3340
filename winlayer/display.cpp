/*
 * Constructs the screen description in static raw storage on request, so that its lifetime follows
 * build_display and destroy_display instead of static initialisation.
 */
#include "winlayer/display.h"

#include <new>

#include "platform/win16.h"
#include "winlayer/palette.h"

namespace {

alignas(Display) unsigned char storage[sizeof(Display)];
bool built = false;

}  // namespace

Display& display = *reinterpret_cast<Display*>(storage);

Display::Display() : width(GetSystemMetrics(SM_CXSCREEN)), height(GetSystemMetrics(SM_CYSCREEN)) {}

Display::~Display() { delete palette; }

void Display::make_palette() {
    delete palette;
    palette = new Palette;
}

void build_display() {
    destroy_display();
    new (storage) Display;
    built = true;
}

void destroy_display() {
    if (!built) return;
    // Cleared first, so display_built already answers false while the palette is deleted.
    built = false;
    display.~Display();
}

bool display_built() { return built; }
