// A dialog keeps the pixels it covers and puts them back when it closes: the window under
// it, which draws its picture bit by bit and could not repaint it, gets nothing to repaint.
#include <string>

#include "dialog_harness.h"
#include "platform/user/dialog/message_box_window.h"

namespace {

using dialog_harness::DialogTest;
using dialog_harness::ending_proc;

// A picture the owner could not paint again: stripes drawn straight onto its DC.
void draw_stripes(HWND window) {
    HDC dc = GetDC(window);
    for (int16_t y = 0; y < 480; y = int16_t(y + 4)) {
        RECT r{0, y, 640, int16_t(y + 2)};
        HBRUSH b = CreateSolidBrush(RGB(BYTE(y % 256), 0, BYTE(255 - y % 256)));
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    ReleaseDC(window, dc);
}

std::string screen() { return gdi_testing::picture(0, 0, 640, 480, gdi_testing::raw_pixel(0, 2)); }

class DialogBitsTest : public DialogTest {
protected:
    HWND paintless_owner() {
        user_testing::register_logged_class("PaintlessOwner");  // no background brush
        HWND owner = CreateWindow("PaintlessOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 1, nullptr);
        user_testing::pump();
        draw_stripes(owner);
        return owner;
    }
};

TEST_F(DialogBitsTest, ClosingADialogPutsBackThePixelsUnderIt) {
    HWND owner = paintless_owner();
    std::string before = screen();
    std::vector<uint32_t> raw;
    for (int x = 0; x < 640; x += 7) raw.push_back(gdi_testing::raw_pixel(x, 240));
    run("REG_OPTIONS", owner, ending_proc(),
        {[&](HWND d) {
             std::string with_dialog = screen();
             EXPECT_NE(with_dialog, before);
             // A message box over the dialog, closed again, leaves the dialog whole too.
             user::dialog::drawn_message_box(user::MessageBoxCall{d, "Over the dialog", "Mirovant", MB_OK});
             UpdateWindow(d);
             EXPECT_EQ(screen(), with_dialog);
             EndDialog(d, 1);
         },
         [](HWND) { user_testing::key_press(VK_RETURN); }});
    user_testing::message_log().clear();
    user_testing::pump();
    EXPECT_EQ(screen(), before);
    for (int x = 0, i = 0; x < 640; x += 7, ++i) EXPECT_EQ(gdi_testing::raw_pixel(x, 240), raw[size_t(i)]) << x;
    RECT update;
    EXPECT_FALSE(GetUpdateRect(owner, &update, FALSE));
    for (UINT m : user_testing::logged_messages(owner)) {
        EXPECT_NE(m, WM_ERASEBKGND);
        EXPECT_NE(m, WM_PAINT);
    }
}

TEST_F(DialogBitsTest, WhatTheOwnerHadToPaintBeforeStaysToPaint) {
    HWND owner = paintless_owner();
    RECT corner{0, 0, 20, 20};
    run("BITMAPS", owner, ending_proc(), {[&](HWND d) {
            InvalidateRect(owner, &corner, FALSE);  // outside the dialog
            RECT inside;
            GetWindowRect(d, &inside);
            InvalidateRect(owner, &inside, FALSE);  // under it
            EndDialog(d, 1);
        }});
    RECT update;
    ASSERT_TRUE(GetUpdateRect(owner, &update, FALSE));
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 0);
    EXPECT_GT(update.right, 100);
}

TEST_F(DialogBitsTest, AWindowMovedUnderTheDialogMakesTheOwnerRepaintInstead) {
    HWND owner = paintless_owner();
    user_testing::register_logged_class("Other", 0, HBRUSH(GetStockObject(BLACK_BRUSH)));
    HWND other = CreateWindow("Other", "", WS_POPUP | WS_VISIBLE, 600, 440, 40, 40, 0, 0, 1, nullptr);
    SetActiveWindow(owner);
    user_testing::pump();
    run("BITMAPS", owner, ending_proc(), {[&](HWND d) {
            MoveWindow(other, 500, 400, 40, 40, TRUE);
            EndDialog(d, 1);
        }});
    RECT update;
    EXPECT_TRUE(GetUpdateRect(owner, &update, FALSE));
}

}  // namespace
