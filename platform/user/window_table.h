// The windows: their records, handles, the tree of parents and children with each level's
// z-order, and the geometry every other part of USER reads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/window_class.h"
#include "platform/win16.h"

namespace user {

// A DC open on a window: GetDC's or BeginPaint's (which also clips to the update region).
struct OpenDc {
    HDC dc = 0;
    bool whole_window = false;  // GetWindowDC: the frame too
    HRGN paint_clip = 0;        // BeginPaint: the update region, screen coordinates (owned)
};

struct Window {
    HWND handle = 0;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    std::string title;
    RECT rect{};             // the window's rectangle in its parent's client coordinates
    HWND parent = 0;         // child windows: the parent (the desktop for top-level windows: 0)
    HWND owner = 0;          // popups: the owner
    WORD id = 0;             // child windows: the control id
    HINSTANCE instance = 0;
    std::vector<LONG_PTR> words;  // window extra bytes: one pointer-sized slot per offset
    std::vector<HWND> children;   // z-order, topmost first
    HRGN update = 0;              // client coordinates; 0 while nothing needs painting
    bool erase = false;           // WM_ERASEBKGND due at the next BeginPaint
    bool frame = false;           // WM_NCPAINT due
    bool destroying = false;
    std::vector<OpenDc> dcs;      // DCs open on the window
};

Window* find_window(HWND handle);
// A new record with a fresh handle (never one of the special values), or null when full.
Window* add_window();
void remove_window(HWND handle);
// Forgets every window without a message, closing their DCs (tests).
void reset_windows();

// The desktop window: the screen itself, under every top-level window.
Window& desktop();
bool is_desktop(const Window& w);

// Top-level windows in z-order: topmost first (WS_EX_TOPMOST ones before the rest).
std::vector<HWND>& top_levels();
// The list a window sits in: its parent's children or the top-level windows.
std::vector<HWND>& siblings_of(const Window& w);
// Top-level windows first, each followed by its descendants, topmost first at each level.
void for_each_window(const std::function<void(Window&)>& fn);

// Geometry, all in screen coordinates unless said otherwise.
RECT window_rect_screen(const Window& w);
// The client rectangle relative to the window's top-left corner (what the frame leaves).
RECT client_in_window(const Window& w);
RECT client_rect_screen(const Window& w);
POINT client_origin(const Window& w);
// Visible: WS_VISIBLE set on the window and on every ancestor.
bool visible_chain(const Window& w);
bool is_descendant(HWND ancestor, HWND window);
// The top-level window a window belongs to.
Window* top_level_of(Window* w);

RECT make_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
RECT intersect(const RECT& a, const RECT& b);
bool empty(const RECT& r);

}  // namespace user
