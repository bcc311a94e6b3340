// The construction of a design: its parameter draws in their fixed order. The print lines
// below were computed once the draws followed the order of construction; any change of
// that order changes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/saver_construction_fixture.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

// Builds designs from known seeds and checks what construction leaves in them: the print line, the
// draws taken from both generators, the parameter ranges, the remaps, and the effect of speed and
// start mode. A design's own generator is seeded from the run's generator, so seeding the run
// fixes the whole construction. Seeds and settings must therefore be in place before a Saver is
// declared. The tests share the window settings, the palette, the pane list and the spread's
// globals, and a test that alters the palette, the hooks or the environment puts them back itself.
class SaverConstructionTest : public DesignTest {
protected:
    // A new spread is built by the construction.
    static void fresh_spread(int32_t run_seed) {
        clear_panes();
        // With no life left the construction has to build a spread and spend run draws on it; a
        // life left over from before would change the run_draws counts.
        spread_life = 0;
        seed(run_seed);
    }
};

// The number of draws that take `from` to the state of `to` (-1: none within a million).
int32_t draws_between(Random from, const Random& to) {
    // Steps its own copy of the generator, so the caller's is untouched. The test comes before the
    // step, so equal states give 0.
    for (int32_t n = 0; n < 1000000; ++n) {
        // The whole state is compared, both indices and the table, because one equal output would
        // not prove the same place in the sequence.
        if (from.inext == to.inext && from.inextp == to.inextp && from.table == to.table) return n;
        from.next();
    }
    return -1;
}

// One expected construction. design_draws counts from the seeding of the design's own generator,
// run_draws from the run's generator as it stood just before the construction.
struct Golden {
    int16_t depth;
    int32_t run_seed;
    const char* line;
    int32_t design_draws;
    int32_t run_draws;
};

// Depth is part of the key: seed 1 takes 206 design draws at depth 8 but 187 at depth 24, with 139
// run draws in both. Seed 3 gives the same row at both depths.
const Golden golden[] = {
    {8, 1, " s 0 gdi 88 mem *  seed 298227348 mlw 1 w 50 h 28 bz 1  ic 282695 decr 7911 dt 17 pdt 1 prdt 27 bzdt 0 lt 4 at 1 rsz 2 mfbw 17 mfbh 17 pw 1 ph 1 daw 1 dah 1 srw 0.343218 srh 0.242917 x_adj 0.0244648 \ty_adj-0.00746074 \t cr0 0.809587 dep 1 avt 0 -b590957660 -u25194496", 206, 139},
    {8, 2, " s 0 gdi 88 mem *  seed 62530846 mlw 1 w 150 h 149 bz 5  ic 189738 decr 169 dt 11 pdt 1 prdt 25 bzdt 0 lt 4 at 1 rsz 4 mfbw 6 mfbh 4 pw 1 ph 1 daw 6 dah 4 srw 2 srh 1.54639 x_adj -0.399201 \ty_adj -0.888869 \t cr0 0.864623 dep 1 avt 0 -b770186160 -u74706432", 214, 416},
    {8, 3, " s 0 gdi 88 mem *  seed 826834344 mlw 9 w 99 h 476 bz 2  ic 141641 decr 6 dt 17 pdt 1 prdt 27 bzdt 0 lt 4 at 5 rsz 2 mfbw 2 mfbh 2 pw 1 ph 1 daw 1 dah 2 srw 2 srh 2 x_adj -0.822866 \ty_adj  0.229722 \t cr0 0.919659 dep 1 avt 0 -b558998288 -u33368832", 212, 182},
    {24, 1, " s 0 gdi 88 mem *  seed 298227348 mlw 1 w 50 h 28 bz 4  ic 105652 decr 3312 dt 17 pdt 1 prdt 27 bzdt 0 lt 4 at 1 rsz 2 mfbw 11 mfbh 11 pw 1 ph 1 daw 10 dah 3 srw 0.343218 srh 0.242917 x_adj 0.0244648 \ty_adj-0.00746074 \t cr0 0.809587 dep 1 avt 0 -b590957660 -u25194496", 187, 139},
    {24, 2, " s 0 gdi 88 mem *  seed 62530846 mlw 4 w 150 h 194 bz 2  ic 90911 decr 205 dt 11 pdt 1 prdt 25 bzdt 0 lt 4 at 1 rsz 4 mfbw 10 mfbh 3 pw 1 ph 1 daw 10 dah 2 srw 2 srh 2 x_adj -0.399201 \ty_adj -0.888869 \t cr0 0.864623 dep 1 avt 0 -b770186160 -u74706432", 199, 416},
    {24, 3, " s 0 gdi 88 mem *  seed 826834344 mlw 9 w 99 h 476 bz 2  ic 141641 decr 6 dt 17 pdt 1 prdt 27 bzdt 0 lt 4 at 5 rsz 2 mfbw 2 mfbh 2 pw 1 ph 1 daw 1 dah 2 srw 2 srh 2 x_adj -0.822866 \ty_adj  0.229722 \t cr0 0.919659 dep 1 avt 0 -b558998288 -u33368832", 212, 182},
};

TEST_F(SaverConstructionTest, PrintLinesAndDrawCountsOfFixedSeeds) {
    for (const Golden& g : golden) {
        use_depth(g.depth);
        fresh_spread(g.run_seed);
        // Copied after the seeding and before the Saver, so that the count covers the construction
        // alone.
        const Random run_before = app.rand;
        Saver s;
        EXPECT_EQ(print_line(s), g.line) << "depth " << g.depth << " seed " << g.run_seed;
        // A generator made afresh from the stored seed stands where the design's began, so no copy
        // from inside the constructor is needed.
        EXPECT_EQ(draws_between(Random(s.rand.seed()), s.rand), g.design_draws);
        EXPECT_EQ(draws_between(run_before, app.rand), g.run_draws);
    }
}

TEST_F(SaverConstructionTest, FirstDrawsByHand) {
    fresh_spread(1);
    Saver s;
    // The generator is seeded with the run's first draw; cr takes its first 50 draws; then
    // the outline's two, the shadow grey, one of the layout choice (every pane has a
    // layout), then x_adj and y_adj.
    EXPECT_EQ(s.rand.seed(), Random(1).next());
    // Walks the design's sequence a second time in step with the checks. Each bare next() passes
    // over a draw whose use is not compared; leaving one out would shift every later comparison by
    // one draw.
    Random replay(s.rand.seed());
    for (int16_t i = 0; i < 50; ++i) EXPECT_EQ(s.cr[i], float(replay.uniform()));
    replay.next();
    EXPECT_EQ(s.outline_param, float(replay.uniform()));
    // Scales the draw to a level and cuts the fraction: 0.5 gives 128, used for all three
    // channels.
    const int32_t grey = int32_t(256 * replay.uniform());
    EXPECT_EQ(s.shadow_colour.value, PALETTERGB(grey, grey, grey));
    replay.next();
    // Maps a draw from 0..1 to -1..1: 0.25 gives -0.5. The cast comes after the arithmetic because
    // EXPECT_EQ wants the identical float.
    EXPECT_EQ(s.x_adj, float(2 * replay.uniform() - 1));
    EXPECT_EQ(s.y_adj, float(2 * replay.uniform() - 1));
    // One more draw lies between y_adj and the focus point.
    replay.next();
    EXPECT_EQ(s.focus_x, float(2 * replay.uniform() - 1));
    EXPECT_EQ(s.focus_y, float(2 * replay.uniform() - 1));
    EXPECT_EQ(s.anchor_x, s.focus_x);
    EXPECT_EQ(s.anchor_y, s.focus_y);
    // The start of the drawing area's top row, and the budget within the screen.
    EXPECT_EQ(s.cur_y, -1.0f);
    // The left edge depends on the area's shape at that row, so it is asked for and not taken to
    // be -1.
    EXPECT_EQ(s.cur_x, s.area_min_x(-1.0f));
    EXPECT_EQ(s.prev_x, s.cur_x);
    EXPECT_EQ(s.prev_z, -1.0f);
    EXPECT_GE(s.ic, 1);
    EXPECT_LE(s.ic, 640 * 480 + 1);
    EXPECT_GT(spread_life, 0);
}

TEST_F(SaverConstructionTest, ParameterRanges) {
    for (int32_t sd = 10; sd < 40; ++sd) {
        fresh_spread(sd);
        Saver s;
        SCOPED_TRACE(sd);
        EXPECT_TRUE(s.prdt >= 25 && s.prdt <= 32);
        EXPECT_TRUE(s.dt >= 0 && s.dt <= 37);
        EXPECT_TRUE(s.lt >= 0 && s.lt <= 8);
        EXPECT_NE(s.at, 3);
        // Checks a chain: 1 <= min_width <= mlw <= 30.
        EXPECT_TRUE(s.min_width >= 1 && s.mlw >= s.min_width && s.mlw <= 30);
        EXPECT_TRUE(s.bounce_value >= 1 && s.bounce_value <= s.bounce_max && s.bounce_max <= 30);
        EXPECT_TRUE(s.passes >= 1 && s.passes <= 5);
        EXPECT_TRUE(s.spray_skew >= 1 && s.spray_skew <= 5);
        EXPECT_TRUE(s.bz >= 1 && s.bz <= 16);
        EXPECT_TRUE(s.channel_mask >= 1 && s.channel_mask <= 7);
        EXPECT_TRUE(s.colour_period >= 1 && s.colour_period <= 65534);
        EXPECT_EQ(s.colour_countdown, s.colour_period);
        EXPECT_TRUE(s.warp_count >= 1 && s.warp_count <= 6);
        EXPECT_GE(s.decr, 1);
        EXPECT_EQ(s.backdrop_on, 1);
        EXPECT_EQ(s.drawing, 1);
        EXPECT_EQ(s.connect_restart, 1);
        // Compares two truth values, so it checks both directions: a tip exists for dt 24 to 32
        // and for no other dt.
        EXPECT_EQ(s.tip == nullptr, s.dt < 24 || s.dt > 32) << s.dt;
        const int16_t size = display.palette->size;
        // Stops the test on a wrong count, since the loop below indexes up to size.
        ASSERT_EQ(s.index_map.count, size);
        for (int16_t i = 0; i < size; ++i) EXPECT_TRUE(s.index_map[i] >= 0 && s.index_map[i] < size);
        for (const Array<int16_t>& map : s.level_maps)
            for (int16_t i = 0; i < 256; ++i) EXPECT_TRUE(map[i] >= 0 && map[i] <= 255);
        EXPECT_TRUE(s.index_lo >= 0 && s.index_hi >= s.index_lo && s.index_hi < size);
        // Holds only if the sine and cosine belong to the same angle.
        EXPECT_FLOAT_EQ(s.angle_sin * s.angle_sin + s.angle_cos * s.angle_cos, 1.0f);
    }
}

TEST_F(SaverConstructionTest, RemapsFollowTheWaveFunctions) {
    Saver s;
    const int16_t n = display.palette->size;
    int16_t distinct = 0;
    for (int16_t i = 0; i < n; ++i) {
        // Brings a wave value from -1..1 to 0..n: with n 256, 0.5 gives 192. The value 1 gives
        // 256, one past the end, which is why the expected index is clamped to n - 1.
        const int16_t v = int16_t((s.wave0.value(float(double(i) / n)) + 1) * n / 2);
        EXPECT_EQ(s.index_map[i], v < 0 ? 0 : v > n - 1 ? n - 1 : v);
        // Counts changes between neighbours, not different values; one change is enough to show
        // that the map varies.
        distinct += i > 0 && s.index_map[i] != s.index_map[i - 1];
    }
    EXPECT_GT(distinct, 0);  // the indices divide as reals: the map is not constant
    // The level maps use the same formula with a fixed 256 levels whatever the palette's size,
    // hence the factor 128.
    const int16_t v = int16_t((s.wave2.value(100.0f / 256) + 1) * 128);
    EXPECT_EQ(s.level_maps[2][100], v < 0 ? 0 : v > 255 ? 255 : v);
}

TEST_F(SaverConstructionTest, SpeedOne) {
    swin->speed = 1;
    for (int32_t sd = 1; sd < 6; ++sd) {
        fresh_spread(sd);
        Saver s;
        EXPECT_EQ(s.at, 0);
        EXPECT_EQ(s.mlw, 1);
        EXPECT_EQ(s.min_width, 1);
        EXPECT_EQ(s.repeats, 1);
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.dt, 0);
        EXPECT_EQ(s.anchor_on, 0);
        // The list is a ring, so the node after the last is the first, where the newest choice
        // stands.
        EXPECT_EQ(swin->dpv_history.last->next->value, 0);  // through the shape-kind chooser
    }
}

TEST_F(SaverConstructionTest, CleanStartModes) {
    for (int16_t mode : {2, 3}) {
        swin->start_mode = mode;
        fresh_spread(7);
        Saver s;
        EXPECT_EQ(s.dt, 23);
        // The same seed serves both modes, and of the values checked here only prdt tells them
        // apart.
        EXPECT_EQ(s.prdt, mode == 2 ? 26 : 30);
        EXPECT_EQ(s.lt, 8);
        EXPECT_EQ(s.bzdt, 0);
    }
    swin->start_mode = 1;
    for (int32_t sd = 1; sd < 8; ++sd) {
        fresh_spread(sd);
        Saver s;
        EXPECT_TRUE(s.dt == 1 || s.dt == 5 || s.dt == 9 || s.dt == 0) << s.dt;
        EXPECT_TRUE(s.lt == 3 || s.lt == 4) << s.lt;
        // Rules out a single cell; either count may still be 1.
        EXPECT_GT(s.daw * s.dah, 1);
        EXPECT_EQ(s.repeats % 2, 0);
    }
}

TEST_F(SaverConstructionTest, EndlessRedrawsAreBounded) {
    // Start mode 1 with cell counts that can only come out 1 x 1.
    swin->start_mode = 1;
    // These fixed fractions make every redraw come out 1 x 1 again, so the construction ends only
    // if it gives up and accepts that result.
    for (int16_t i : {11, 13}) swin->run_rands[i] = 0.05f;
    for (int16_t i : {12, 14}) swin->run_rands[i] = 0.01f;
    fresh_spread(3);
    Saver cells;
    EXPECT_EQ(cells.daw, 1);
    EXPECT_EQ(cells.dah, 1);
    // A palette of one entry has no rotation range with hi > lo.
    swin->start_mode = 0;
    swin->speed = 3;
    const int16_t size = display.palette->size;
    // The palette is shared with other tests, so its true size is kept above and put back after
    // the loop.
    display.palette->size = 1;
    for (int32_t sd = 0; sd < 300; ++sd) {
        seed(sd);
        Saver s;
        EXPECT_EQ(s.rotation_range.lo, 0);
        EXPECT_EQ(s.rotation_range.hi, 0);
    }
    display.palette->size = size;
}

TEST_F(SaverConstructionTest, NarrowViewsBecomeTheWholeSquare) {
    // One pane of 100 x 100 pixels: the view the design's construction draws is replaced
    // by the whole square when it would be less than 8 pixels wide or high in the pane.
    // The units keep that view (a later view choice changes only the bounds).
    clear_panes();
    // fresh_spread is not used here: with the life at zero the construction would build its own
    // panes in place of this one.
    add_pane(0, 0, 99, 99, 0);
    int32_t replaced = 0, kept = 0;
    for (int32_t sd = 0; sd < 300; ++sd) {
        seed(sd);
        // The construction's first run draw seeds the design. Skipping it here makes the
        // ZoomWindow below take the same draws as the design's view.
        app.rand.next();
        const ZoomWindow drawn;
        const auto pixels = [](float mid, float half) {
            // Each edge is cut to a whole pixel before the subtraction. With mid 0, half 0.0625
            // gives 53 - 47 = 6, too narrow; half 0.125 gives 56 - 44 = 12, which is kept.
            return std::abs(int(50.5 + 50 * (double(mid) + half)) - int(50.5 + 50 * (double(mid) - half)));
        };
        const bool narrow = pixels(drawn.mid_x, drawn.half_w) < 8 || pixels(drawn.mid_y, drawn.half_h) < 8;
        // Rewinds the run's generator, so that the construction repeats the draws just replayed.
        seed(sd);
        Saver s;
        const float span = narrow ? 2.0f : drawn.x_hi - drawn.x_lo;
        // World units per pixel on 100 pixels: the whole square, span 2, gives 0.02, and a view of
        // span 1 gives 0.04.
        EXPECT_FLOAT_EQ(s.x_unit, 4.0f / 100 / span) << sd;
        if (narrow) ++replaced;
        else if (span < 2) ++kept;
    }
    // Makes sure that the seeds reached both outcomes; otherwise the loop could pass with one of
    // them untested.
    EXPECT_GT(replaced, 10);
    EXPECT_GT(kept, 10);
}

TEST_F(SaverConstructionTest, TraceLinesWhileTracing) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dir[] = "/tmp/mirovant_trace_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const char* old_temp = std::getenv("TEMP");
    // Copied because setenv may invalidate the text getenv returned; afterwards old_temp serves
    // only to tell whether TEMP was set.
    const std::string kept = old_temp ? old_temp : "";
    setenv("TEMP", dir, 1);
    const AppHooks saved = app_hooks;
    app_hooks.saver_window = +[] { return true; };
    trace_on = 1;
    Saver s;
    trace_on = 0;
    app_hooks = saved;
    const std::string path = std::string(dir) + "/trace.txt";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Equality with the whole text also proves the order of the two lines and that nothing else
    // was traced.
    EXPECT_EQ(text.str(), "saver2 line 84 : rand.seed() = " + std::to_string(s.rand.seed()) +
                              "\r\nsaver2 line 803 : swin->no_msg() = 1\r\n");
    // rmdir removes only an empty directory, so the file goes first.
    std::remove(path.c_str());
    rmdir(dir);
    if (old_temp) setenv("TEMP", kept.c_str(), 1);
    else unsetenv("TEMP");
}

}  // namespace
}  // namespace core_test
