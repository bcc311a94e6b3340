// The program's resources as the layer finds them: the version string, the dialogs (the
// properties their keyboard interface and looks rest on) and the kaleidoscope icon.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/kernel/resources.h"
#include "platform/user/dialog/mnemonic.h"
#include "platform/win16.h"
#include "resources/resources.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Clearing first gives each test the same registered set, whatever ran before it in the
    // process.
    void SetUp() override {
        kernel::clear_resources();
        register_resources();
    }
    // EXPECT_NE records a failure without leaving the function, so a missing dialog still needs
    // something to return: the shared empty template stands in and the caller gets a valid
    // reference.
    static const kernel::DialogTemplate& dialog(const char* name) {
        const kernel::DialogTemplate* d = kernel::find_dialog(1, name);
        EXPECT_NE(d, nullptr) << name;
        static const kernel::DialogTemplate none;
        return d ? *d : none;
    }
    // Gives the first control with the id, or null. The pointer leads into d.controls and lives no
    // longer than that does.
    static const kernel::DialogControl* control(const kernel::DialogTemplate& d, int16_t id) {
        for (const kernel::DialogControl& c : d.controls)
            if (c.id == id) return &c;
        return nullptr;
    }
};

constexpr const char* all_dialogs[] = {"OPTIONS", "REG_OPTIONS", "BITMAPS", "SETUP_PASSWORD", "PASSWORD"};

TEST_F(ResourcesTest, VersionString) {
    char buf[256];
    EXPECT_EQ(LoadString(1, 2001, buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "4.0.3.7");
}

TEST_F(ResourcesTest, DialogsWithTheirCaptionStylePlaceAndSize) {
    struct Case {
        const char* name;
        bool system_menu;
        int16_t x, y, cx, cy;
    } cases[] = {
        {"OPTIONS", false, 5, 13, 197, 137},   {"REG_OPTIONS", false, 3, 14, 178, 185},
        {"BITMAPS", false, 7, 16, 188, 122},   {"SETUP_PASSWORD", true, 20, 21, 190, 174},
        {"PASSWORD", true, 100, 100, 174, 87},
    };
    for (const Case& c : cases) {
        const kernel::DialogTemplate& d = dialog(c.name);
        EXPECT_EQ(d.caption, "Mirovant ScreenSaver") << c.name;
        // The mask drops the other style bits, and comparing with the full set demands all three;
        // testing for nonzero would pass with just one of them.
        EXPECT_EQ(d.style & (WS_POPUP | WS_CAPTION | DS_MODALFRAME), WS_POPUP | WS_CAPTION | DS_MODALFRAME)
            << c.name;
        EXPECT_EQ((d.style & WS_SYSMENU) != 0, c.system_menu) << c.name;
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_EQ(d.cx, c.cx);
        EXPECT_EQ(d.cy, c.cy);
    }
}

TEST_F(ResourcesTest, ControlsFitTheirDialogAndMnemonicsAreUnique) {
    for (const char* name : all_dialogs) {
        const kernel::DialogTemplate& d = dialog(name);
        // A fresh set for each dialog: a letter may serve again in another dialog, but not twice
        // in one.
        std::set<char> mnemonics;
        for (const kernel::DialogControl& c : d.controls) {
            EXPECT_TRUE(c.style & WS_CHILD) << name << " " << c.id;
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            // Position and size are in the same units as the dialog's own, so the right edge is x
            // + cx; an edge that just touches the dialog's is allowed.
            EXPECT_LE(c.x + c.cx, d.cx) << name << " " << c.id;
            EXPECT_LE(c.y + c.cy, d.cy) << name << " " << c.id;
            // An icon control's text names an icon resource and is not a label, so it takes no
            // part in the mnemonic check.
            bool icon = c.class_name == "STATIC" && (c.style & SS_TYPEMASK) == SS_ICON;
            char m = icon ? 0 : user::dialog::mnemonic_of(c.text);
            if (m) {
                // insert gives second as false when the letter is already there, which is how a
                // repeat shows.
                EXPECT_TRUE(mnemonics.insert(m).second) << name << " repeats &" << m;
            }
        }
        // Tab stops never overlap.
        for (const kernel::DialogControl& a : d.controls)
            for (const kernel::DialogControl& b : d.controls) {
                // Comparing addresses, not ids, skips a control paired with itself even if ids
                // repeat. Each pair is met in both orders, which does no harm.
                if (&a == &b || !(a.style & WS_TABSTOP) || !(b.style & WS_TABSTOP)) continue;
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. A control at x 5 with width 10 and one at x 15 pass, since 5 + 10
                // <= 15.
                bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + a.cy <= b.y || b.y + b.cy <= a.y;
                EXPECT_TRUE(apart) << name << " " << a.id << " " << b.id;
            }
    }
}

TEST_F(ResourcesTest, ButtonKindsGroupsAndDefaults) {
    const kernel::DialogTemplate& options = dialog("OPTIONS");
    // WS_GROUP starts a group that runs to the next control with WS_GROUP. 204 and 205 carry
    // neither style, so they belong to 203's group and Tab does not stop at them.
    EXPECT_EQ(control(options, 203)->style & (WS_GROUP | WS_TABSTOP), WS_GROUP | WS_TABSTOP);
    for (int16_t id : {204, 205}) {
        EXPECT_EQ(control(options, id)->style & (WS_GROUP | WS_TABSTOP), 0u);
        // The type bits hold a number, not separate flags, so the masked value is compared as a
        // whole.
        EXPECT_EQ(control(options, id)->style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    }
    EXPECT_TRUE(control(options, 209)->style & WS_GROUP);  // the radio group ends before it
    EXPECT_EQ(control(options, 202)->style & BS_TYPEMASK, BS_GROUPBOX);
    struct Default {
        const char* name;
        int16_t id;  // 0: none
    } defaults[] = {{"OPTIONS", 1}, {"REG_OPTIONS", 0}, {"BITMAPS", 0}, {"SETUP_PASSWORD", 1}, {"PASSWORD", 1}};
    for (const Default& df : defaults)
        for (const kernel::DialogControl& c : dialog(df.name).controls) {
            // Other classes use the same low style bits for other things: SS_CENTER has the same
            // value as BS_DEFPUSHBUTTON, so a centred text would pass for a default button.
            if (c.class_name != "BUTTON") continue;
            DWORD kind = c.style & BS_TYPEMASK;
            if (kind == BS_AUTOCHECKBOX) {
                EXPECT_TRUE(c.style & BS_LEFTTEXT) << df.name << " " << c.id;
            }
            // Works both ways: the button with the listed id must be the default one, and a button
            // with another id must not be.
            EXPECT_EQ(kind == BS_DEFPUSHBUTTON, c.id == df.id) << df.name << " " << c.id;
        }
}

TEST_F(ResourcesTest, EditsAndTexts) {
    for (int16_t id : {123, 124, 125}) EXPECT_TRUE(control(dialog("SETUP_PASSWORD"), id)->style & ES_PASSWORD);
    EXPECT_EQ(control(dialog("SETUP_PASSWORD"), 127)->style & SS_TYPEMASK, SS_CENTER);
    const kernel::DialogControl* text = control(dialog("REG_OPTIONS"), 207);
    EXPECT_EQ(text->style & (ES_MULTILINE | WS_VSCROLL), ES_MULTILINE | WS_VSCROLL);
    EXPECT_TRUE(control(dialog("BITMAPS"), 221)->style & ES_AUTOHSCROLL);
    // PASSWORD's first tab stop is its edit; its icon is the program's.
    const kernel::DialogTemplate& password = dialog("PASSWORD");
    // Tab order is the order of the controls in the template, so the loop stops at the first
    // WS_TABSTOP it meets.
    for (const kernel::DialogControl& c : password.controls)
        if (c.style & WS_TABSTOP) {
            EXPECT_EQ(c.id, 104);
            break;
        }
    // The icon is looked up by place, so it has to stay the last control of PASSWORD.
    const kernel::DialogControl& icon = password.controls.back();
    EXPECT_EQ(icon.style & SS_TYPEMASK, SS_ICON);
    // The control's text is used as the resource name, so this fails if the dialog and the icon
    // stop agreeing on it.
    EXPECT_NE(LoadIcon(1, icon.text.c_str()), 0);
}

TEST_F(ResourcesTest, TheIconIsARoundKaleidoscope) {
    const kernel::IconImage* icon = kernel::find_icon(1, "App_Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    // Pixels are stored row by row: (3, 2) is at 2 * 32 + 3 = 67.
    auto at = [&](int x, int y) { return size_t(y * 32 + x); };
    EXPECT_EQ(icon->and_mask[at(0, 0)], 1);  // the corners show the screen
    // Where the mask is 1 the colour is XORed onto the screen, so it must be 0 to leave the screen
    // as it is.
    EXPECT_EQ(icon->colours[at(0, 0)], 0u);
    EXPECT_EQ(icon->and_mask[at(16, 16)], 0);
    // The sixteen VGA colours. The set stays the same with red and blue swapped, so it says
    // nothing about the byte order.
    const std::set<uint32_t> vga = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::set<uint32_t> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint32_t c = icon->colours[at(x, y)];
            EXPECT_TRUE(vga.count(c)) << x << "," << y;
            colours.insert(c);
            // Mirrored across both axes and the diagonal.
            EXPECT_EQ(c, icon->colours[at(31 - x, y)]);
            EXPECT_EQ(c, icon->colours[at(x, 31 - y)]);
            EXPECT_EQ(c, icon->colours[at(y, x)]);
            // The mask is compared under a half turn only: (0, 0) with (31, 31).
            EXPECT_EQ(icon->and_mask[at(x, y)], icon->and_mask[at(31 - x, 31 - y)]);
        }
    // Black counts as one of the six, since the corners have it.
    EXPECT_GE(colours.size(), 6u);
}

}  // namespace
