// The logical palette. It decides once per run whether colours are named by palette index
// through the palette manager (palette mode) or drawn as plain RGB values, holds the table
// of entries, fills it with random colour ramps, animates and rotates it, and finds the
// entry nearest to a colour. Every random draw comes from the run's generator.
#pragma once

#include <cstdint>

#include "platform/win16/gdi.h"
#include "utility/int_range.h"

class Colour;

// Set by the palette's construction when the display has more than 8 bits per pixel.
extern int16_t true_colour;

class Palette {
public:
    // Decides the mode and the size and fills the entries.
    Palette();
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;
    ~Palette();

    // Entry i (raised by the size while negative, then modulo the size): PALETTEINDEX(i)
    // in palette mode, else the entry's red, green and blue as a plain RGB.
    COLORREF colour(int16_t i) const;
    // In palette mode, every entry handed to AnimatePalette.
    void animate();
    // In palette mode: direction 1 moves entries lo..hi one place towards lo (the old lo
    // goes to hi), any other direction one place towards hi; then animate. A range that is
    // empty or reaches outside the table moves nothing.
    void rotate(int16_t direction, const IntRange& range);
    // Entry i takes the colour's red, green and blue (its flags stay); with the flag set
    // that entry alone is animated. An index outside the table changes nothing.
    void set_entry(int16_t i, const Colour& colour, int16_t animate);
    // Fills every entry anew: ramps in palette mode, else copies of the system palette.
    void fill();
    // The lowest index of the entries nearest in RGB to the colour's three bytes.
    int16_t nearest(COLORREF colour) const;
    // The index of a colour: GetNearestPaletteIndex in palette mode, else nearest.
    int16_t index_of(COLORREF colour) const;
    // Entry i's colour; entry 0 for an index outside the table.
    const PALETTEENTRY& entry(uint16_t i) const;
    // Draws the three drift steps (-3..1, never 0).
    void random_drift();
    // Each drift step one further from 0 (grow set) or one nearer; 0 becomes 1 or -1.
    void step_drift(int16_t grow);

    LOGPALETTE* entries = nullptr;
    HPALETTE handle = 0;
    int16_t size = 0;
    int16_t reserved = 0;
    int16_t bits_per_pixel = 0;
    int16_t palette_mode = 0;
    int16_t animated = 0;
    int16_t drift[3] = {0, 0, 0};

private:
    PALETTEENTRY* table() const { return entries->palPalEntry; }
    void allocate_entries();
    void fill_from_system();
    void fill_ramps();
};
