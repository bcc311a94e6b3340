// Z-order, clipping of covered parts, update regions of uncovered parts, painting.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

// Each test starts on a freshly reset screen with the class Plain registered, so windows of one
// test cannot cover those of the next.
class ZOrder : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(16, 8, 24);
        user_testing::register_logged_class("Plain");
    }
    // Fills the window's client area with GetDC and a white brush.
    static void fill_white(HWND w) {
        // The DC of GetDC is clipped to the visible part of the client area, not to the update
        // region, so this fill lands even on a window that has just been validated.
        HDC dc = GetDC(w);
        RECT r;
        GetClientRect(w, &r);
        FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(w, dc);
    }
    // A bare WS_POPUP has no border or caption, so client and window areas coincide. Being visible
    // from the start, a new popup covers the earlier plain ones wherever they overlap.
    static HWND popup(int16_t x, int16_t y, int16_t w, int16_t h, DWORD ex = 0) {
        return CreateWindowEx(ex, "Plain", "", WS_POPUP | WS_VISIBLE, x, y, w, h, 0, 0, 1, nullptr);
    }
    static RECT update_of(HWND w) {
        RECT r;
        // FALSE asks for no erasing, so the query leaves the update region as it was. The result
        // is in client coordinates.
        GetUpdateRect(w, &r, FALSE);
        return r;
    }
};

TEST_F(ZOrder, AWindowDcDrawsOnlyOnTheUncoveredPart) {
    HWND below = popup(0, 0, 8, 4);
    popup(4, 0, 8, 4);
    fill_white(below);
    // The last argument is the colour printed as a dot. Columns 4 to 7 belong to both windows and
    // stay dots, because the upper window is clipped out of the lower one's DC.
    EXPECT_EQ(gdi_testing::picture(0, 0, 12, 4, 0),
              "####........\n"
              "####........\n"
              "####........\n"
              "####........\n");
}

TEST_F(ZOrder, UncoveringAddsToTheUpdateRegionOfTheWindowBelow) {
    HWND below = popup(0, 0, 8, 4);
    HWND above = popup(4, 2, 8, 4);
    // Creation may leave both windows invalid. They are validated so that the rectangle read below
    // comes from the hiding alone.
    ValidateRect(below, nullptr);
    ValidateRect(above, nullptr);
    ShowWindow(above, SW_HIDE);
    RECT r = update_of(below);
    // The windows span (0,0)-(8,4) and (4,2)-(12,6), so hiding the upper one uncovers their
    // overlap, (4,2)-(8,4).
    RECT want{4, 2, 8, 4};
    EXPECT_TRUE(EqualRect(&r, &want));
    ShowWindow(above, SW_SHOW);  // activated, so on top again
    // Drops what the hiding added. Otherwise the old rectangle would mask the smaller one that the
    // move uncovers.
    ValidateRect(below, nullptr);
    SetWindowPos(above, 0, 6, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    r = update_of(below);
    // The upper window's left edge goes from 4 to 6, so only columns 4 and 5 of rows 2 and 3 come
    // free. Columns 6 and 7 stay covered.
    want = RECT{4, 2, 6, 4};
    EXPECT_TRUE(EqualRect(&r, &want));
    r = update_of(above);  // a moved window is painted whole
    want = RECT{0, 0, 8, 4};
    EXPECT_TRUE(EqualRect(&r, &want));
}

// The order from the top runs: b a, then a b once a is topmost, a c b with c created, a b c after
// b is raised, still a b c when a turns plain, and b c a at the end.
TEST_F(ZOrder, TopmostWindowsStayAboveOthers) {
    HWND a = popup(0, 0, 8, 4);
    HWND b = popup(0, 0, 8, 4);
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(0), a);
    HWND c = popup(0, 0, 8, 4);  // new windows go on top of the plain ones only
    EXPECT_EQ(GetTopWindow(0), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
    // Raising a plain window takes it past c but not past the topmost a.
    BringWindowToTop(b);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(0), a);  // first of the plain ones
    EXPECT_FALSE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
}

// Fills far more than the 8 by 4 window of its test, so the pixels that turn white show the
// clipping of BeginPaint and not the size of the rectangle.
LRESULT paint_black_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r{0, 0, 100, 100};
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    EndPaint(h, &ps);
    return 0;
}

TEST_F(ZOrder, BeginPaintClipsToTheUpdateRegionAndErasesWithTheClassBrush) {
    WNDCLASS wc{0, paint_black_proc, 0, 0, 1, 0, 0, HBRUSH(GetStockObject(GRAY_BRUSH)), nullptr, "Painter"};
    RegisterClass(&wc);
    HWND w = CreateWindow("Painter", "", WS_POPUP | WS_VISIBLE, 0, 0, 8, 4, 0, 0, 1, nullptr);
    // Showing erased the background at once with the class brush.
    EXPECT_EQ(gdi_testing::screen_colour(3, 3), RGB(128, 128, 128));
    // Clears what creation left to paint, so that the update region is exactly the part
    // invalidated next.
    ValidateRect(w, nullptr);
    // Right and bottom are exclusive: columns 2 and 3, rows 1 and 2, the four marks in the picture
    // below.
    RECT part{2, 1, 4, 3};
    InvalidateRect(w, &part, FALSE);
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the test needs no message
    // loop.
    UpdateWindow(w);
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 4, 0x808080),
              "........\n"
              "..##....\n"
              "..##....\n"
              "........\n");
    EXPECT_EQ(gdi_testing::live_objects(), 0);
}

TEST_F(ZOrder, ChildrenClipTheirParentOnlyWithClipChildren) {
    HWND parent = CreateWindow("Plain", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 8, 4, 0, 0, 1, nullptr);
    CreateWindow("Plain", "", WS_CHILD | WS_VISIBLE, 0, 0, 4, 4, parent, 1, 1, nullptr);
    fill_white(parent);
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 1, 0), "....####\n");
    // Takes away WS_CLIPCHILDREN while the child stays visible over columns 0 to 3. The DC taken
    // by the next fill must follow the new style, and the white then runs across the child.
    SetWindowLong(parent, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    fill_white(parent);
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 1, 0), "########\n");
}

}  // namespace

namespace {

// Runs without the ZOrder fixture, so it resets the screen itself, to a size that holds a frame, a
// caption and a client area.
TEST(NonClient, CaptionAndFrameAreDrawnInTheWindowsLook) {
    user_testing::reset(80, 40, 24);
    user_testing::register_logged_class("Framed", 0, HBRUSH(GetStockObject(WHITE_BRUSH)));
    HWND w = CreateWindowEx(WS_EX_DLGMODALFRAME, "Framed", "Hi", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 60, 36, 0,
                            0, 1, nullptr);
    ASSERT_NE(w, 0);
    EXPECT_EQ(gdi_testing::screen_colour(0, 0), RGB(0, 0, 0));          // the outline
    EXPECT_EQ(gdi_testing::screen_colour(2, 30), RGB(0, 0, 128));       // the frame of an active dialog
    EXPECT_EQ(gdi_testing::screen_colour(6, 6), RGB(0, 0, 128));        // the caption bar
    EXPECT_EQ(gdi_testing::screen_colour(10, 30), RGB(255, 255, 255));  // the client area, erased
    int white_in_caption = 0;
    // The scan keeps inside the caption bar. Counting white pixels instead of comparing a picture
    // leaves the exact glyph shapes open.
    for (int x = 5; x < 55; ++x)
        for (int y = 5; y < 22; ++y) white_in_caption += gdi_testing::screen_colour(x, y) == RGB(255, 255, 255);
    EXPECT_GT(white_in_caption, 5);  // the title
    DestroyWindow(w);
    UpdateWindow(GetDesktopWindow());  // the desktop painted what the window uncovered
    EXPECT_EQ(gdi_testing::live_objects(), 0);
}

}  // namespace
