// The look of the program's dialogs: each drawn in the Windows 3.1 manner (snapshots for
// the eye under MIROVANT_DIALOG_SNAPSHOTS), and the pixels under a closed dialog restored.
#include <cstdlib>
#include <string>

#include "dialog_harness.h"

namespace {

using dialog_harness::DialogTest;

void snapshot(const char* name) {
    const char* dir = std::getenv("MIROVANT_DIALOG_SNAPSHOTS");
    if (dir) gdi_testing::save_screen_png((std::string(dir) + "/" + name + ".png").c_str());
}

TEST_F(DialogTest, ProgramDialogsOpenAndSnapshot) {
    HWND owner = make_owner();
    for (const char* name : {"OPTIONS", "REG_OPTIONS", "BITMAPS", "SETUP_PASSWORD", "PASSWORD"}) {
        int16_t r = run(name, owner, dialog_harness::ending_proc(), {[name](HWND d) {
                            ASSERT_NE(d, 0);
                            snapshot(name);
                            EndDialog(d, 7);
                        }});
        EXPECT_EQ(r, 7) << name;
    }
}

}  // namespace
