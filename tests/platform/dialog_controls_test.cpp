// The controls driven by the mouse and by messages: check boxes and radio buttons, edits
// (limit, password characters, selection, scrolling), statics in WM_CTLCOLOR's colours,
// the icon static.
#include <string>

#include "dialog_harness.h"
#include "platform/user/message_box.h"

namespace {

using dialog_harness::click_item;
using dialog_harness::DialogTest;
using dialog_harness::ending_proc;

// Pixels of the control's client area showing the colour.
int count_colour(HWND control, COLORREF colour) {
    RECT r;
    GetClientRect(control, &r);
    // The client area starts at 0, 0 in its own coordinates, but pixels are read from the screen,
    // so its corner is converted first. Borders and scroll bars lie outside the client area and
    // are not counted.
    POINT o{0, 0};
    ClientToScreen(control, &o);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (gdi_testing::screen_colour(o.x + x, o.y + y) == colour) ++n;
    return n;
}

// Reads at most 255 characters and the closing zero; a longer text comes back cut.
std::string item_text(HWND dialog, int16_t id) {
    char buf[256];
    GetDlgItemText(dialog, id, buf, sizeof buf);
    return buf;
}

TEST_F(DialogTest, ClicksCheckBoxesAndRadioButtons) {
    HWND owner = make_owner();
    int clicked_209 = 0;
    auto proc = [&](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        // WM_COMMAND carries the control's id in wParam, the notification code in the high word of
        // lParam and the control's handle in the low word. All three are checked, so a click
        // reported for another control does not count.
        if (m == WM_COMMAND && w == 209 && HIWORD(DWORD(l)) == BN_CLICKED &&
            LOWORD(DWORD(l)) == GetDlgItem(d, 209))
            ++clicked_209;
        return ending_proc()(d, m, w, l);
    };
    // A step posts input and the next one checks its effect, because the dialog's loop has to
    // dispatch the input in between. The other tests here work the same way.
    run("OPTIONS", owner, proc,
        {[](HWND d) { click_item(d, 209); },
         [&](HWND d) {
             EXPECT_EQ(IsDlgButtonChecked(d, 209), 1u);
             EXPECT_EQ(clicked_209, 1);
             EXPECT_EQ(GetFocus(), GetDlgItem(d, 209));
             click_item(d, 204);  // under the group box, which lets the click through
         },
         [](HWND d) {
             EXPECT_EQ(IsDlgButtonChecked(d, 204), 1u);
             click_item(d, 205);
         },
         [](HWND d) {
             EXPECT_EQ(IsDlgButtonChecked(d, 205), 1u);
             // Choosing 205 clears 204 without any help from the dialog procedure: the buttons
             // form one group.
             EXPECT_EQ(IsDlgButtonChecked(d, 204), 0u);
             // Pressed on the box, released away from it: no click.
             POINT p = dialog_harness::centre_of(d, 209);
             // The mouse goes down on the box and comes up 40 pixels below it. The next step
             // expects the box still checked from the first click and the count still at 1.
             user_testing::mouse_move(p.x, p.y);
             user_testing::mouse_button(0, true);
             user_testing::mouse_move(p.x, int16_t(p.y + 40));
             user_testing::mouse_button(0, false);
         },
         [&](HWND d) {
             EXPECT_EQ(IsDlgButtonChecked(d, 209), 1u);
             EXPECT_EQ(clicked_209, 1);
             click_item(d, 1);
         }});
}

TEST_F(DialogTest, CheckCallsSetWhatTheButtonsShow) {
    HWND owner = make_owner();
    run("OPTIONS", owner, ending_proc(), {[](HWND d) {
            // The arguments are the first and last button of the group and the one to check; the
            // others in the range are cleared, as the second call below shows for 203.
            CheckRadioButton(d, 203, 205, 203);
            CheckDlgButton(d, 209, 1);
            EXPECT_EQ(IsDlgButtonChecked(d, 203), 1u);
            EXPECT_EQ(IsDlgButtonChecked(d, 209), 1u);
            CheckRadioButton(d, 203, 205, 205);
            EXPECT_EQ(IsDlgButtonChecked(d, 203), 0u);
            EXPECT_EQ(IsDlgButtonChecked(d, 205), 1u);
            EXPECT_EQ(SendDlgItemMessage(d, 205, BM_GETCHECK, 0, 0), 1);
            // An id that no control has reads as unchecked.
            EXPECT_EQ(IsDlgButtonChecked(d, 999), 0u);
            EndDialog(d, 1);
        }});
}

TEST_F(DialogTest, PasswordEditTakesItsLimitAndShowsStars) {
    HWND owner = make_owner();
    std::string typed;
    int beeps = 0, max_text = 0;
    // The hook holds a reference to the local counter, so it has to be removed before the test
    // returns.
    user::set_message_beep_hook([&](UINT) { ++beeps; });
    auto proc = [&](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        if (m == WM_INITDIALOG) {
            SendDlgItemMessage(d, 104, EM_LIMITTEXT, 19, 0);
            SendDlgItemMessage(d, 104, EM_SETPASSWORDCHAR, '*', 0);
            return TRUE;
        }
        if (m == WM_COMMAND && w == 104 && HIWORD(DWORD(l)) == EN_MAXTEXT) ++max_text;
        // Read while the dialog is still open: once run returns, the edit is gone.
        if (m == WM_COMMAND && w == IDOK) typed = item_text(d, 104);
        return ending_proc()(d, m, w, l);
    };
    // The typed text has 23 characters and the limit is 19. The last four, 4567, are refused, each
    // with one beep and one EN_MAXTEXT, which gives the two counts of 4 below.
    EXPECT_EQ(run("PASSWORD", owner, proc,
                  {[](HWND) { dialog_harness::type("Secret12345678901234567"); },
                   [](HWND d) { SetFocus(GetDlgItem(d, 1)); },  // no caret
                   [](HWND d) {
                       // Stars only: black on the background, nothing else.
                       HWND edit = GetDlgItem(d, 104);
                       RECT r;
                       GetClientRect(edit, &r);
                       int area = r.right * r.bottom;
                       int ink = count_colour(edit, RGB(0, 0, 0));
                       EXPECT_GT(ink, 0);
                       // Black and white pixels together must fill the whole client area, so a
                       // single pixel in another colour fails the test.
                       EXPECT_EQ(ink + count_colour(edit, RGB(255, 255, 255)), area);
                       user_testing::key_press(VK_RETURN);
                   }}),
              IDOK);
    EXPECT_EQ(typed, "Secret1234567890123");
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(max_text, 4);
    user::set_message_beep_hook(nullptr);
}

// Two texts of the same length but with different letters must give identical pictures; a letter
// showing through would make them differ.
TEST_F(DialogTest, APasswordEditLooksTheSameWhateverItsText) {
    HWND owner = make_owner();
    auto pixels = [](HWND edit) {
        RECT r;
        GetWindowRect(edit, &r);
        // The last argument is a reference pixel taken two pixels in from the edit's corner.
        return gdi_testing::picture(r.left, r.top, r.right - r.left, r.bottom - r.top,
                                    gdi_testing::raw_pixel(r.left + 2, r.top + 2));
    };
    std::string first, second;
    run("SETUP_PASSWORD", owner, ending_proc(),
        {[](HWND d) {
             SetDlgItemText(d, 123, "abc");
             SetDlgItemText(d, 124, "XYZ");
         },
         [&](HWND d) {
             first = pixels(GetDlgItem(d, 123));
             second = pixels(GetDlgItem(d, 124));
             EXPECT_EQ(item_text(d, 123), "abc");
             // The test sends no EM_SETPASSWORDCHAR, so the star is what this edit starts out
             // with.
             EXPECT_EQ(SendDlgItemMessage(d, 123, EM_GETPASSWORDCHAR, 0, 0), '*');
             EndDialog(d, 1);
         }});
    EXPECT_EQ(first, second);
    // Guards against two empty pictures, which would also be equal.
    EXPECT_NE(first.find('.'), std::string::npos);
}

TEST_F(DialogTest, EditKeysMoveTheCaretAndSelect) {
    HWND owner = make_owner();
    run("BITMAPS", owner, ending_proc(),
        {[](HWND) { dialog_harness::type("abcdef"); },
         [](HWND d) {
             // EM_GETSEL gives the start in the low word and the end in the high word; both at 6
             // means no selection, with the caret after the last letter.
             EXPECT_EQ(SendDlgItemMessage(d, 221, EM_GETSEL, 0, 0), MAKELONG(6, 6));
             user_testing::key_press(VK_LEFT);
             user_testing::key_press(VK_LEFT);
             user_testing::key(VK_SHIFT, true);
             // Two steps left bring the caret to 4, and Home with Shift held then selects from
             // there back to 0.
             user_testing::key_press(VK_HOME);
             user_testing::key(VK_SHIFT, false);
         },
         [](HWND d) {
             EXPECT_EQ(SendDlgItemMessage(d, 221, EM_GETSEL, 0, 0), MAKELONG(0, 4));
             dialog_harness::type("X");  // replaces the selection
         },
         [](HWND d) {
             EXPECT_EQ(item_text(d, 221), "Xef");
             // The caret stands after the X: Delete takes the e to its right, Backspace the X to
             // its left, and f remains.
             user_testing::key_press(VK_DELETE);
             user_testing::key_press(VK_BACK);
         },
         [](HWND d) {
             EXPECT_EQ(item_text(d, 221), "f");
             // Long text: taken whole, the view scrolls along.
             dialog_harness::type("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
         },
         [](HWND d) {
             // The 52 letters typed and the f that was left.
             EXPECT_EQ(item_text(d, 221).size(), 53u);
             user_testing::key_press(VK_HOME);
         },
         [](HWND d) {
             EXPECT_EQ(SendDlgItemMessage(d, 221, EM_GETSEL, 0, 0), MAKELONG(0, 0));
             EndDialog(d, 1);
         }});
}

TEST_F(DialogTest, AClickPutsTheCaretAndADragSelects) {
    HWND owner = make_owner();
    run("BITMAPS", owner, ending_proc(),
        {[](HWND d) {
             SetDlgItemText(d, 221, "WWWWWWWWWW");
             // Takes the focus off the edit, so that the click in the next step has to bring it
             // back.
             SetFocus(GetDlgItem(d, 2));
         },
         [](HWND d) {
             RECT r;
             GetWindowRect(GetDlgItem(d, 221), &r);
             int16_t y = int16_t((r.top + r.bottom) / 2);
             user_testing::mouse_move(int16_t(r.right - 3), y);  // after the text's end
             user_testing::mouse_button(0, true);
             // Drags backwards, from behind the text to its first letter. The selection is still
             // reported with the smaller end first, 0 to 10.
             user_testing::mouse_move(int16_t(r.left + 1), y);
             user_testing::mouse_button(0, false);
         },
         [](HWND d) {
             EXPECT_EQ(GetFocus(), GetDlgItem(d, 221));
             EXPECT_EQ(SendDlgItemMessage(d, 221, EM_GETSEL, 0, 0), MAKELONG(0, 10));
             EndDialog(d, 1);
         }});
}

TEST_F(DialogTest, MultiLineEditWrapsScrollsAndTakesCtrlEnter) {
    HWND owner = make_owner();
    const char* text =
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
        "seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five";
    run("REG_OPTIONS", owner, ending_proc(),
        {[&](HWND d) {
             SetDlgItemText(d, 207, text);
             SetFocus(GetDlgItem(d, 207));
         },
         [&](HWND d) {
             LRESULT lines = SendDlgItemMessage(d, 207, EM_GETLINECOUNT, 0, 0);
             EXPECT_GE(lines, 5);  // more than the four it shows
             EXPECT_EQ(SendDlgItemMessage(d, 207, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
             // One Down for each line is enough to reach the last line, which forces the view to
             // scroll.
             for (int i = 0; i < lines; ++i) user_testing::key_press(VK_DOWN);
         },
         [](HWND d) {
             EXPECT_GT(SendDlgItemMessage(d, 207, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
             // The scroll bar's up arrow, right of the client area at its top.
             RECT r;
             GetWindowRect(GetDlgItem(d, 207), &r);
             // Clicks that come after the view has reached the top must do nothing, so ten is an
             // upper bound rather than an exact count.
             for (int i = 0; i < 10; ++i) user_testing::click(0, int16_t(r.right - 6), int16_t(r.top + 6));
         },
         [](HWND d) {
             EXPECT_EQ(SendDlgItemMessage(d, 207, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
             // Both ends of the selection are packed into lParam; 3 and 3 put the caret right
             // after the word one.
             SendDlgItemMessage(d, 207, EM_SETSEL, 0, MAKELONG(3, 3));
             user_testing::key(VK_CONTROL, true);
             user_testing::key_press(VK_RETURN);
             user_testing::key(VK_CONTROL, false);
         },
         [&](HWND d) {
             // The break goes in as two characters, so the first eight are three letters, the
             // break, the space and tw.
             EXPECT_EQ(item_text(d, 207).substr(0, 8), "one\r\n tw");
             user_testing::key_press(VK_BACK);  // the line break goes whole
         },
         [&](HWND d) {
             // A single Backspace removed both characters of the break; had one stayed behind, the
             // text would not be back to what it was.
             EXPECT_EQ(item_text(d, 207).substr(0, 8), "one two ");
             user_testing::key_press(VK_RETURN);  // plain Enter: the default, here "&Save"
         }});
}

TEST_F(DialogTest, StaticsTakeTheColoursOfWmCtlColor) {
    HWND owner = make_owner();
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    auto proc = [&](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        // Answers for control 127 alone. The label 129 goes through the same message but keeps the
        // default colours, which the checks below use as the contrast.
        if (m == WM_CTLCOLOR && HIWORD(DWORD(l)) == CTLCOLOR_STATIC && LOWORD(DWORD(l)) == GetDlgItem(d, 127)) {
            SetTextColor(HDC(w), RGB(255, 0, 0));
            SetBkColor(HDC(w), RGB(255, 255, 0));
            // The answer is the brush handle itself, with which the control fills its background;
            // the two calls above set the colours for the text.
            return BOOL(yellow);
        }
        return ending_proc()(d, m, w, l);
    };
    run("SETUP_PASSWORD", owner, proc, {[](HWND d) {
            HWND warning = GetDlgItem(d, 127), label = GetDlgItem(d, 129);
            // The counts are loose lower bounds, as the exact number of pixels depends on the
            // font. The zeros are strict: no default black or white may remain in the area.
            EXPECT_GT(count_colour(warning, RGB(255, 0, 0)), 100);
            EXPECT_EQ(count_colour(warning, RGB(0, 0, 0)), 0);
            EXPECT_EQ(count_colour(warning, RGB(255, 255, 255)), 0);
            EXPECT_GT(count_colour(warning, RGB(255, 255, 0)), 1000);
            EXPECT_EQ(count_colour(label, RGB(255, 0, 0)), 0);
            EXPECT_GT(count_colour(label, RGB(0, 0, 0)), 20);
            EXPECT_EQ(count_colour(label, RGB(255, 255, 0)), 0);
            EndDialog(d, 1);
        }});
    // Deleted after the dialog has closed, because the control needs the brush each time it
    // paints.
    DeleteObject(yellow);
}

TEST_F(DialogTest, DisabledControlsAreGrey) {
    HWND owner = make_owner();
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    run("SETUP_PASSWORD", owner, ending_proc(),
        {[](HWND d) {
             SetDlgItemText(d, 123, "abc");
             // One static and one edit are disabled, so both ways of drawing text are covered.
             EnableWindow(GetDlgItem(d, 129), FALSE);
             EnableWindow(GetDlgItem(d, 123), FALSE);
         },
         [&](HWND d) {
             for (int16_t id : {129, 123}) {
                 EXPECT_GT(count_colour(GetDlgItem(d, id), grey), 10) << id;
                 // No black may be left over from the text as it was drawn before the control was
                 // disabled.
                 EXPECT_EQ(count_colour(GetDlgItem(d, id), RGB(0, 0, 0)), 0) << id;
             }
             EndDialog(d, 1);
         }});
}

TEST_F(DialogTest, TheIconStaticShowsTheProgramsIcon) {
    HWND owner = make_owner();
    const kernel::IconImage* icon = kernel::find_icon(1, "APP_ICON");
    ASSERT_NE(icon, nullptr);
    run("PASSWORD", owner, ending_proc(), {[&](HWND d) {
            HWND control = 0;
            // The icon control is found by asking each child for its icon instead of by an id.
            for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                if (SendMessage(c, STM_GETICON, 0, 0)) control = c;
            ASSERT_NE(control, 0);
            RECT r;
            GetWindowRect(control, &r);
            EXPECT_EQ(r.right - r.left, 32);
            EXPECT_EQ(r.bottom - r.top, 32);
            int wrong = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Mask and colours are stored row by row, 32 to a row: the pixel at x 5, y 2
                    // has index 69.
                    size_t i = size_t(y * 32 + x);
                    uint32_t c =
                        icon->and_mask[i] ? 0xFFFFFF : icon->colours[i];  // the mask shows the white dialog
                    // The icon's colour has red in the top byte of its three and a COLORREF has it
                    // in the lowest, so the parts are taken out and put together again.
                    COLORREF want = RGB(BYTE(c >> 16), BYTE(c >> 8), BYTE(c));
                    if (gdi_testing::screen_colour(r.left + x, r.top + y) != want) ++wrong;
                }
            EXPECT_EQ(wrong, 0);
            EndDialog(d, 1);
        }});
}

TEST_F(DialogTest, TheCaretShowsInTheFocusedEditAndBlinks) {
    HWND owner = make_owner();
    auto caret_column = [](HWND d) {
        // The caret of an empty edit stands at the left of its text box: a bar of black
        // pixels on the white field, as tall as a line.
        RECT r;
        // Uses the window rectangle, so the column runs through the top and bottom border as well
        // as the text area.
        GetWindowRect(GetDlgItem(d, 221), &r);
        int black = 0;
        for (int y = r.top; y < r.bottom; ++y)
            if (gdi_testing::screen_colour(r.left + 3, y) == RGB(0, 0, 0)) ++black;
        return black;
    };
    // The high word of the base units is the height of a line, which is also the caret's height.
    int16_t lh = int16_t(HIWORD(GetDialogBaseUnits()));
    run("BITMAPS", owner, ending_proc(),
        {[&](HWND d) {
             EXPECT_EQ(GetFocus(), GetDlgItem(d, 221));
             // With a line height of 16, for example, the column has 18 black pixels.
             EXPECT_EQ(caret_column(d), lh + 2);  // the caret, and the border above and below
             // Moves the virtual clock instead of waiting, so the blink comes at a known moment;
             // 530 ms is enough to turn the caret off.
             user_testing::advance_clock(530);
         },
         [&](HWND d) {
             // The caret is in its dark phase, and the two border pixels are what is left.
             EXPECT_EQ(caret_column(d), 2);
             SetFocus(GetDlgItem(d, 2));
         },
         [&](HWND d) {
             // Without the focus the edit shows no caret.
             EXPECT_EQ(caret_column(d), 2);
             EndDialog(d, 1);
         }});
}

}  // namespace
