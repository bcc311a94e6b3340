// The base of the application object: the instance handle and how icons are loaded.
#pragma once

#include "platform/win16.h"

class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // A resource number (MAKEINTRESOURCE) loads the system's icon of that number, a name
    // the instance's icon; 0 when missing.
    virtual HICON load_icon(const char* name);
    // The instance's icon of that resource number; 0 when missing.
    virtual HICON load_icon_id(uint16_t id);

    HINSTANCE instance = 0;

protected:
    ~Instance() = default;
};
