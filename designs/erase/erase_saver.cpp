#include "designs/erase/erase_saver.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/saver/plain_colour.h"
#include "core/spread/spread.h"
#include "core/strokes/strokes.h"
#include "platform/win16/clock.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

// The picture units after which the screen is cleared again.
constexpr uint32_t units_between_clears = 150;

bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

int16_t sign(int32_t x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

EraseSaver::EraseSaver() {
    const double u = rand.uniform();
    step_delay = int16_t(1 + ftoi16(20 * u));
}

int16_t EraseSaver::number() const { return 3; }

void EraseSaver::draw() {
    if (units_since_clear < units_between_clears) {
        skip();
        return;
    }
    // The first clear in desktop mode leaves desktop mode for good.
    if (swin->desktop_mode && !swin->erase_first) {
        swin->erase_first = 1;
        swin->desktop_mode = 0;
    }
    if (!swin->desktop_mode) clear_screen();
    hold_picture(*this);
    colour_countdown = 0;
    spread_life = 0;
    backdrop_armed = 0;
}

void EraseSaver::clear_screen() {
    units_since_clear = 0;
    const Colour fill = plain_colour(*this);
    Palette& palette = *display.palette;
    if (palette.animated && step_delay > 0) {
        rotation_mode = 0;
        if (cr[0] < 0.5f) fade_by_entries();
        else fade_by_steps();
    }
    Brush brush_of_fill(fill);
    dc->fill_screen(brush_of_fill);
    background = fill;
    swin->clear_histories();
    swin->note_design(3);
    palette.fill();
    palette.animate();
    swin->choose_modes();
}

// The clock moves in steps of about 55 ms, longer than the delay: each entry waits until
// step_delay ms per entry have passed since the fade began, so that the whole fade lasts
// the entry count times the delay.
void EraseSaver::fade_by_entries() {
    Palette& palette = *display.palette;
    const int32_t start = crt::clock_ms();
    while (!message_waits() && erase_pass < palette.size) {
        palette.set_entry(erase_pass, colour, 1);
        ++erase_pass;
        const int32_t due = int32_t(erase_pass) * step_delay;
        step_wait(due - int32_t(uint32_t(crt::clock_ms()) - uint32_t(start)));
    }
}

void EraseSaver::fade_by_steps() {
    Palette& palette = *display.palette;
    const Rgb target = colour.rgb();
    int16_t changed;
    do {
        changed = 0;
        for (erase_pass = 0; erase_pass < palette.size; ++erase_pass) {
            Rgb c = Colour(palette.colour(erase_pass)).rgb();
            if (c == target) continue;
            c.r += sign(target.r - c.r);
            c.g += sign(target.g - c.g);
            c.b += sign(target.b - c.b);
            palette.set_entry(erase_pass, made_colour(c.r, c.g, c.b), 1);
            changed = 1;
            if (message_waits()) break;
        }
    } while (changed && !message_waits());
}
