// The look of the program's dialogs: each drawn in the Windows 3.1 manner (snapshots for
// the eye under MIROVANT_DIALOG_SNAPSHOTS), and the pixels under a closed dialog restored.
#include <cstdlib>
#include <string>

#include "dialog_harness.h"
#include "platform/user/dialog/message_box_window.h"

namespace {

using dialog_harness::DialogTest;

// Without the variable nothing is written, and the tests still check that the dialogs open and
// close.
void snapshot(const char* name) {
    const char* dir = std::getenv("MIROVANT_DIALOG_SNAPSHOTS");
    if (dir) gdi_testing::save_screen_png((std::string(dir) + "/" + name + ".png").c_str());
}

// Some settings in each dialog, as its procedure would show them.
void fill(HWND d) {
    // One list serves all five dialogs: 203 to 205 are in OPTIONS, 201 in REG_OPTIONS, 221 in
    // BITMAPS, 123 and 128 in SETUP_PASSWORD, 104 in PASSWORD.
    CheckRadioButton(d, 203, 205, 204);
    CheckDlgButton(d, 201, 1);
    CheckDlgButton(d, 213, 1);
    CheckDlgButton(d, 128, 1);
    SetDlgItemText(d, 207, "Hello world;Mirrors and panes;A kaleidoscope of colours;Vote with F4 and F5;The end");
    SetDlgItemText(d, 221, "/home/someone/pictures/holidays/2024/summer/beach/sunsets");
    SetDlgItemText(d, 123, "old");
    SendDlgItemMessage(d, 104, EM_SETPASSWORDCHAR, '*', 0);
    SetDlgItemText(d, 104, "secret");
    // The Win16 form packs both ends of the selection into lParam, start low and end high. A start
    // of -1 (0xFFFF) removes the selection, so the path is not drawn highlighted.
    SendDlgItemMessage(d, 221, EM_SETSEL, 0, MAKELONG(0xFFFF, 0xFFFF));
}

TEST_F(DialogTest, ProgramDialogsOpenAndSnapshot) {
    HWND owner = make_owner();
    for (const char* name : {"OPTIONS", "REG_OPTIONS", "BITMAPS", "SETUP_PASSWORD", "PASSWORD"}) {
        int16_t r = run(name, owner, dialog_harness::ending_proc(),
                        {[name](HWND d) {
                             // A failed ASSERT leaves only this step; the next one still runs and
                             // ends the dialog.
                             ASSERT_NE(d, 0);
                             snapshot(name);
                             fill(d);
                             // The filled snapshot waits for the next step, since the driver's
                             // timer comes only after the pending painting is done.
                             user_testing::key_press(VK_END);
                         },
                         [name](HWND d) {
                             snapshot((std::string(name) + "_filled").c_str());
                             // 7 is neither OK, Cancel nor the driver's -99, so getting it back
                             // proves that this step ended the dialog.
                             EndDialog(d, 7);
                         }});
        EXPECT_EQ(r, 7) << name;
    }
}

TEST_F(DialogTest, MessageBoxesSnapshot) {
    HWND owner = make_owner();
    struct Box {
        UINT type;
        const char* text;
        const char* name;
    } boxes[] = {
        {MB_OK | MB_ICONHAND, "Retyped password is not the same as the new password", "BOX_HAND"},
        {MB_YESNOCANCEL | MB_ICONQUESTION, "Save the settings?", "BOX_QUESTION"},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, "The bitmaps directory holds no pictures.", "BOX_EXCLAMATION"},
        {MB_OK | MB_ICONINFORMATION, "Out of memory", "BOX_INFORMATION"},
        {MB_RETRYCANCEL,
         "A long message without an icon, long enough to be broken into lines by the box so that it stays narrow "
         "on the screen.",
         "BOX_PLAIN"},
    };
    for (const Box& b : boxes) {
        // The script is set by hand because run() opens a dialog by resource name. A fresh one for
        // each box puts next back to 0, and no procedure is given, as forwarding_proc is not used
        // here.
        dialog_harness::script() = dialog_harness::Script{{[&](HWND box) {
                                                              EXPECT_NE(box, owner);
                                                              snapshot(b.name);
                                                              user_testing::key_press(VK_ESCAPE);
                                                          }},
                                                          0,
                                                          nullptr};
        // Returns only when the box is closed, so the step may refer to b, the current entry of
        // the loop.
        user::dialog::drawn_message_box(user::MessageBoxCall{owner, b.text, "Mirovant", b.type});
    }
}

}  // namespace
