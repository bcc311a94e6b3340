// The designs' entry. The scheduler (SaverWin::next_saver) asks make_design for the design
// of each number it draws and owns what it gets; every design is a Saver whose constructor
// draws the base parameters and then its own, and whose draw operation Saver::paint calls
// once per painting tick until the picture's budget is spent.
// Each design lives in a folder of its own under designs/, named after it, with its header
// and sources; this catalogue and its header stand at the top.
#include "designs/design_catalogue.h"

#include <new>

#include "designs/attractor/attractor_saver.h"
#include "designs/automaton/automaton_saver.h"
#include "designs/bitmap/bitmap_saver.h"
#include "designs/block_zoom/block_zoom_saver.h"
#include "designs/collage/collage_saver.h"
#include "designs/erase/erase_saver.h"
#include "designs/flood/flood_saver.h"
#include "designs/formula/formula_saver.h"
#include "designs/gradient/gradient_saver.h"
#include "designs/grid/grid_saver.h"
#include "designs/harmonic/harmonic_saver.h"
#include "designs/invert_region/invert_region_saver.h"
#include "designs/mandel/mandel_saver.h"
#include "designs/mosaic/mosaic_saver.h"
#include "designs/outline/outline_saver.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "designs/recolour/recolour_saver.h"
#include "designs/roulette/roulette_saver.h"
#include "designs/screen_relief/screen_relief_saver.h"
#include "designs/screen_tile/screen_tile_saver.h"
#include "designs/scroll/scroll_saver.h"
#include "designs/text/text_saver.h"
#include "designs/walker/walker_saver.h"
#include "designs/wave_curve/wave_curve_saver.h"
#include "designs/wave_field/wave_field_saver.h"
#include "designs/wireframe/wireframe_saver.h"
#include "designs/zoom_blend/zoom_blend_saver.h"

namespace {

template <class D>
Saver* make() {
    return new (std::nothrow) D;
}

using Maker = Saver* (*)();

// By design number; null where the design is not in this build.
constexpr Maker makers[28] = {
    nullptr,                    // 0: never a design of its own
    make<WalkerSaver>,          // 1
    make<WaveCurveSaver>,       // 2
    make<EraseSaver>,           // 3
    make<FloodSaver>,           // 4
    make<TextSaver>,            // 5
    make<GridSaver>,            // 6
    make<OutlineSaver>,         // 7
    make<InvertRegionSaver>,    // 8
    make<PaneCopySaver>,        // 9
    make<AttractorSaver>,       // 10
    make<MandelSaver>,          // 11
    make<CollageSaver>,         // 12
    make<RouletteSaver>,        // 13
    make<MosaicSaver>,          // 14
    make<GradientSaver>,        // 15
    make<ScrollSaver>,          // 16
    make<ZoomBlendSaver>,       // 17
    make<RecolourSaver>,        // 18
    make<AutomatonSaver>,       // 19
    make<HarmonicSaver>,        // 20
    make<FormulaSaver>,         // 21
    make<WaveFieldSaver>,       // 22
    make<ScreenTileSaver>,      // 23
    make<BitmapSaver>,          // 24
    make<ScreenReliefSaver>,    // 25
    make<WireframeSaver>,       // 26
    make<BlockZoomSaver>,       // 27
};

// Designs a test asked to leave out.
bool left_out[28] = {};

Maker maker(int16_t number) {
    const int16_t slot = number >= 1 && number <= 27 ? number : default_design;
    return left_out[slot] ? nullptr : makers[slot];
}

}  // namespace

Saver* make_design(int16_t number) {
    const Maker m = maker(number);
    return m ? m() : nullptr;
}

int16_t design_built(int16_t number) { return maker(number) ? 1 : 0; }

void leave_out_design(int16_t number) {
    if (number >= 1 && number <= 27) left_out[number] = true;
    if (number == 0)
        for (bool& l : left_out) l = false;
}
