// RegisterClass, GetClassInfo and the class words.
#include "platform/user/window_class.h"

#include <strings.h>

#include "platform/user/window_table.h"

namespace user {
namespace {

// Held by pointer so that a WindowClass keeps its address while the vector grows or shrinks;
// windows store that address in `cls`.
std::vector<std::unique_ptr<WindowClass>> classes;
ATOM next_atom = 0xC000;  // registered class atoms live in the string-atom range

bool same_name(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// A system class matches whatever the instance, a program class only under the instance that
// registered it.
WindowClass* find_exact(HINSTANCE instance, const char* name, bool system) {
    for (auto& c : classes)
        if (c->system == system && (system || c->instance == instance) && same_name(c->name, name))
            return c.get();
    return nullptr;
}

// Answers 0 when the name is missing or empty, the procedure is null or an extra size is negative.
ATOM add_class(const WNDCLASS& wc, bool system) {
    if (!wc.lpszClassName || !*wc.lpszClassName || !wc.lpfnWndProc) return 0;
    if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0) return 0;
    // A program may not reuse a system class's name. The same name under two different instances
    // is allowed.
    if (find_exact(wc.hInstance, wc.lpszClassName, system) ||
        find_exact(0, wc.lpszClassName, true))
        return 0;
    auto c = std::make_unique<WindowClass>();
    c->atom = next_atom++;
    c->name = wc.lpszClassName;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->class_extra = wc.cbClsExtra;
    c->window_extra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    c->has_menu_name = wc.lpszMenuName != nullptr;
    // A menu given by resource number has no text to copy, so only has_menu_name records it.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menu_name = wc.lpszMenuName;
    c->system = system;
    // One entry for each extra byte, indexed by byte offset in the same way as the window words.
    c->extra.assign(size_t(wc.cbClsExtra), 0);
    // Read before the move, which leaves `c` null.
    ATOM atom = c->atom;
    classes.push_back(std::move(c));
    return atom;
}

WindowClass* class_of(HWND window) {
    Window* w = find_window(window);
    return w ? w->cls : nullptr;
}

// The whole value must lie inside the extra bytes: with 4 of them a word at 2 fits (2 + 2 <= 4),
// but a long at 2 does not. Negative indexes, which name the built-in fields, are refused here.
bool extra_index_ok(const WindowClass* c, int16_t index, int16_t size) {
    return index >= 0 && index + size <= c->class_extra;
}

}  // namespace

WindowClass* find_class(HINSTANCE instance, const char* name) {
    // Classes are looked up by text only; a name that is really an atom or number finds nothing.
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    if (WindowClass* c = find_exact(instance, name, false)) return c;
    return find_exact(0, name, true);
}

ATOM register_system_class(const WNDCLASS& wc) { return add_class(wc, true); }

// Windows of these classes must be gone first, as their `cls` pointers would be left dangling.
void reset_program_classes() {
    std::erase_if(classes, [](const std::unique_ptr<WindowClass>& c) { return !c->system; });
}

}  // namespace user

using user::WindowClass;

ATOM RegisterClass(const WNDCLASS* wc) { return wc ? user::add_class(*wc, false) : 0; }

BOOL UnregisterClass(const char* class_name, HINSTANCE instance) {
    if (!class_name || IS_INTRESOURCE(class_name)) return FALSE;
    for (auto it = user::classes.begin(); it != user::classes.end(); ++it) {
        WindowClass& c = **it;
        if (!c.system && c.instance == instance && user::same_name(c.name, class_name)) {
            // Live windows still point at the class. The count is raised in CreateWindowEx and
            // lowered when a window is removed.
            if (c.windows > 0) return FALSE;
            // Erasing invalidates the iterator, so the search ends here.
            user::classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

// Instance 0 asks for system classes only. With a null `wc` the call just tells whether the class
// exists. The strings handed out belong to the class and last no longer than it does.
BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* wc) {
    if (!class_name || IS_INTRESOURCE(class_name)) return FALSE;
    WindowClass* c = instance ? user::find_class(instance, class_name)
                              : user::find_exact(0, class_name, true);
    if (!c) return FALSE;
    if (wc) {
        *wc = WNDCLASS{c->style, c->proc, c->class_extra, c->window_extra, c->system ? HINSTANCE(0) : c->instance,
                       c->icon, c->cursor, c->background,
                       c->has_menu_name ? c->menu_name.c_str() : nullptr, c->name.c_str()};
    }
    return TRUE;
}

// Cuts the name to fit and always terminates it: "Button" with size 4 gives "But" and the answer
// 3, which leaves out the terminator.
int16_t GetClassName(HWND window, char* buf, int16_t size) {
    WindowClass* c = user::class_of(window);
    if (!c || !buf || size <= 0) return 0;
    size_t n = std::min(c->name.size(), size_t(size - 1));
    c->name.copy(buf, n);
    buf[n] = 0;
    return int16_t(n);
}

WORD GetClassWord(HWND window, int16_t index) {
    WindowClass* c = user::class_of(window);
    if (!c) return 0;
    switch (index) {
        case GCW_HBRBACKGROUND: return c->background;
        case GCW_HCURSOR: return c->cursor;
        case GCW_HICON: return c->icon;
        case GCW_HMODULE: return c->instance;
        case GCW_CBWNDEXTRA: return WORD(c->window_extra);
        case GCW_CBCLSEXTRA: return WORD(c->class_extra);
        case GCW_STYLE: return c->style;
        default: return user::extra_index_ok(c, index, 2) ? WORD(c->extra[size_t(index)]) : 0;
    }
}

// The module and the two extra sizes can be read but not set: their negative indexes reach the
// default case, where extra_index_ok turns them down.
WORD SetClassWord(HWND window, int16_t index, WORD value) {
    WindowClass* c = user::class_of(window);
    if (!c) return 0;
    WORD old = GetClassWord(window, index);
    switch (index) {
        case GCW_HBRBACKGROUND: c->background = value; break;
        case GCW_HCURSOR: c->cursor = value; break;
        case GCW_HICON: c->icon = value; break;
        case GCW_STYLE: c->style = value; break;
        default:
            if (!user::extra_index_ok(c, index, 2)) return 0;
            c->extra[size_t(index)] = value;
    }
    return old;
}

LONG_PTR GetClassLong(HWND window, int16_t index) {
    WindowClass* c = user::class_of(window);
    if (!c) return 0;
    if (index == GCL_WNDPROC) return reinterpret_cast<LONG_PTR>(c->proc);
    // Points at the class's own copy, which is empty for a menu given by number; 0 means the class
    // has no menu.
    if (index == GCL_MENUNAME)
        return c->has_menu_name ? reinterpret_cast<LONG_PTR>(c->menu_name.c_str()) : 0;
    return user::extra_index_ok(c, index, 4) ? c->extra[size_t(index)] : 0;
}

LONG_PTR SetClassLong(HWND window, int16_t index, LONG_PTR value) {
    WindowClass* c = user::class_of(window);
    if (!c) return 0;
    LONG_PTR old = GetClassLong(window, index);
    if (index == GCL_WNDPROC) {
        if (!value) return 0;
        // Affects only windows created later, because each window copies the procedure when it is
        // made.
        c->proc = reinterpret_cast<WNDPROC>(value);
    } else if (user::extra_index_ok(c, index, 4)) {
        c->extra[size_t(index)] = value;
    } else {
        return 0;
    }
    return old;
}
