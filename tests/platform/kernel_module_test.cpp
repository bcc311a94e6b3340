/*
 * Exercises the kernel calls that answer questions about the system and the program: version, free
 * memory and resources, module handles, strings, dialogs and icons. Resources are registered in a
 * table shared by the whole process and then looked up by instance and by name or number, so the
 * tests that use it clear it before and after. The user module's strings come from environment
 * variables instead, and take effect through a reload of the layer settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/kernel/resources.h"
#include "platform/layer_settings.h"
#include "platform/win16/kernel.h"

namespace {

// Loads a string and checks that the returned length matches the text. The buffer starts as
// "untouched", so a call that returns 0 without writing an empty string fails here. A size above
// 256 would overrun buf.
std::string load(HINSTANCE inst, UINT id, int16_t size = 256) {
    char buf[256] = "untouched";
    int16_t n = LoadString(inst, id, buf, size);
    EXPECT_EQ(size_t(n), std::string(buf).size());
    return buf;
}

TEST(Version, IsWindows310) {
    DWORD v = GetVersion();
    // The low word holds the major number in its low byte and the minor in its high byte, so 3.10
    // reads as 0x0A03.
    EXPECT_EQ(LOBYTE(LOWORD(v)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(v)), 10);  // the minor number the settings dialog tests
}

TEST(FreeFigures, ArePlausible) {
    DWORD mem = GetFreeSpace(0);
    EXPECT_GT(mem, 0u);
    EXPECT_GT(int32_t(mem), 0);  // shown as a signed 32-bit number
    for (UINT kind : {GFSR_SYSTEMRESOURCES, GFSR_GDIRESOURCES, GFSR_USERRESOURCES}) {
        EXPECT_GT(GetFreeSystemResources(kind), 0);
        EXPECT_LE(GetFreeSystemResources(kind), 100);
    }
}

TEST(ModuleHandle, FindsModulesByFileOrModuleName) {
    EXPECT_EQ(GetModuleHandle("user.exe"), kernel::user_module);
    EXPECT_EQ(GetModuleHandle("USER"), kernel::user_module);
    EXPECT_EQ(GetModuleHandle("C:\\WINDOWS\\SYSTEM\\User.Exe"), kernel::user_module);
    EXPECT_EQ(GetModuleHandle("kernel"), kernel::kernel_module);
    EXPECT_EQ(GetModuleHandle("gdi.exe"), kernel::gdi_module);
    EXPECT_EQ(GetModuleHandle("mirovant.scr"), kernel::program_instance);
    // The folder and extension are dropped and case is ignored, but the remaining name must match
    // whole: "users" does not find USER.
    EXPECT_EQ(GetModuleHandle("users"), 0);
    EXPECT_EQ(GetModuleHandle(""), 0);
    EXPECT_EQ(GetModuleHandle(nullptr), 0);
}

TEST(LoadString, ReadsTheProgramsStringsCutToTheBuffer) {
    kernel::clear_resources();
    kernel::register_string(2001, "4.0.3.7");
    EXPECT_EQ(load(kernel::program_instance, 2001), "4.0.3.7");
    // The size counts the ending zero, so 4 leaves room for the three characters "4.0", and 1 for
    // an empty string.
    EXPECT_EQ(load(kernel::program_instance, 2001, 4), "4.0");
    EXPECT_EQ(load(kernel::program_instance, 2001, 1), "");
    EXPECT_EQ(load(kernel::program_instance, 2002), "");  // missing: 0 and an empty text
    EXPECT_EQ(load(0, 2001), "");                         // no such instance
    EXPECT_EQ(LoadString(kernel::program_instance, 2001, nullptr, 10), 0);
    kernel::register_string(2001, "5");  // registering again replaces
    EXPECT_EQ(load(kernel::program_instance, 2001), "5");
    kernel::clear_resources();
    EXPECT_EQ(load(kernel::program_instance, 2001), "");
}

TEST(LoadString, UserModuleGivesTheRegisteredUserAndOrganisation) {
    ::setenv("MIROVANT_USER_NAME", "Ada Lovelace", 1);
    ::setenv("MIROVANT_ORGANISATION", "Analytical Engines", 1);
    platform::reload_layer_settings();
    HMODULE user = GetModuleHandle("user.exe");
    EXPECT_EQ(load(user, 514), "Ada Lovelace");
    EXPECT_EQ(load(user, 515), "Analytical Engines");
    EXPECT_EQ(load(user, 516), "");
    ::unsetenv("MIROVANT_ORGANISATION");
    platform::reload_layer_settings();
    EXPECT_EQ(LoadString(user, 515, nullptr, 0), 0);
    char buf[8];
    EXPECT_EQ(LoadString(user, 515, buf, sizeof buf), 0);  // no organisation by default
    ::unsetenv("MIROVANT_USER_NAME");
    // Puts the settings back to the plain environment, so that later tests in this process do not
    // see the names set here.
    platform::reload_layer_settings();
}

TEST(Resources, FindDialogsAndIconsByNameWithoutRegardToCaseOrByNumber) {
    kernel::clear_resources();
    kernel::register_dialog({.name = "PASSWORD",
                             .style = 0x80C80080,
                             .x = 100, .y = 100, .cx = 174, .cy = 87,
                             .caption = "Mirovant ScreenSaver",
                             .controls = {{.class_name = "STATIC", .text = "App_Icon", .style = 0x50000003,
                                           .x = 13, .y = 22},
                                          {.class_name = "EDIT", .id = 104, .x = 99, .y = 20, .cx = 43, .cy = 12}}});
    // MAKEINTRESOURCE packs the number into the pointer itself, so such a name must be recognised
    // before anything reads it as text.
    kernel::register_dialog({.name = MAKEINTRESOURCE(7), .caption = "seven"});
    kernel::register_icon({.name = "APP_ICON", .and_mask = std::vector<uint8_t>(32 * 32, 0),
                           .colours = std::vector<uint32_t>(32 * 32, 0xFF0000)});

    const kernel::DialogTemplate* d = kernel::find_dialog(kernel::program_instance, "password");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cx, 174);
    ASSERT_EQ(d->controls.size(), 2u);
    EXPECT_EQ(d->controls[1].id, 104);
    // The icon control was registered without an id, and -1 is what an unset id holds.
    EXPECT_EQ(d->controls[0].id, -1);
    // A control's text names its icon: "App_Icon" has to find the icon registered as "APP_ICON".
    const kernel::IconImage* icon = kernel::find_icon(kernel::program_instance, d->controls[0].text.c_str());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->colours[0], 0xFF0000u);

    ASSERT_NE(kernel::find_dialog(kernel::program_instance, MAKEINTRESOURCE(7)), nullptr);
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, MAKEINTRESOURCE(7))->caption, "seven");
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, MAKEINTRESOURCE(8)), nullptr);
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, "PASSWORDS"), nullptr);
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, nullptr), nullptr);
    // Registered resources belong to the program's instance; the same name asked of another module
    // finds nothing.
    EXPECT_EQ(kernel::find_dialog(kernel::user_module, "PASSWORD"), nullptr);
    EXPECT_EQ(kernel::find_icon(kernel::program_instance, "OTHER"), nullptr);

    kernel::register_dialog({.name = "Password", .caption = "again"});  // replaces
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, "PASSWORD")->caption, "again");
    kernel::clear_resources();
    EXPECT_EQ(kernel::find_dialog(kernel::program_instance, "PASSWORD"), nullptr);
}

}  // namespace
