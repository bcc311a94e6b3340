/*
 * Redraws the screen as lines whose heights follow pixel brightness, working from a private copy
 * because the drawing overwrites the screen itself. A tick first checks the rest period, makes the
 * copy if there is none, and works out the offsets that centre the projected screen. It then scans
 * the copy row by row, projecting the foot and top of each line and clipping the foot to the
 * screen. The scan position, the copy and the lowest brightness live in the object, so a tick
 * stopped by a message is continued by the next.
 */
#include "designs/screen_relief/screen_relief_saver.h"

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/saver/plain_colour.h"
#include "core/strokes/strokes.h"
#include "designs/screen_relief/relief_last_run.h"
#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

// A second name for the same object, not a copy: a change made through either name is seen through
// both.
kz_Date& ScreenReliefSaver::last_run = relief_last_run;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int16_t viewer_tries = 1000;  // draws of D and F at most
constexpr double rest_minutes = 15;

bool same_rgb(const Colour& a, const Colour& b) {
    const Rgb p = a.rgb(), q = b.rgb();
    return p.r == q.r && p.g == q.g && p.b == q.b;
}

}  // namespace

ScreenReliefSaver::ScreenReliefSaver() {
    step_delay = 0;
    shadow = 0;
    choose_functions(0);
    rotation_mode = 0;
    // Draws the pair again until D / 2 < F < D: with D = 1000, F = 600 is taken and F = 400 is
    // not. If every try fails, the last pair stands.
    for (int16_t tries = 0; tries < viewer_tries; ++tries) {
        double u = rand.uniform();
        distance = float(crt::floor(2000 * u) + 100);
        u = rand.uniform();
        focal = float(crt::floor(2000 * u) + 100);
        if (distance / 2 < focal && focal < distance) break;
    }
    double u = rand.uniform();
    tilt = float((2 * u + 1) * (-pi / 4));
    u = rand.uniform();
    turn = float(u * (-pi / 2));
    sin_tilt = float(crt::sin(tilt));
    cos_tilt = float(crt::cos(tilt));
    sin_turn = float(crt::sin(turn));
    cos_turn = float(crt::cos(turn));
    u = rand.uniform();
    use_gamma = int16_t(crt::floor(2 * u));
    u = rand.uniform();
    gamma = float(0.5 * u + 0.5);
    u = rand.uniform();
    clear_first = crt::floor(2 * u) != 0 ? 1 : 0;
}

// The bitmap is released first, while the device context it is selected into still exists.
ScreenReliefSaver::~ScreenReliefSaver() {
    release_copy();
    if (copy_dc) DeleteDC(copy_dc);
}

// Does nothing when there is no copy, so it can be called at any time. The old bitmap is selected
// back first because GDI does not delete a bitmap that is still selected. The device context is
// kept for another copy.
void ScreenReliefSaver::release_copy() {
    if (!copy_bitmap) return;
    SelectObject(copy_dc, old_bitmap);
    DeleteObject(copy_bitmap);
    copy_bitmap = old_bitmap = 0;
    copy_made = 0;
}

void ScreenReliefSaver::print(std::ostream& out) const {
    out << distance << " " << focal << " " << tilt << " " << turn << " " << gamma << " ";
    Saver::print(out);
}

int16_t ScreenReliefSaver::number() const { return 25; }
int16_t ScreenReliefSaver::works_on_erased() const { return 0; }
int16_t ScreenReliefSaver::duration() const { return 8; }

// Worked out once per row, as these products are the same for each pixel of the row.
ScreenReliefSaver::RowTerms ScreenReliefSaver::row_terms(int16_t row) const {
    const double y = row;
    return RowTerms{y * cos_tilt, y * sin_tilt * cos_turn, y * sin_tilt * sin_turn};
}

// Turns the point into the viewer's axes, with big_z as its depth, and scales by focal / big_z.
// For example, with tilt -pi/2, turn 0, D = 1000 and F = 600, the point (100, 50) at height 0 has
// scale 0.6 and lands on (60, 30); at height 200 the depth is 800, the scale 0.75 and the image
// (75, 37.5). A depth of 0 has no image, which also avoids the division.
bool ScreenReliefSaver::image(const RowTerms& r, double px, double pz, double& x, double& y) const {
    const double big_x = -px * sin_tilt + r.x_term;
    const double big_y = -px * cos_tilt * cos_turn - r.y_term + pz * sin_turn;
    const double big_z = -px * cos_tilt * sin_turn - r.z_term - pz * cos_turn + distance;
    if (big_z == 0) return false;
    const double s = focal / big_z;
    x = big_x * s;
    y = big_y * s;
    return true;
}

void ScreenReliefSaver::project(float px, float py, float pz, int16_t& x, int16_t& y) const {
    double ix, iy;
    if (!image(RowTerms{double(py) * cos_tilt, double(py) * sin_tilt * cos_turn, double(py) * sin_tilt * sin_turn},
               px, pz, ix, iy))
        return;
    x = ftoi16(ix + 0.5);
    y = ftoi16(iy + 0.5);
}

int16_t ScreenReliefSaver::copy_screen() {
    if (!copy_dc) {
        copy_dc = CreateCompatibleDC(dc->hdc);
        SelectPalette(copy_dc, display.palette->handle, FALSE);
        RealizePalette(copy_dc);
    }
    if (copy_made) return 1;
    const int16_t w = display.width, h = display.height;
    // Made compatible with the screen's context, because a new memory context holds a monochrome
    // bitmap and would give a copy without colours.
    copy_bitmap = CreateCompatibleBitmap(dc->hdc, w, h);
    old_bitmap = copy_bitmap ? HBITMAP(SelectObject(copy_dc, copy_bitmap)) : 0;
    // SelectObject returns the bitmap it replaced, so 0 means the new one was not selected and can
    // be deleted directly.
    if (!old_bitmap) {
        if (copy_bitmap) DeleteObject(copy_bitmap);
        copy_bitmap = 0;
        return 0;
    }
    copy_made = BitBlt(copy_dc, 0, 0, w, h, dc->hdc, 0, 0, SRCCOPY) ? 1 : 0;
    if (!copy_made) release_copy();
    return copy_made;
}

void ScreenReliefSaver::draw() {
    const kz_Date now = kz_Date::now();
    // Dates count in days, so the difference is turned into minutes: 0.01 day is 14.4 minutes and
    // still too early.
    if ((now.days - last_run.days) * 24 * 60 < rest_minutes) {
        skip();
        return;
    }
    if (!copy_screen()) {
        hold_picture(*this);
        return;
    }
    channels = int16_t((channel_mask & 1) + (channel_mask >> 1 & 1) + (channel_mask >> 2 & 1));
    if (!channels) channels = 1;  // the mask is never 0 once drawn
    const int16_t w = display.width, h = display.height;
    int16_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    const float corners[4][2] = {{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    // The bounds come from the four corners at height 0; the tests for i == 0 start them from a
    // real point instead of 0.
    for (int16_t i = 0; i < 4; ++i) {
        int16_t x = 0, y = 0;
        project(corners[i][0], corners[i][1], 0, x, y);
        if (i == 0 || x < x_min) x_min = x;
        if (i == 0 || x > x_max) x_max = x;
        if (i == 0 || y < y_min) y_min = y;
        if (i == 0 || y > y_max) y_max = y;
    }
    // With w = 640 and projected x from -100 to 300, the offset is 120 + 100 = 220, so the image
    // spans 120 to 520.
    offset_x = int16_t((w - (x_max - x_min)) / 2 - x_min);
    offset_y = int16_t((h - (y_max - y_min)) / 2 - y_min);
    pen_colour = colour;
    while (scan_y < h) {
        const RowTerms r = row_terms(scan_y);
        while (scan_x < w) {
            // Tested before the pixel is drawn, so scan_x and scan_y still name it when the next
            // tick resumes. last_run is not yet set on this path, so the rest period does not
            // block that tick.
            if (message_waits()) return;
            scan_pixel(r, scan_x, scan_y);
            ++scan_x;
        }
        scan_x = 0;
        ++scan_y;
    }
    if (message_waits()) return;
    last_run = now;
    // The background changes only after the scan, because scan_pixel compares the pixels of the
    // copy with the background that was there before the clearing.
    if (clear_first == 2) background = backdrop;
    hold_picture(*this);
}

// Pixels in the background colour get no line, nor do those whose top falls off the screen. low
// drops as darker pixels are met, so the same brightness can stand higher later in the scan.
void ScreenReliefSaver::scan_pixel(const RowTerms& r, int16_t x, int16_t y) {
    const Rgb v = pixel_channels(copy_dc, x, y);
    const Colour c = made_colour(v.r, v.g, v.b);
    if (same_rgb(c, background)) return;
    const int32_t sum = (channel_mask & 1 ? v.r : 0) + (channel_mask & 2 ? v.g : 0) + (channel_mask & 4 ? v.b : 0);
    float b = float(sum / channels);
    if (use_gamma) b = float(crt::pow(b, gamma));
    if (b < low) low = b;
    // Nothing darker than the top of the range has been met yet, and the division below would be
    // by 0.
    if (low == high) return;
    // With low = 55 and high = 255, a brightness of 155 gives 100 / 200 * 255 = 127.5.
    const double height = double(b - low) / double(high - low) * 255;
    double tx, ty, bx, by;
    if (!image(r, x, height, tx, ty) || !image(r, x, 0, bx, by)) return;
    const int16_t w = display.width, h = display.height;
    const Spot top{ftoi32(offset_x + tx), ftoi32(offset_y + ty)};
    if (top.x < 0 || top.x > w - 1 || top.y < 0 || top.y > h - 1) return;
    Spot base{ftoi32(offset_x + bx), ftoi32(offset_y + by)};
    if (!onto_screen(top, base)) return;
    // The clearing waits for the first line that can be drawn, so the old picture stays until
    // there is something to replace it.
    if (clear_first == 1 && connect_restart) clear_screen();
    if (!same_rgb(c, pen_colour)) set_pen_colour(c);
    MoveToEx(dc->hdc, int16_t(base.x), int16_t(base.y), nullptr);
    LineTo(dc->hdc, int16_t(top.x), int16_t(top.y));
}

// The top must lie on the screen: then a base beyond an edge differs from it in that coordinate,
// and neither division is by 0. Rows are handled first, and the new x is then tested against the
// columns. A top of (100, 50) with a base of (140, -50) moves the base to (120, 0).
bool ScreenReliefSaver::onto_screen(const Spot& top, Spot& base) const {
    const int32_t w = display.width, h = display.height;
    // Along the line from the top, which lies on the screen, to the edge coordinate.
    auto to_row = [&](int32_t row) {
        // base.x must be computed before base.y is overwritten, since the slope uses the old base.
        base.x = ftoi32(top.x + (double(base.x) - top.x) * (row - top.y) / (double(base.y) - top.y));
        base.y = row;
    };
    auto to_column = [&](int32_t column) {
        base.y = ftoi32(top.y + (double(base.y) - top.y) * (column - top.x) / (double(base.x) - top.x));
        base.x = column;
    };
    if (base.y < 0) {
        to_row(0);
    } else if (base.y > h - 1) {
        to_row(h - 1);
    }
    if (base.x < 0) {
        to_column(0);
    } else if (base.x > w - 1) {
        to_column(w - 1);
    }
    return base.x >= 0 && base.x <= w - 1 && base.y >= 0 && base.y <= h - 1;
}

// Leaves clear_first at 2, which prevents a second clearing and tells draw() to adopt the backdrop
// as background at the end.
void ScreenReliefSaver::clear_screen() {
    backdrop = plain_colour(*this);
    const Brush fill(backdrop);
    dc->fill_screen(fill);
    connect_restart = 0;
    clear_first = 2;
}

void ScreenReliefSaver::set_pen_colour(const Colour& c) {
    // The old pen is taken out of the device context before it is deleted, as GDI must not lose a
    // pen that is in use.
    dc->restore_pen();
    delete pen;
    pen = new Pen(c, 1, PS_SOLID);
    dc->select_pen(*pen);
    pen_colour = c;
}
