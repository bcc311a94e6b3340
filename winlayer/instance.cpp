/*
 * Chooses whether an icon comes from the system or the instance.
 */
#include "winlayer/instance.h"

HICON Instance::load_icon(const char* name) {
    return LoadIcon(IS_INTRESOURCE(name) ? HINSTANCE(0) : instance, name);
}

HICON Instance::load_icon_id(uint16_t id) { return LoadIcon(instance, MAKEINTRESOURCE(id)); }
