// The non-client area: border lines, the dialog or thick frame, the caption bar with the
// title centred and, with WS_SYSMENU, the system-menu box.
#include "platform/user/non_client.h"

#include "platform/user/activation.h"
#include "platform/user/solid_fill.h"
#include "platform/user/visibility.h"

namespace user {
namespace {

// Paints the bar between inner.top and the last row above the client area, which becomes a
// separator line. The box and title go on top, so the background must come first.
void paint_caption(HDC dc, const Window& w, const RECT& inner, const RECT& client, bool active) {
    int16_t bottom = int16_t(client.top - 1);
    fill(dc, inner.left, inner.top, inner.right, bottom,
         GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    fill(dc, inner.left, bottom, inner.right, client.top, GetSysColor(COLOR_WINDOWFRAME));
    int16_t text_left = inner.left;
    if (w.style & WS_SYSMENU) {
        // The box is as wide as the caption is high. With inner.top 1 and client.top 20, bottom is
        // 19 and box 18, and the bar runs from y = 9 to 12, inset 3 pixels at each side.
        int16_t box = int16_t(bottom - inner.top);
        fill(dc, inner.left, inner.top, int16_t(inner.left + box), bottom, GetSysColor(COLOR_BTNFACE));
        fill(dc, int16_t(inner.left + box), inner.top, int16_t(inner.left + box + 1), bottom,
             GetSysColor(COLOR_WINDOWFRAME));
        int16_t bar_y = int16_t(inner.top + box / 2 - 1);
        fill(dc, int16_t(inner.left + 3), bar_y, int16_t(inner.left + box - 3), int16_t(bar_y + 3),
             GetSysColor(COLOR_WINDOWFRAME));
        // The title is centred in what remains right of the box and its one-pixel divider.
        text_left = int16_t(inner.left + box + 1);
    }
    if (w.title.empty()) return;
    int16_t n = int16_t(w.title.size());
    DWORD extent = GetTextExtent(dc, w.title.c_str(), n);
    int16_t tx = int16_t(text_left + (inner.right - text_left - int16_t(LOWORD(extent))) / 2);
    int16_t ty = int16_t(inner.top + (bottom - inner.top - int16_t(HIWORD(extent))) / 2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    TextOut(dc, tx, ty, w.title.c_str(), n);
}

}  // namespace

// A child's caption follows its top-level window, so it looks active while that window is active.
void paint_frame(Window& w) { paint_frame(w, top_level_of(&w) && top_level_of(&w)->handle == active_window()); }

void paint_frame(Window& w, bool active) {
    RECT client = client_in_window(w);
    int16_t width = int16_t(w.rect.right - w.rect.left), height = int16_t(w.rect.bottom - w.rect.top);
    // When the client area fills the whole window there is no frame to draw, and no DC is opened.
    if (client.left == 0 && client.top == 0 && client.right == width && client.bottom == height) return;
    if (!visible_chain(w)) return;
    HDC dc = GetWindowDC(w.handle);
    if (!dc) return;
    RECT all{0, 0, width, height};
    outline(dc, all, GetSysColor(COLOR_WINDOWFRAME));
    RECT inner{1, 1, int16_t(width - 1), int16_t(height - 1)};
    bool thick = (w.ex_style & WS_EX_DLGMODALFRAME) || (w.style & (WS_DLGFRAME | WS_THICKFRAME)) != 0;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; WS_DLGFRAME
    // alone gives a frame without a caption.
    bool caption = (w.style & WS_CAPTION) == WS_CAPTION;
    // Without a caption, the pixel of the outline is taken off, so client.left = 1 leaves 0 and no
    // thick frame is filled.
    int16_t frame = caption ? client.left : int16_t(client.left - 1);
    if (thick && frame > 0) {
        COLORREF colour = (w.style & WS_THICKFRAME)
                              ? GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                              : GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        // The top strip reaches down to the client area and so covers the caption band, which
        // paint_caption() then paints over.
        fill(dc, 1, 1, int16_t(width - 1), client.top, colour);
        fill(dc, 1, client.top, client.left, int16_t(height - 1), colour);
        fill(dc, client.right, client.top, int16_t(width - 1), int16_t(height - 1), colour);
        fill(dc, client.left, client.bottom, client.right, int16_t(height - 1), colour);
        // The side frame's width also serves as the caption's top, which keeps the frame equally
        // thick above it.
        inner = RECT{client.left, int16_t(client.left), client.right, client.bottom};
    }
    if (caption) paint_caption(dc, w, inner, client, active);
    ReleaseDC(w.handle, dc);
}

}  // namespace user
