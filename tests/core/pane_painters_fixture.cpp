/*
 * Gives tests a headless screen with a window over it, and runs their drawing code inside a real
 * WM_PAINT. use_screen rebuilds screen, palette and window together; with_dc then goes through
 * repaint, which parks a callback that paint calls with the PaintDc. The pen, brush and dc that
 * with_dc hands to the saver exist only while its callback runs. Results are read back afterwards
 * from the screen itself by lit, lit_box and lit_count.
 */
#include "core/pane_painters_fixture.h"

#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "winlayer/brush.h"
#include "winlayer/create_params.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

namespace core_test {

// The rectangle is inclusive, so a 640 x 480 display gives right 639 and bottom 479. The display
// must have its size before this runs.
PaintWindow::PaintWindow() : FrameWindow("MirovantPaintTest") {
    create_params.style = WS_POPUP | WS_VISIBLE;
    create_params.rect = Rect(0, 0, int16_t(display.width - 1), int16_t(display.height - 1));
    create(nullptr);
}

PaintWindow::~PaintWindow() { DestroyWindow(hwnd); }

void PaintWindow::paint(PaintDc& dc) {
    if (on_paint_dc) on_paint_dc(dc);
}

// UpdateWindow sends WM_PAINT before it returns, so f has finished by then and may capture the
// caller's locals by reference. Clearing the callback afterwards keeps a later paint from calling
// into a dead frame.
void PaintWindow::repaint(std::function<void(PaintDc&)> f) {
    on_paint_dc = std::move(f);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    on_paint_dc = nullptr;
}

void PaintingTest::SetUp() {
    CoreTest::SetUp();
    use_screen(640, 480, 8);
}

void PaintingTest::TearDown() {
    delete window;
    window = nullptr;
    CoreTest::TearDown();
}

// The old window goes before the reset, while its handle still belongs to the screen it was made
// on. The seed precedes make_palette so that the palette is repeatable, and the window comes last
// because its constructor reads the display's size.
void PaintingTest::use_screen(int16_t w, int16_t h, int16_t depth, int32_t palette_seed) {
    delete window;
    user_testing::reset(w, h, depth, 1);
    width = w;
    height = h;
    CoreTest::use_screen(Screen{w, h, "painting"});
    seed(palette_seed);
    display.make_palette();
    window = new PaintWindow;
    // Drain the window's creation messages and its first paint.
    window->repaint(nullptr);
    user_testing::drain();
}

// Pane edges are inclusive and sizes are whole pixels: 640 across 3 columns gives 213 each, so the
// panes cover 0 to 212, 213 to 425 and 426 to 638, and column 639 belongs to none.
void PaintingTest::mirrored_layout(Saver& s, int16_t columns, int16_t rows) {
    clear_panes();
    const int16_t pw = int16_t(width / columns), ph = int16_t(height / rows);
    for (int16_t j = 0; j < rows; ++j)
        for (int16_t i = 0; i < columns; ++i)
            add_pane(int16_t(i * pw), int16_t(j * ph), int16_t((i + 1) * pw - 1), int16_t((j + 1) * ph - 1), 0,
                     int16_t(i % 2), int16_t(j % 2));
    s.layout = 0;
    layout_width = pw;
    layout_height = ph;
    s.set_pane_scales();
    s.x_unit = 2.0f / pw;
    s.y_unit = 2.0f / ph;
}

void PaintingTest::predictable(Saver& s) {
    s.view.reset();
    s.ic = 1000000000;
    s.decr = 1;
    s.colour_countdown = s.colour_period = 1000000;
    s.width_countdown = s.width_period = 1000000;
    s.width_step = 1;
    s.mlw = s.min_width = 1;
    s.pen_style = PS_SOLID;
    s.hollow = 1;
    s.colour = Colour(RGB(255, 200, 40));
    s.colour.set_rgb(s.colour.rgb());
    s.shadow_colour.set_rgb(Rgb{96, 96, 96});
    // Looks the colour up in the display's palette, so use_screen must have run and the colour
    // must already be set.
    s.colour_index = display.palette->index_of(s.colour.value);
    for (int16_t i = 0; i < s.cr.count; ++i) s.cr[i] = 0.5f;
    // These two exceptions must follow the loop, which would otherwise overwrite them with 0.5.
    s.cr[6] = 0.0f;   // integer sizes as given
    s.cr[22] = 0.9f;  // box sizes by pixels
    s.cycle_mode = 0;
    s.shape_colour_mode = 0;
    s.index_jitter = 0;
    s.shadow = 0;
    s.bounce = 0;
    s.lt = 0;
    s.at = 0;
    s.connect_restart = 0;
    s.anchor_on = s.anchor_wave = s.anchor_follow = 0;
    s.rotation_mode = 0;
    s.step_delay = 0;
    s.function_mode = 0;
    s.avt = 0;
    spread_life = 1000000000;
}

void PaintingTest::with_dc(Saver& s, const std::function<void()>& f) {
    window->repaint([&](PaintDc& dc) {
        // The running design: the brush tip asks it whether the picture's time is over.
        swin->current_saver = &s;
        s.dc = &dc;
        dc.realize(*display.palette);
        Pen pen(s.colour, s.mlw, s.pen_style);
        Brush brush(int16_t(1));
        s.pen = &pen;
        s.brush = &brush;
        dc.select_pen(pen);
        dc.select_brush(brush);
        f();
        // Pen and brush are locals, so they are deselected before their destructors run, and the
        // saver's pointers are cleared so that none outlives them. An ASSERT failing in f returns
        // only from f, so this still happens.
        dc.restore_pen();
        dc.restore_brush();
        s.pen = nullptr;
        s.brush = nullptr;
        s.dc = nullptr;
        swin->current_saver = nullptr;
    });
}

bool PaintingTest::lit(int32_t x, int32_t y) { return (gdi_testing::screen_colour(x, y) & 0xFFFFFF) != 0; }

Rect PaintingTest::lit_box(const Rect& within) {
    // Starts inside out, with left at the far right, so that the first lit pixel sets all four
    // edges: (5, 7) within (0, 0, 9, 9) gives 5, 7, 5, 7.
    Rect box(within.right, within.bottom, within.left, within.top);
    for (int32_t y = within.top; y <= within.bottom; ++y)
        for (int32_t x = within.left; x <= within.right; ++x)
            if (lit(x, y)) {
                box.left = std::min<int16_t>(box.left, int16_t(x));
                box.right = std::max<int16_t>(box.right, int16_t(x));
                box.top = std::min<int16_t>(box.top, int16_t(y));
                box.bottom = std::max<int16_t>(box.bottom, int16_t(y));
            }
    if (box.left > box.right) box = Rect(1, 1, 0, 0);
    return box;
}

int32_t PaintingTest::lit_count(const Rect& within) {
    int32_t n = 0;
    for (int32_t y = within.top; y <= within.bottom; ++y)
        for (int32_t x = within.left; x <= within.right; ++x) n += lit(x, y);
    return n;
}

std::string PaintingTest::save_png(const std::string& name) {
    const std::string path = (picture_dir() / (name + ".png")).string();
    gdi_testing::save_screen_png(path.c_str());
    return path;
}

}  // namespace core_test
