// The keyboard interface of dialogs: Tab and Shift+Tab through the tab stops, the arrows
// inside a radio group, mnemonics with Alt and alone, Enter for the default button (the
// focused push button is the default one), Escape for Cancel, the space bar.
#include <vector>

#include "dialog_harness.h"
#include "platform/user/message_box.h"

namespace {

using dialog_harness::alt_key;
using dialog_harness::DialogTest;
using dialog_harness::shift_key;

// A procedure that records the commands it gets and ends on OK or Cancel.
struct Recorder {
    // Kept in order of arrival and not emptied between steps, so a hit in got() means the command
    // came at some time since the Recorder was made, not necessarily from the last key.
    std::vector<std::pair<WPARAM, WORD>> commands;  // id, notification
    // The lambda holds this, so the Recorder must outlive the run. Each test keeps it as a local,
    // and run() returns only when the dialog has ended.
    dialog_harness::Proc proc() {
        return [this](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
            // TRUE leaves the first focus to the dialog manager, which is why OPTIONS starts on
            // button 1 and SETUP_PASSWORD on 128.
            if (m == WM_INITDIALOG) return TRUE;
            if (m != WM_COMMAND) return FALSE;
            // Win16 packing: wParam is the bare id, lParam carries the notification in its high
            // word and the control's handle in the low one.
            commands.emplace_back(w, HIWORD(DWORD(l)));
            // The id becomes the result of run(): 1 for OK, 2 for Cancel. Any other command leaves
            // the dialog open for the next step.
            if (w == IDOK || w == IDCANCEL) EndDialog(d, int16_t(w));
            return TRUE;
        };
    }
    // Only clicks count. An edit reports focus and text changes under its own id too, and those
    // must not pass for a press.
    bool got(WPARAM id) const {
        for (auto& c : commands)
            if (c.first == id && c.second == BN_CLICKED) return true;
        return false;
    }
};

// Read at the start of a step: a key pressed in one step shows its effect in the next, once the
// modal loop has handled it.
int16_t focus_id() { return GetDlgCtrlID(GetFocus()); }

// The radio group takes a single stop, 203, so the ring has seven stops and eight steps go once
// around it.
TEST_F(DialogTest, TabAndShiftTabFollowTheTabStopsInCreationOrder) {
    HWND owner = make_owner();
    std::vector<int16_t> forward, back;
    Recorder rec;
    std::vector<dialog_harness::Step> steps;
    for (int i = 0; i < 8; ++i)
        steps.push_back([&](HWND) {
            // Recorded before the key, so the first entry is the initial focus. The eighth Tab
            // moves on from 1 to 203 after the last entry, hence the way back begins at 203.
            forward.push_back(focus_id());
            user_testing::key_press(VK_TAB);
        });
    for (int i = 0; i < 8; ++i)
        steps.push_back([&](HWND) {
            back.push_back(focus_id());
            shift_key(VK_TAB);
        });
    steps.push_back([](HWND d) { EndDialog(d, 1); });
    run("OPTIONS", owner, rec.proc(), steps);
    EXPECT_EQ(forward, (std::vector<int16_t>{1, 203, 209, 223, 126, 220, 2, 1}));
    EXPECT_EQ(back, (std::vector<int16_t>{203, 1, 2, 220, 126, 223, 209, 203}));
}

// The focus goes 204, 205, around to 203, and with Up back to 205; the check mark moves along with
// it.
TEST_F(DialogTest, ArrowsMoveInsideTheRadioGroupCheckingAsTheyGo) {
    HWND owner = make_owner();
    Recorder rec;
    run("OPTIONS", owner, rec.proc(),
        {[](HWND d) {
             // With no button checked Tab would enter the group at 203, as in the test above;
             // checking 204 first shows that the checked button is preferred.
             CheckRadioButton(d, 203, 205, 204);
             user_testing::key_press(VK_TAB);  // into the group: its checked button
         },
         [](HWND) {
             EXPECT_EQ(focus_id(), 204);
             user_testing::key_press(VK_DOWN);
         },
         [&](HWND d) {
             EXPECT_EQ(focus_id(), 205);
             EXPECT_EQ(IsDlgButtonChecked(d, 205), 1u);
             EXPECT_EQ(IsDlgButtonChecked(d, 204), 0u);
             // An arrow also sends the click command, so the dialog procedure learns of the new
             // choice as it would from the mouse.
             EXPECT_TRUE(rec.got(205));
             user_testing::key_press(VK_DOWN);  // wraps inside the group
         },
         [](HWND d) {
             EXPECT_EQ(focus_id(), 203);
             EXPECT_EQ(IsDlgButtonChecked(d, 203), 1u);
             user_testing::key_press(VK_UP);
         },
         [](HWND d) {
             EXPECT_EQ(focus_id(), 205);
             SetFocus(GetDlgItem(d, 223));
             user_testing::key_press(VK_DOWN);  // push buttons are groups of their own
         },
         [](HWND d) {
             EXPECT_EQ(focus_id(), 223);
             EndDialog(d, 1);
         }});
}

TEST_F(DialogTest, MnemonicsWithAltAndAloneWhereTheFocusTakesNoCharacters) {
    HWND owner = make_owner();
    Recorder rec;
    std::vector<UINT> beeps;
    // The hook refers to the local vector, so it is taken off before the test returns; otherwise a
    // later beep would write to a dead object.
    user::set_message_beep_hook([&](UINT t) { beeps.push_back(t); });
    run("OPTIONS", owner, rec.proc(),
        {[](HWND) { alt_key('F'); },
         [&](HWND d) {
             EXPECT_EQ(focus_id(), 209);
             EXPECT_EQ(IsDlgButtonChecked(d, 209), 1u);
             EXPECT_TRUE(rec.got(209));
             user_testing::key_press('F');  // the focus is a button: the letter alone works
         },
         [](HWND d) {
             // The check box toggles: Alt+F set it to 1, the plain F brought it back to 0.
             EXPECT_EQ(IsDlgButtonChecked(d, 209), 0u);
             // This moves the check mark but not the focus, which is still on 209. Landing on 205
             // rather than 203 then proves that Alt+S looks for the checked button.
             CheckRadioButton(d, 203, 205, 205);
             alt_key('S');  // the group box's mnemonic: into its group, at the checked button
         },
         [](HWND d) {
             EXPECT_EQ(focus_id(), 205);
             EXPECT_EQ(IsDlgButtonChecked(d, 205), 1u);
             alt_key('2');
         },
         [&](HWND d) {
             EXPECT_EQ(focus_id(), 204);
             EXPECT_EQ(IsDlgButtonChecked(d, 204), 1u);
             EXPECT_EQ(IsDlgButtonChecked(d, 205), 0u);
             alt_key('M');
         },
         [&](HWND) {
             EXPECT_TRUE(rec.got(223));
             // Each mnemonic so far found its control, so the single beep counted in the next step
             // can come only from Alt+Z.
             EXPECT_TRUE(beeps.empty());
             alt_key('Z');  // nothing has it
         },
         [&](HWND d) {
             EXPECT_EQ(beeps.size(), 1u);
             EndDialog(d, 1);
         }});
    user::set_message_beep_hook(nullptr);
}

TEST_F(DialogTest, ALabelsMnemonicGoesToTheEditAfterItWhichTakesTheLetterAlone) {
    HWND owner = make_owner();
    Recorder rec;
    run("BITMAPS", owner, rec.proc(),
        {[](HWND d) {
             // Starts from a button, so that the focus has to move to reach the edit. The label
             // itself takes no focus and passes it on to 221.
             SetFocus(GetDlgItem(d, 2));
             alt_key('B');  // "&Bitmaps Directory:"
         },
         [](HWND) {
             EXPECT_EQ(focus_id(), 221);
             dialog_harness::type("so");  // letters into the edit, not mnemonics ("Show &Often:")
         },
         [](HWND d) {
             char text[16];
             GetDlgItemText(d, 221, text, sizeof text);
             EXPECT_STREQ(text, "so");
             // The "o" typed is also the mnemonic of 222; the box still being clear shows that the
             // edit kept the letter. With Alt the same letter checks it.
             EXPECT_EQ(IsDlgButtonChecked(d, 222), 0u);
             alt_key('O');
         },
         [](HWND d) {
             EXPECT_EQ(IsDlgButtonChecked(d, 222), 1u);
             EndDialog(d, 1);
         }});
}

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
    HWND owner = make_owner();
    Recorder rec;
    // The mask leaves just the button's kind, without the window style bits, so it can be compared
    // with the BS_ constants.
    auto style = [](HWND d, int16_t id) { return GetWindowLong(GetDlgItem(d, id), GWL_STYLE) & BS_TYPEMASK; };
    run("OPTIONS", owner, rec.proc(),
        {[&](HWND d) {
             EXPECT_EQ(style(d, 1), LONG_PTR(BS_DEFPUSHBUTTON));
             SetFocus(GetDlgItem(d, 223));
             user_testing::key_press(VK_RETURN);
         },
         [&](HWND d) {
             // The dialog being still open also shows that Enter did not go to OK, which would
             // have ended it.
             EXPECT_TRUE(rec.got(223));
             EXPECT_EQ(style(d, 223), LONG_PTR(BS_DEFPUSHBUTTON));  // the focused button has the thick border
             EXPECT_EQ(style(d, 1), LONG_PTR(BS_PUSHBUTTON));
             // A check box cannot be the default button, so the thick border goes back to button
             // 1, and Enter from here presses that one.
             SetFocus(GetDlgItem(d, 209));
         },
         [&](HWND d) {
             EXPECT_EQ(style(d, 1), LONG_PTR(BS_DEFPUSHBUTTON));
             EXPECT_EQ(style(d, 223), LONG_PTR(BS_PUSHBUTTON));
             user_testing::key_press(VK_RETURN);
         }});
    // No step ends this dialog: Enter must do so through the Recorder, or the driver ends it with
    // -99 and no IDOK is recorded.
    EXPECT_TRUE(rec.got(IDOK));
    // A dialog without a default push button: Enter is IDOK, here "&Save".
    Recorder rec2;
    EXPECT_EQ(run("REG_OPTIONS", owner, rec2.proc(), {[](HWND d) {
                      SetFocus(GetDlgItem(d, 201));
                      user_testing::key_press(VK_RETURN);
                  }}),
              IDOK);
}

TEST_F(DialogTest, EnterOnADisabledDefaultButtonOnlyBeeps) {
    HWND owner = make_owner();
    Recorder rec;
    int beeps = 0;
    user::set_message_beep_hook([&](UINT) { ++beeps; });
    run("PASSWORD", owner, rec.proc(),
        {[](HWND d) {
             // Enter still means button 1, but a disabled button must not send its command: one
             // beep, and the dialog stays open.
             EnableWindow(GetDlgItem(d, 1), FALSE);
             user_testing::key_press(VK_RETURN);
         },
         [&](HWND d) {
             EXPECT_FALSE(rec.got(IDOK));
             EXPECT_EQ(beeps, 1);
             EndDialog(d, 1);
         }});
    user::set_message_beep_hook(nullptr);
}

TEST_F(DialogTest, EscapeIsCancelAndTheSpaceBarClicksTheFocusedButton) {
    HWND owner = make_owner();
    Recorder rec;
    EXPECT_EQ(run("SETUP_PASSWORD", owner, rec.proc(),
                  {[](HWND) {
                       // The first tab stop has the focus from the start, so the space bar needs
                       // no Tab before it.
                       EXPECT_EQ(focus_id(), 128);
                       user_testing::key_press(VK_SPACE);
                   },
                   [&](HWND d) {
                       EXPECT_EQ(IsDlgButtonChecked(d, 128), 1u);
                       EXPECT_TRUE(rec.got(128));
                       user_testing::key_press(VK_ESCAPE);
                   }}),
              IDCANCEL);
}

TEST_F(DialogTest, DisabledAndHiddenControlsAreSkipped) {
    HWND owner = make_owner();
    Recorder rec;
    run("SETUP_PASSWORD", owner, rec.proc(),
        {[](HWND d) {
             // 123 and 124 lie between 128 and 125 in the tab order. One is disabled and the other
             // hidden, so a single Tab goes from 128 straight to 125.
             EnableWindow(GetDlgItem(d, 123), FALSE);
             ShowWindow(GetDlgItem(d, 124), SW_HIDE);
             user_testing::key_press(VK_TAB);
         },
         [](HWND) {
             EXPECT_EQ(focus_id(), 125);
             alt_key('L');  // "O&ld Password:" labels the disabled edit: the next that can take it
         },
         [](HWND d) {
             EXPECT_EQ(focus_id(), 125);
             EndDialog(d, 1);
         }});
}

}  // namespace
