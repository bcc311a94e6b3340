// The program's resources: its strings, dialog templates and icons, registered by the
// program at start-up (before it loads any) and found here by LoadString, DialogBox and
// LoadIcon. The USER module's own strings (the registered user name and organisation)
// come from the layer's settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win16/types.h"

namespace kernel {

// Instance and module handles. The program's instance is the one main hands to WinMain.
constexpr HINSTANCE program_instance = 1;
constexpr HMODULE user_module = 0x10;
constexpr HMODULE kernel_module = 0x11;
constexpr HMODULE gdi_module = 0x12;

// Strings of the USER module.
constexpr uint16_t user_string_user_name = 514;
constexpr uint16_t user_string_organisation = 515;

// A resource's name: a text, compared without regard to case ("App_Icon" finds "APP_ICON"),
// or a number, passed as MAKEINTRESOURCE(n).
class ResourceName {
public:
    ResourceName(const char* name);  // NOLINT: a name converts as Windows' names do
    ResourceName(uint16_t number) : number_(number) {}

    bool matches(const char* name) const;
    bool matches(const ResourceName& other) const;
    bool is_number() const { return number_ != 0; }
    uint16_t number() const { return number_; }
    const std::string& text() const { return text_; }

private:
    uint16_t number_ = 0;
    std::string text_;
};

// One control of a dialog template, in the order of creation (which is the tab order).
struct DialogControl {
    std::string class_name{};  // "BUTTON", "EDIT", "STATIC" or another registered class
    std::string text{};        // the caption; for an icon static (SS_ICON), the icon's name
    int16_t id = -1;         // -1 for controls without one
    uint32_t style = 0;      // WS_CHILD | WS_VISIBLE | WS_TABSTOP ... and the class's own styles
    int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// A dialog as its template describes it; positions and sizes in dialog units (a quarter of
// the font's average character width, an eighth of its height).
struct DialogTemplate {
    ResourceName name = "";
    uint32_t style = 0;      // WS_POPUP | WS_CAPTION | DS_MODALFRAME ...
    uint32_t ex_style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption{};
    std::string menu{};        // empty: no menu
    std::string class_name{};  // empty: the dialog class
    int16_t font_points = 0; // with DS_SETFONT, the font's size and face; 0: the system font
    std::string font_face{};
    std::vector<DialogControl> controls{};
};

// An icon as Windows keeps one: an AND mask over a colour image, both width x height, rows
// top-down. Mask 0 paints the colour; mask 1 keeps the screen, XORed with the colour
// (colour 0 leaves it as it is, white inverts it).
struct IconImage {
    ResourceName name = "";
    int16_t width = 32, height = 32;
    std::vector<uint8_t> and_mask{};   // 0 or 1 per pixel
    std::vector<uint32_t> colours{};   // 0x00RRGGBB per pixel
};

// Registration; a resource of a name or id already registered is replaced.
void register_string(uint16_t id, std::string text);
void register_dialog(DialogTemplate dialog);
void register_icon(IconImage icon);
// Forgets every registered resource (tests).
void clear_resources();

// Lookups, by the instance or module handle the program passes; nullopt or null when it
// has no such resource. A dialog or icon name may be a text or MAKEINTRESOURCE(n).
std::optional<std::string> find_string(HINSTANCE instance, uint16_t id);
const DialogTemplate* find_dialog(HINSTANCE instance, const char* name);
const IconImage* find_icon(HINSTANCE instance, const char* name);

}  // namespace kernel
