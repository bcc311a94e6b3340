// SetCursor, GetCursor, ShowCursor, LoadCursor, LoadIcon and their handles.
#include "platform/user/cursor_icon.h"

#include <vector>

namespace user {
namespace {

// A cursor's handle is cursor_base plus its row in the table below, so the order of the rows
// decides the handles. The arrow has to stay in row 0, because current and reset_cursor start from
// cursor_base itself.
struct SystemCursor {
    uint16_t id;
    backend::Cursor shape;
};
constexpr SystemCursor system_cursors[] = {
    {32512, backend::Cursor::Arrow},   {32513, backend::Cursor::IBeam},
    {32514, backend::Cursor::Wait},    {32515, backend::Cursor::Cross},
    {32516, backend::Cursor::UpArrow}, {32640, backend::Cursor::Size},
    {32641, backend::Cursor::Arrow},   {32642, backend::Cursor::SizeNWSE},
    {32643, backend::Cursor::SizeNESW}, {32644, backend::Cursor::SizeWE},
    {32645, backend::Cursor::SizeNS},
};
constexpr size_t cursor_count = sizeof system_cursors / sizeof system_cursors[0];

// Handle ranges: system cursors, system icons, the program's icons.
constexpr HCURSOR cursor_base = 0x7E00;
// The ranges must not meet, since a handle's value alone tells its kind: cursors take 0x7E00 to
// 0x7E0A, system icons 0x7D00 to 0x7D04, and program icons 0x7000 up to 0x7CFF at most.
constexpr HICON system_icon_base = 0x7D00;
constexpr HICON program_icon_base = 0x7000;
constexpr uint16_t first_system_icon = 32512, last_system_icon = 32516;

// A handle is program_icon_base plus the index here. Entries are not removed, so a handle keeps
// its meaning; the images belong to the resources.
std::vector<const kernel::IconImage*> program_icons;
HCURSOR current = cursor_base;  // the arrow, as Windows starts
// The cursor shows while this is 0 or more.
int16_t show_count = 0;
backend::Cursor last_shown = backend::Cursor::Arrow;

}  // namespace

backend::Cursor cursor_shape(HCURSOR cursor) {
    if (cursor < cursor_base || cursor >= cursor_base + cursor_count) return backend::Cursor::Hidden;
    return system_cursors[cursor - cursor_base].shape;
}

uint16_t system_icon_id(HICON icon) {
    // Both ends belong to the range: 0x7D02 gives 32514, 0x7D05 gives 0.
    if (icon < system_icon_base || icon > system_icon_base + (last_system_icon - first_system_icon)) return 0;
    return uint16_t(first_system_icon + (icon - system_icon_base));
}

const kernel::IconImage* icon_image(HICON icon) {
    if (icon < program_icon_base || icon >= program_icon_base + program_icons.size()) return nullptr;
    return program_icons[icon - program_icon_base];
}

void show_current_cursor() {
    last_shown = show_count >= 0 ? cursor_shape(current) : backend::Cursor::Hidden;
    backend::presenter().set_cursor(last_shown);
}

backend::Cursor shown_cursor() { return last_shown; }

// Resets the state here without telling the presenter.
void reset_cursor() {
    current = cursor_base;
    show_count = 0;
    last_shown = backend::Cursor::Arrow;
}

}  // namespace user

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = user::current;
    if (cursor == old) return old;
    user::current = cursor;
    user::show_current_cursor();
    return old;
}

HCURSOR GetCursor() { return user::current; }

int16_t ShowCursor(BOOL show) {
    int16_t before = user::show_count;
    user::show_count = int16_t(user::show_count + (show ? 1 : -1));
    // The presenter hears only of a crossing between 0 and -1: going from 0 to -1 hides the
    // cursor, from -1 to -2 changes nothing, and from -1 back to 0 shows it.
    if ((before >= 0) != (user::show_count >= 0)) user::show_current_cursor();
    return user::show_count;
}

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
    // Only the system's cursors load here, so a program instance or a name in text gives 0.
    if (instance || !name || !IS_INTRESOURCE(name)) return 0;
    uint16_t id = uint16_t(reinterpret_cast<uintptr_t>(name));
    for (size_t i = 0; i < user::cursor_count; ++i)
        if (user::system_cursors[i].id == id) return HCURSOR(user::cursor_base + i);
    return 0;
}

HICON LoadIcon(HINSTANCE instance, const char* name) {
    if (!name) return 0;
    if (!instance) {
        if (!IS_INTRESOURCE(name)) return 0;
        uint16_t id = uint16_t(reinterpret_cast<uintptr_t>(name));
        if (id < user::first_system_icon || id > user::last_system_icon) return 0;
        return HICON(user::system_icon_base + (id - user::first_system_icon));
    }
    const kernel::IconImage* image = kernel::find_icon(instance, name);
    if (!image) return 0;
    // Loading the same image again answers the same handle and uses no new entry.
    for (size_t i = 0; i < user::program_icons.size(); ++i)
        if (user::program_icons[i] == image) return HICON(user::program_icon_base + i);
    // Room for 0xD00 (3328) icons; one more would get the handle of the first system icon.
    if (user::program_icons.size() >= user::system_icon_base - user::program_icon_base) return 0;
    user::program_icons.push_back(image);
    return HICON(user::program_icon_base + user::program_icons.size() - 1);
}

// Handles are only table positions, so there is nothing to free and the handle goes on working.
BOOL DestroyCursor(HCURSOR) { return TRUE; }
BOOL DestroyIcon(HICON) { return TRUE; }
