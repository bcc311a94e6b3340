// Design 24: shows one of the user's pictures, a random .BMP file of the bitmaps directory
// at its natural size at a random place on the screen. Without a directory, without a file
// that loads and fits, or by a chance that falls with the number of files, it draws one
// random filled shape in a bright colour instead. One picture per tick, and at most one a
// minute unless the speed setting is 3.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/kz_date.h"

class String;

class BitmapSaver : public Saver {
public:
    // The base parameters; the next backdrop is not drawn over the picture.
    BitmapSaver();

    void draw() override;
    int16_t works_on_erased() const override;
    int16_t number() const override;

    // The time of the last picture that passed the minute test; day 0 at start-up.
    static kz_Date last_shown;

private:
    // Shows a file of the directory; 0 when the shape is to be drawn instead.
    int16_t show_file();
    // Draws the file when it loads and fits on the screen; 0 when it does not.
    int16_t show_bitmap(const String& path);
    void draw_shape();
    // The bright colour of the shape: each channel full or off by the run's leanings.
    Colour shape_colour();
};
