// Design 25: the screen as a relief. The screen is copied into a memory bitmap once; then
// every pixel of the copy stands as a short vertical line on its place in the screen
// plane, as high as the pixel is bright and in its own colour, seen in perspective from a
// viewer at a random distance, tilt and turn. The scan of the whole screen is one picture,
// spread over as many ticks as it takes; the design draws at most once every 15 minutes.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "platform/win16/types.h"
#include "utility/kz_date.h"

class ScreenReliefSaver : public Saver {
public:
    // The base parameters, then the viewer (distance, focal length, tilt and turn), the
    // brightness exponent and whether the screen is cleared under the relief.
    ScreenReliefSaver();
    // Releases the screen copy and its memory device context.
    ~ScreenReliefSaver() override;

    void print(std::ostream& out) const override;
    int16_t number() const override;
    // The scan, resumed where a waiting message stopped it.
    void draw() override;
    int16_t works_on_erased() const override;
    int16_t duration() const override;

    // Where the screen point (x, y) at height z lands on the screen, rounded; x and y stay
    // as they are when the point has no image.
    void project(float px, float py, float pz, int16_t& x, int16_t& y) const;

    // When the relief was last finished; day 0 at start-up. F3 sets it back to day 0 (the
    // window layer's storage of it).
    static kz_Date& last_run;

    int16_t scan_x = 0;  // the next pixel of the scan
    int16_t scan_y = 0;
    float distance = 0;  // D, the viewer's distance, 100..2099
    float focal = 0;     // F, D / 2 < F < D
    float tilt = 0;      // -pi/4 down to just above -3pi/4
    float turn = 0;      // 0 down to just above -pi/2
    float sin_tilt = 0;
    float cos_tilt = 0;
    float sin_turn = 0;
    float cos_turn = 0;
    float low = 255;   // the lowest brightness met so far
    float high = 255;  // the top of the brightness range
    HDC copy_dc = 0;
    int16_t copy_made = 0;
    HBITMAP copy_bitmap = 0;
    HBITMAP old_bitmap = 0;
    Colour backdrop;          // the colour the screen was cleared to
    int16_t clear_first = 0;  // 0 no clearing, 1 clear before the first line, 2 cleared
    int16_t use_gamma = 0;
    float gamma = 1;  // exponent 0.5 .. 1 of the brightness

private:
    // The terms of the projection that depend on the row only.
    struct RowTerms {
        double x_term, y_term, z_term;
    };
    // A projected point of the scan, moved by the centring offsets.
    struct Spot {
        int32_t x, y;
    };
    RowTerms row_terms(int16_t row) const;
    // The image of a point of the row; false when it has none.
    bool image(const RowTerms& r, double px, double pz, double& x, double& y) const;
    // Makes the memory device context and the copy of the screen; 0 when it cannot.
    int16_t copy_screen();
    void release_copy();
    void scan_pixel(const RowTerms& r, int16_t x, int16_t y);
    // The base moved along the line from the top onto the screen's edge; false when it
    // stays off the screen.
    bool onto_screen(const Spot& top, Spot& base) const;
    // Clears the screen to a backdrop colour before the first line, when asked to.
    void clear_screen();
    void set_pen_colour(const Colour& c);

    int16_t offset_x = 0;  // centre the projected screen on the screen
    int16_t offset_y = 0;
    int16_t channels = 1;  // bits set in channel_mask
    Colour pen_colour;
};
