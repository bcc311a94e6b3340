// DialogBox's modal loop: the owner disabled while the dialog runs and active again after,
// WM_INITDIALOG and the first focus, EndDialog's result, WM_QUIT, WM_ENTERIDLE, closing as
// Cancel, placement, dialogs opened from dialogs.
#include <algorithm>

#include "dialog_harness.h"
#include "platform/user/dialog/message_box_window.h"

namespace {

using dialog_harness::DialogTest;
using dialog_harness::ending_proc;

// Follows one dialog from opening to closing. The step runs inside the modal loop, so it sees the
// owner disabled; the checks after run see what closing the dialog restored.
TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRunsAndActiveAfter) {
    HWND owner = make_owner();
    ASSERT_EQ(GetActiveWindow(), owner);
    HWND seen = 0;
    int16_t r = run("OPTIONS", owner, ending_proc(), {[&](HWND d) {
                        seen = d;
                        EXPECT_FALSE(IsWindowEnabled(owner));
                        EXPECT_TRUE(IsWindowVisible(d));
                        EXPECT_EQ(GetParent(d), owner);
                        EndDialog(d, 42);
                    }});
    EXPECT_EQ(r, 42);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    // The handle was kept from the step to show that the window is destroyed, not just hidden.
    EXPECT_FALSE(IsWindow(seen));
}

TEST_F(DialogTest, MissingTemplateAnswersMinusOne) {
    // With no dialog created there is no EndDialog value, and -1 reports the failure.
    EXPECT_EQ(DialogBox(1, "NO_SUCH_DIALOG", 0, dialog_harness::forwarding_proc), -1);
}

TEST_F(DialogTest, InitDialogGivesTheFirstTabStopAndTrueSetsTheFocusThere) {
    HWND owner = make_owner();
    HWND first = 0;
    auto proc = [&](HWND d, UINT m, WPARAM w, LPARAM) -> BOOL {
        if (m != WM_INITDIALOG) return FALSE;
        // WM_INITDIALOG passes in wParam the control that is to get the focus if the procedure
        // answers TRUE.
        first = HWND(w);
        // The text goes in before the focus does, so the selection that comes with the focus
        // covers all seven characters of C:\PICS, hence MAKELONG(0, 7) below.
        SetDlgItemText(d, 221, "C:\\PICS");
        return TRUE;
    };
    run("BITMAPS", owner, proc, {[&](HWND d) {
            EXPECT_EQ(first, GetDlgItem(d, 221));
            EXPECT_EQ(GetFocus(), GetDlgItem(d, 221));
            // Reached as Tab reaches it: all its text selected.
            EXPECT_EQ(SendDlgItemMessage(d, 221, EM_GETSEL, 0, 0), MAKELONG(0, 7));
            EndDialog(d, 1);
        }});
}

TEST_F(DialogTest, InitDialogAnsweringFalseKeepsTheFocusItSet) {
    HWND owner = make_owner();
    auto proc = [](HWND d, UINT m, WPARAM, LPARAM) -> BOOL {
        if (m != WM_INITDIALOG) return FALSE;
        // Item 2 is not the first tab stop, so finding the focus there later shows that the FALSE
        // answer left it alone.
        SetFocus(GetDlgItem(d, 2));
        return FALSE;
    };
    run("BITMAPS", owner, proc, {[](HWND d) {
            EXPECT_EQ(GetFocus(), GetDlgItem(d, 2));
            EndDialog(d, 1);
        }});
}

TEST_F(DialogTest, EndDialogInInitDialogNeverShowsTheDialog) {
    HWND owner = make_owner();
    // The middle of the 640 by 480 screen, read before and after to catch a dialog that was drawn
    // even briefly and left marks.
    uint32_t before = gdi_testing::raw_pixel(320, 240);
    int shows = 0;
    auto proc = [&](HWND d, UINT m, WPARAM, LPARAM) -> BOOL {
        if (m == WM_SHOWWINDOW) ++shows;
        // Ends the dialog before it is shown. The result 5 must still come back, although no step
        // is given to run.
        if (m == WM_INITDIALOG) EndDialog(d, 5);
        return FALSE;
    };
    EXPECT_EQ(run("OPTIONS", owner, proc, {}), 5);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(gdi_testing::raw_pixel(320, 240), before);
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, QuitEndsTheLoopAndIsPostedAgain) {
    HWND owner = make_owner();
    // No EndDialog is called here: WM_QUIT alone breaks the loop, and the result is then 0.
    EXPECT_EQ(run("OPTIONS", owner, ending_proc(), {[](HWND) { PostQuitMessage(3); }}), 0);
    MSG m;
    // The modal loop took WM_QUIT off the queue, so it must post it again with the same code, or
    // the program's main loop would never learn that it has to stop.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, OwnerHearsTheLoopIdle) {
    HWND owner = make_owner();
    // Cleared so that an idle message from before this dialog cannot satisfy the check.
    user_testing::message_log().clear();
    HWND dialog = 0;
    run("OPTIONS", owner, ending_proc(), {[&](HWND d) { dialog = d; }});
    bool idle = false;
    // The owner gets WM_ENTERIDLE with the kind of loop in wParam and the dialog's handle in the
    // low word of lParam. The handle is compared after the dialog has closed, which is why the
    // step saves it.
    for (const user_testing::Logged& l : user_testing::message_log())
        if (l.hwnd == owner && l.message == WM_ENTERIDLE && l.wparam == MSGF_DIALOGBOX &&
            LOWORD(DWORD(l.lparam)) == dialog)
            idle = true;
    EXPECT_TRUE(idle);
}

TEST_F(DialogTest, ClosingIsCancelUnlessTheProcedureSwallowsSystemCommands) {
    HWND owner = make_owner();
    EXPECT_EQ(run("SETUP_PASSWORD", owner, ending_proc(), {[](HWND d) { PostMessage(d, WM_CLOSE, 0, 0); }}),
              IDCANCEL);
    // Alt+F4 with the focus on a control: the system command goes to the dialog.
    EXPECT_EQ(run("SETUP_PASSWORD", owner, ending_proc(), {[](HWND) { dialog_harness::alt_key(VK_F4); }}),
              IDCANCEL);
    int commands = 0;
    auto swallowing = [&](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        // TRUE says the message is dealt with, so the default handling does not turn Alt+F4 into a
        // close.
        if (m == WM_SYSCOMMAND) return ++commands, TRUE;
        return ending_proc()(d, m, w, l);
    };
    // The dialog must survive the first step, so it takes a second one to end it, with 9 to tell
    // this apart from IDCANCEL.
    EXPECT_EQ(run("PASSWORD", owner, swallowing,
                  {[](HWND) { dialog_harness::alt_key(VK_F4); }, [](HWND d) { EndDialog(d, 9); }}),
              9);
    EXPECT_EQ(commands, 1);
}

TEST_F(DialogTest, PlacedFromTheOwnersCornerInDialogUnits) {
    HWND owner = make_owner();
    // Moved off the screen's corner, so that a dialog placed from the screen instead of the owner
    // would show up as 10 and 20 pixels out.
    MoveWindow(owner, 10, 20, 600, 440, TRUE);
    DWORD units = GetDialogBaseUnits();
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. Adding half the divisor rounds to nearest: with a base width of 6, 7 units are
    // 10.5 pixels, and (42 + 2) / 4 gives 11.
    int16_t bx = int16_t(LOWORD(units)), by = int16_t(HIWORD(units));
    run("BITMAPS", owner, ending_proc(), {[&](HWND d) {
            RECT r, c;
            GetWindowRect(d, &r);
            EXPECT_EQ(r.left, 10 + (7 * bx + 2) / 4);
            EXPECT_EQ(r.top, 20 + (16 * by + 4) / 8);
            GetClientRect(d, &c);
            // The size is the far edge less the near edge, each converted on its own: 195 - 7 =
            // 188 units across and 138 - 16 = 122 down.
            EXPECT_EQ(c.right, (195 * bx + 2) / 4 - (7 * bx + 2) / 4);
            EXPECT_EQ(c.bottom, (138 * by + 4) / 8 - (16 * by + 4) / 8);
            EndDialog(d, 1);
        }});
}

TEST_F(DialogTest, ALoneDialogOpensCentredAndDialogsStayOnTheScreen) {
    run("SETUP_PASSWORD", 0, ending_proc(), {[](HWND d) {
            RECT r;
            GetWindowRect(d, &r);
            // left + right is twice the centre, so it is compared with the full width of 640; the
            // 1 allows for an odd size that cannot be halved evenly.
            EXPECT_LE(std::abs((r.left + r.right) - 640), 1);
            EXPECT_LE(std::abs((r.top + r.bottom) - 480), 1);
            EndDialog(d, 1);
        }});
    HWND owner = make_owner();
    run("PASSWORD", owner, ending_proc(), {[](HWND d) {
            RECT r;
            GetWindowRect(d, &r);
            EXPECT_LE(r.right, 640);
            EXPECT_LE(r.bottom, 480);
            EndDialog(d, 1);
        }});
}

// Nests one modal loop in another. The steps run in order across both loops: the first in the
// outer dialog, the second in the inner one, the third in the outer again.
TEST_F(DialogTest, ADialogOpenedFromADialogGivesItBackTheFocus) {
    HWND owner = make_owner();
    HWND outer = 0, inner = 0;
    int16_t inner_result = 0;
    auto outer_proc = [&](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        if (m == WM_COMMAND && w == 220) {
            // This call returns when the inner dialog has ended, so the outer procedure stays
            // inside its WM_COMMAND all that time.
            inner_result = DialogBox(1, "BITMAPS", d, dialog_harness::forwarding_proc);
            return TRUE;
        }
        return ending_proc()(d, m, w, l);
    };
    run("OPTIONS", owner, outer_proc,
        {[&](HWND d) {
             outer = d;
             dialog_harness::alt_key('B');  // "&Bitmaps..."
         },
         [&](HWND d) {
             inner = d;
             EXPECT_NE(inner, outer);
             EXPECT_FALSE(IsWindowEnabled(outer));
             EXPECT_EQ(GetParent(inner), outer);
             EndDialog(d, 6);
         },
         [&](HWND d) {
             EXPECT_EQ(d, outer);
             EXPECT_TRUE(IsWindowEnabled(outer));
             // Item 220 is the button that opened the inner dialog; the focus goes back to it, not
             // to the first tab stop.
             EXPECT_EQ(GetFocus(), GetDlgItem(outer, 220));
             EndDialog(d, 1);
         }});
    EXPECT_EQ(inner_result, 6);
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, ADialogOfATopmostOwnerOpensAboveIt) {
    HWND owner = make_owner();
    // The zeros for place and size are ignored because of the two flags; just the stacking order
    // changes.
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    run("PASSWORD", owner, ending_proc(), {[&](HWND d) {
            EXPECT_TRUE(GetWindowLong(d, GWL_EXSTYLE) & WS_EX_TOPMOST);
            RECT r;
            GetWindowRect(d, &r);
            // A point in the middle, five pixels below the top edge. The owner lies under it too,
            // so WindowFromPoint tells which of the two is on top.
            POINT middle{int16_t((r.left + r.right) / 2), int16_t(r.top + 5)};
            EXPECT_EQ(WindowFromPoint(middle), d);
            EndDialog(d, 1);
        }});
    // A message box without an owner goes above the topmost window too.
    dialog_harness::script() = dialog_harness::Script{{[&](HWND b) {
                                                           EXPECT_NE(b, owner);
                                                           RECT r;
                                                           GetWindowRect(b, &r);
                                                           POINT middle{int16_t((r.left + r.right) / 2), int16_t(r.top + 5)};
                                                           EXPECT_EQ(WindowFromPoint(middle), b);
                                                           // Enter presses the default button and closes the
                                                           // box; without it the call below would not return.
                                                           user_testing::key_press(VK_RETURN);
                                                       }},
                                                      0, nullptr};
    // The box runs its own modal loop inside this call, and the script set above acts on it there.
    EXPECT_EQ(user::dialog::drawn_message_box(user::MessageBoxCall{0, "Out of memory", "error", MB_OK}), IDOK);
}

}  // namespace
