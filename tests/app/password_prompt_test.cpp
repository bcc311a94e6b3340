// The PASSWORD prompt's dialog: the version in the caption, 19 characters shown as "*",
// OK hands the typed text over, Cancel does not, and no system command closes it.
#include <cstring>
#include <string>

#include "app/dialogs.h"
#include "app/password_prompt.h"
#include "tests/app/dialogs_harness.h"

namespace {

using test::click_item;
using test::DialogsTest;

TEST_F(DialogsTest, PasswordPromptTakesNineteenCharactersShownAsStars) {
    // The buffer is shared by the whole program, so it is cleared to keep text from an earlier
    // test from passing as this one's.
    std::memset(typed_password, 0, sizeof typed_password);
    EXPECT_EQ(open(password_dialog, password_dlg_proc,
                   {[](HWND d) {
                        EXPECT_EQ(test::caption(d), "Mirovant ScreenSaver Version 4.0.3.7");
                        EXPECT_EQ(GetFocus(), GetDlgItem(d, 104));
                        // All 26 letters are typed, but the field stops after 19, so the text ends
                        // at "s".
                        dialog_harness::type("Abcdefghijklmnopqrstuvwxyz");
                    },
                    [](HWND d) {
                        // Only the display is masked; the control's own text can still be read,
                        // which the next check relies on.
                        EXPECT_EQ(SendDlgItemMessage(d, 104, EM_GETPASSWORDCHAR, 0, 0), '*');
                        EXPECT_EQ(test::item_text(d, 104), "Abcdefghijklmnopqrs");
                        test::snapshot("password");
                        click_item(d, IDOK);
                    }}),
              1);
    EXPECT_STREQ(typed_password, "Abcdefghijklmnopqrs");
}

TEST_F(DialogsTest, PasswordPromptCancelHandsNothingOver) {
    std::strcpy(typed_password, "");
    // Text is typed before Cancel, so the empty buffer shows that it was dropped and not merely
    // never entered.
    EXPECT_EQ(open(password_dialog, password_dlg_proc, {[](HWND) { dialog_harness::type("secret"); },
                                                        [](HWND d) { click_item(d, IDCANCEL); }}),
              0);
    EXPECT_STREQ(typed_password, "");
}

TEST_F(DialogsTest, PasswordPromptSwallowsSystemCommands) {
    EXPECT_EQ(open(password_dialog, password_dlg_proc,
                   {[](HWND d) {
                        // Close and the task list are sent as messages, while Alt+F4 goes in as
                        // keyboard input, which Windows turns into a close command.
                        SendMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0);
                        SendMessage(d, WM_SYSCOMMAND, SC_TASKLIST, 0);
                        dialog_harness::alt_key(VK_F4);
                    },
                    [](HWND d) {
                        EXPECT_TRUE(IsWindowVisible(d));
                        // 5 is a result that neither OK (1) nor Cancel (0) gives, so getting it
                        // back proves that nothing closed the dialog earlier.
                        EndDialog(d, 5);
                    }}),
              5);
}

}  // namespace
