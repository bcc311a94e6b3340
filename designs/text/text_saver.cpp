/*
 * Picks one message and paints it into the panes of the current layout in a single draw. draw()
 * gets the message, may scramble it and passes it to draw_message, whose pane walk calls
 * draw_in_pane. The font member is shared by all panes: draw_in_pane rewrites it before selecting
 * it, so a setting that one pane leaves alone carries over from the pane before.
 */
#include "designs/text/text_saver.h"

#include <algorithm>
#include <cstring>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_painters.h"
#include "core/spread/pane_walk.h"
#include "designs/text/text_message.h"
#include "designs/text/text_tessivox.h"
#include "platform/win16.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/font_lists.h"
#include "winlayer/paint_dc.h"

namespace {

// How a pane mirrored by the spread shows stretched text: turned instead of mirrored, from
// the view corner where the turned text starts.
struct Turn {
    int16_t escapement;  // tenths of a degree, counter-clockwise
    float corner_x;      // the anchor's world corner of the view
    float corner_y;
};

// Corners are in units of the view's half size: (-1, -1) is the low end of both axes, the start of
// unturned text. A pane flipped in x alone starts at (-1, 1) and runs at 90 degrees.
Turn turn_of(const Pane& p) {
    if (p.flip_x) return p.flip_y ? Turn{1800, 1, 1} : Turn{900, -1, 1};
    return p.flip_y ? Turn{2700, 1, -1} : Turn{0, -1, -1};
}

}  // namespace

TextSaver::TextSaver() {
    drawing = 0;
    if (swin->speed == 1) view.randomize();
    if (!shadow) {
        const double u = rand.uniform();
        shadow = int16_t(swin->run_rands[32] > u);
    }
}

void TextSaver::print(std::ostream& out) const {
    // The length is capped at LF_FACESIZE, so a name that fills the array without a terminator is
    // not read past its end.
    out.write(font.log_font.lfFaceName, std::streamsize(strnlen(font.log_font.lfFaceName, LF_FACESIZE)));
    Saver::print(out);
}

int16_t TextSaver::number() const { return 5; }
int16_t TextSaver::works_on_erased() const { return 0; }
void TextSaver::draw_spread5() { decline(); }

void TextSaver::draw() {
    set_pane_scales();
    TextMessage message = choose_text_message(rand, cr[0], font);
    if (swin->tessivox && message.scramble) tessivox(rand, message.text);
    draw_message(message.text);
    hold_picture(*this);
}

void TextSaver::draw_message(const std::string& text) {
    if (text.empty() || font.text_metric.tmHeight == 0) return;
    SetBkMode(dc->hdc, TRANSPARENT);
    SetTextColor(dc->hdc, colour.value);
    const float x0 = view.mid_x - view.half_w, y0 = view.mid_y - view.half_h;
    if (font.log_font.lfCharSet == SYMBOL_CHARSET && swin->speed == 1) return;
    resumable_pane_walk(
        *this, [](const Pane&) {},
        [&](const Pane& p) {
            if (p.layout == layout) draw_in_pane(p, text, x0, y0);
            return true;
        });
}

void TextSaver::draw_in_pane(const Pane& p, const std::string& text, float x0, float y0) {
    float ax = x0, ay = y0;
    if (font_stretch) {
        const Turn turn = turn_of(p);
        ax = view.mid_x + view.half_w * turn.corner_x;
        ay = view.mid_y + view.half_h * turn.corner_y;
        // Along the text and across it, in the pane's pixels.
        const bool upright = p.flip_x == p.flip_y;
        const double along = upright ? p.width() : p.height(), across = upright ? p.height() : p.width();
        const double n = double(text.size());
        // The tighter direction decides. For 20 characters of base size 8 x 16 in an unturned 640
        // x 480 pane, 640 / 8 / 20 = 4 along and 480 / 16 = 30 across give 4.
        const float scale =
            float(std::min(along / font.base_width / n, across / double(font.base_height)));
        font.log_font.lfEscapement = turn.escapement;
        if (scale < 0.6f) return;
        if (!swin->safe_mode) font.scale(std::min(6.0f, float(crt::floor(scale))));
    }
    if (font.log_font.lfCharSet != SYMBOL_CHARSET) {
        // Italic for one draw in eight: u = 0.1 gives 0.8, cut to 0, and u = 0.5 gives 4. Symbol
        // fonts take no draw.
        const double u = rand.uniform();
        font.log_font.lfItalic = BYTE(ftoi16(u * 8) == 0);
    }
    dc->select_font(font);
    const int16_t x = pane_px(p, ax, false), y = pane_py(p, ay, false);
    // The shadow goes first so that the text covers it. The text colour must be put back, since
    // draw_message sets it only once for all panes.
    if (shadow) {
        SetTextColor(dc->hdc, shadow_colour.value);
        dc->text_out(int16_t(x + 4), int16_t(y + 4), text.c_str());
        SetTextColor(dc->hdc, colour.value);
    }
    dc->text_out(x, y, text.c_str());
    dc->restore_font();
}
