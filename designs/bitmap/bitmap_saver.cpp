/*
 * Puts one picture on the screen per accepted tick, trying a bitmap file first and falling back to
 * a filled shape. The result of show_bitmap passes through show_file to draw, where 0 means
 * nothing was painted and draw_shape has to step in. Random numbers are taken in sequence from the
 * saver's generator, so adding or reordering a draw changes the choices that follow it.
 */
#include "designs/bitmap/bitmap_saver.h"

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/strokes/strokes.h"
#include "designs/bitmap/bitmap_files.h"
#include "designs/design_catalogue.h"
#include "platform/win16/convert.h"
#include "utility/trace.h"
#include "winlayer/brush.h"
#include "winlayer/dib.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/triangle.h"

// Shared by all instances, so a newly made saver still waits out the minute begun by an earlier
// one.
kz_Date BitmapSaver::last_shown;

BitmapSaver::BitmapSaver() { backdrop_armed = 0; }

int16_t BitmapSaver::number() const { return bitmap_design; }
int16_t BitmapSaver::works_on_erased() const { return 0; }

void BitmapSaver::draw() {
    const kz_Date now = kz_Date::now();
    // The difference in days is turned into minutes. A tick that fails this test paints nothing
    // but still reaches hold_picture.
    if (swin->speed_setting == 3 || (now.days - last_shown.days) * 24 * 60 >= 1) {
        last_shown = now;
        swin->last_bitmap_time = now;
        if (!show_file()) draw_shape();
    }
    hold_picture(*this);
}

int16_t BitmapSaver::show_file() {
    if (!swin->bitmaps_dir.length()) return 0;
    List<String> files;
    find_bitmaps(swin->bitmaps_dir, files);
    const uint16_t n = uint16_t(files.count);
    if (n == 0) return 0;
    double u = rand.uniform();
    // The chance of a shape despite available files is 1 in n + 3: 1/4 with one file, 1/10 with
    // seven. The bitmaps_often setting rules it out.
    if (u < 1.0 / (n + 3) && !swin->bitmaps_often) return 0;
    u = rand.uniform();
    // With n = 4 and u = 0.6 the product 2.4 gives index 2, and the iterator steps twice from the
    // first file.
    const uint16_t b = ftou16(u * n);
    ListIter<String> it(files);
    it.to_first();
    for (uint16_t i = 0; i < b; ++i) it++;
    TRACE("bitmap", 81, " : files[b] = ", it.cur->value.c_str());
    return show_bitmap(it.cur->value);
}

int16_t BitmapSaver::show_bitmap(const String& path) {
    const Dib dib(path.c_str());
    const int16_t w = display.width, h = display.height;
    // Rejecting oversized pictures also keeps the ranges for x and y below from going negative.
    if (!dib.ok || dib.width() > w || dib.height() > h) return 0;
    double u = rand.uniform();
    const int16_t x = ftoi16(u * (w - dib.width()));
    u = rand.uniform();
    const int16_t y = ftoi16(u * (h - dib.height()));
    dib.draw(*dc, x, y);
    return 1;
}

Colour BitmapSaver::shape_colour() {
    int32_t channel[3];
    for (int16_t c = 0; c < 3; ++c) {
        const double u = rand.uniform();
        channel[c] = u < swin->run_rands[int16_t(58 + c)] ? 255 : 0;
    }
    // All channels off would be black, so it becomes 255, 127, 0. All on would be white, so red
    // stays full while green and blue drop to low values.
    if (channel[0] + channel[1] + channel[2] == 0) {
        channel[0] = 255;
        channel[1] = 127;
    } else if (channel[0] + channel[1] + channel[2] == 3 * 255) {
        double u = rand.uniform();
        channel[1] = ftoi32(64 * u);
        u = rand.uniform();
        channel[2] = ftoi32(64 * u);
    }
    return made_colour(channel[0], channel[1], channel[2]);
}

void BitmapSaver::draw_shape() {
    const Brush fill(shape_colour());
    const int16_t w = display.width, h = display.height;
    const int16_t shape_w = int16_t(rand.range(uint16_t(w / 4), 2) + 2);
    int16_t shape_h = int16_t(rand.range(uint16_t(h / 4), 2) + 2);
    double u = rand.uniform();
    // Makes the box square when the height allows it; the cap at h keeps h - shape_h from going
    // negative.
    if (ftoi16(2 * u) == 1) shape_h = shape_w < h ? shape_w : h;
    u = rand.uniform();
    const int16_t x = ftoi16(u * (w - shape_w));
    u = rand.uniform();
    const int16_t y = ftoi16(u * (h - shape_h));
    const int16_t x1 = int16_t(x + shape_w), y1 = int16_t(y + shape_h);
    // Orders the corners and makes the box at least one pixel wide and high.
    const Rect r{x < x1 ? x : x1, y < y1 ? y : y1, x1 > x + 1 ? x1 : int16_t(x + 1), y1 > y + 1 ? y1 : int16_t(y + 1)};
    switch (swin->blob_shape) {
    case 0:
        u = rand.uniform();
        if (u < swin->run_rands[61] / 8) {
            dc->fill_rect(r, fill);
        } else {
            dc->fill_ellipse(r, fill);
        }
        break;
    case 1: dc->fill_ellipse(r, fill); break;
    case 2: dc->fill_rect(r, fill); break;
    case 3: {
        const Triangle t(r, ftoi16(7 * cr[2]));
        dc->fill_polygon(t.points, 3, fill);
        break;
    }
    default: break;
    }
}
