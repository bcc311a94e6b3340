// The text design on panes of its own making: text turned by the pane's mirror flags while
// the font is stretched, the stretch factor and its bounds, panes left out when the text
// cannot fit, the shadow copy, the draws per drawn pane, the pane walk that stops for a
// waiting message, what draws nothing, the declined spread types, at both depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

#include "app/settings.h"
#include "designs/design_fixture.h"
#include "designs/text/text_saver.h"
#include "winlayer/font_lists.h"

namespace {

using design_test::DesignTest;

struct Box {
    int16_t left = 32767, top = 32767, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int16_t width() const { return int16_t(right - left + 1); }
    int16_t height() const { return int16_t(bottom - top + 1); }
};

constexpr COLORREF black = RGB(0, 0, 0);

class TextSaverTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        // The run's first font choice reads "font stretch": it comes before the tests set it.
        const FontChoice first;
        kept_stretch = font_stretch;
        font_stretch = 1;
        swin->tessivox = 0;
        swin->speed = 3;
    }
    void TearDown() override {
        font_stretch = kept_stretch;
        delete_setting("text");
        DesignTest::TearDown();
        // The lists' nodes must not outlive the test environment's block list.
        clear_font_lists();
    }

    // A design that shows the user's message, in an upright font, over the whole world
    // square, with no shadow.
    void prepare(TextSaver& s, const char* message) {
        write_setting("text", message);
        s.cr[0] = 0.2f;
        s.font.log_font.lfCharSet = ANSI_CHARSET;
        s.font.log_font.lfEscapement = 0;
        s.view.reset();
        s.shadow = 0;
        s.colour = Colour(RGB(255, 255, 255));
        quiet(s);
        clear_panes();
    }
    static Pane* add(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t fx, int16_t fy, int16_t layout) {
        Pane* p = new_pane(x0, y0, x1, y1, fx, fy, layout);
        append_pane(p);
        return p;
    }
    // Every draw leaves no GDI object behind.
    void draw(TextSaver& s, void (TextSaver::*operation)() = &TextSaver::draw) {
        paint_rect(0, 0, width, height, black);
        const COLORREF brush = RGB(9, 9, 9);
        in_paint(s, RGB(1, 2, 3), &brush, [&] {
            const int32_t objects = gdi_testing::live_objects();
            (s.*operation)();
            EXPECT_EQ(gdi_testing::live_objects(), objects);
        });
    }
    // The box of the pixels in the rectangle (inclusive) that are not black.
    Box drawn(int16_t x0 = 0, int16_t y0 = 0, int16_t x1 = -1, int16_t y1 = -1) const {
        if (x1 < 0) x1 = int16_t(width - 1);
        if (y1 < 0) y1 = int16_t(height - 1);
        Box b;
        for (int16_t y = y0; y <= y1; ++y)
            for (int16_t x = x0; x <= x1; ++x)
                if (pixel(x, y) != black) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    bool shows(COLORREF c) const {
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x)
                if (pixel(x, y) == c) return true;
        return false;
    }
    // How many draws the generator has made since it was at the mark (up to 1000).
    static int draws_since(const Random& mark, Random now) {
        const int32_t next = now.next();
        Random r = mark;
        for (int n = 0; n < 1000; ++n)
            if (r.next() == next) return n;
        return -1;
    }

    int16_t kept_stretch = 0;
};

class TextSaverOnPalette : public TextSaverTest {
protected:
    TextSaverOnPalette() { depth = 8; }
};

TEST_F(TextSaverTest, MirroredPanesTurnTheStretchedText) {
    const struct {
        int16_t fx, fy, escapement;
        bool upright;            // the text runs across
        bool at_left, at_top;    // the corner it starts from
    } cases[] = {
        {0, 0, 0, true, true, true},
        {1, 0, 900, false, true, false},
        {0, 1, 2700, false, false, true},
        {1, 1, 1800, true, false, false},
    };
    for (const auto& c : cases) {
        TextSaver s;
        prepare(s, "MMMM");
        add(0, 0, int16_t(width - 1), int16_t(height - 1), c.fx, c.fy, s.layout);
        draw(s);
        EXPECT_EQ(s.font.log_font.lfEscapement, c.escapement);
        const Box b = drawn();
        ASSERT_FALSE(b.empty()) << c.escapement;
        EXPECT_EQ(b.width() > b.height(), c.upright) << c.escapement;
        EXPECT_EQ(c.at_left ? b.left < width / 2 : b.right > width / 2, true) << c.escapement;
        EXPECT_EQ(c.at_top ? b.top < height / 2 : b.bottom > height / 2, true) << c.escapement;
        EXPECT_EQ(s.ic, 0);
    }
}

TEST_F(TextSaverTest, WithoutStretchEveryPaneShowsTheTextUnturnedAtOneAnchor) {
    font_stretch = 0;
    TextSaver s;
    prepare(s, "Wq");
    add(0, 0, 79, 119, 0, 0, s.layout);
    add(80, 0, 159, 119, 1, 1, s.layout);
    const int16_t size = s.font.log_font.lfHeight;
    draw(s);
    EXPECT_EQ(s.font.log_font.lfEscapement, 0);
    EXPECT_EQ(s.font.log_font.lfHeight, size);
    const Box left = drawn(0, 0, 79, 119), right = drawn(80, 0, 159, 119);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    // The same anchor in both panes (the italic flag, drawn per pane, may slant one).
    EXPECT_NEAR(right.left - 80, left.left, 4);
    EXPECT_NEAR(right.top, left.top, 2);
    EXPECT_LT(left.top, 20);
    EXPECT_LT(left.left, 20);
}

TEST_F(TextSaverTest, TheStretchFactor) {
    const struct {
        int16_t w, h;
        bool safe;
        int16_t height, width;  // the LOGFONT afterwards; 77: unchanged
        bool drawn;
    } cases[] = {
        {150, 120, false, 96, 60, true},   // scale 7.5: factor 6
        {70, 120, false, 48, 30, true},    // 3.5: 3
        {16, 120, false, 0, 0, true},      // 0.8: factor 0, the default size
        {150, 12, false, 0, 0, true},      // 0.75 across
        {10, 120, false, 77, 77, false},   // 0.5: no text in the pane
        {150, 120, true, 77, 77, true},    // safe mode keeps the size
    };
    for (const auto& c : cases) {
        swin->safe_mode = c.safe;
        TextSaver s;
        prepare(s, "ab");
        s.font.base_width = 10;
        s.font.base_height = 16;
        s.font.log_font.lfHeight = s.font.log_font.lfWidth = 77;
        add(0, 0, int16_t(c.w - 1), int16_t(c.h - 1), 0, 0, s.layout);
        draw(s);
        EXPECT_EQ(s.font.log_font.lfHeight, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(s.font.log_font.lfWidth, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(!drawn().empty(), c.drawn) << c.w << "x" << c.h;
    }
    swin->safe_mode = 0;
}

TEST_F(TextSaverTest, ALongMessageLeavesOutThePanesItCannotFit) {
    TextSaver s;
    prepare(s, "twenty characters!!!");
    add(0, 0, 149, 119, 0, 0, s.layout);
    add(152, 0, 159, 7, 0, 0, s.layout);
    s.font.base_width = 7;
    s.font.base_height = 16;
    draw(s);
    EXPECT_FALSE(drawn(0, 0, 149, 119).empty());
    EXPECT_TRUE(drawn(150, 0, 159, 119).empty());
}

TEST_F(TextSaverTest, TheShadowCopyInTheSecondColour) {
    TextSaver s;
    prepare(s, "HH");
    s.shadow = 1;
    s.colour = Colour(RGB(255, 0, 0));
    s.shadow_colour = Colour(RGB(0, 0, 255));
    add(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, s.layout);
    draw(s);
    EXPECT_TRUE(shows(RGB(255, 0, 0)));
    EXPECT_TRUE(shows(RGB(0, 0, 255)));
}

TEST_F(TextSaverTest, OneItalicDrawPerDrawnPaneAndTheLetterEffectOnlyWhereItMay) {
    font_stretch = 0;  // every pane of the layout is drawn
    const struct {
        float band;
        bool tessivox, symbol;
        int draws;  // -1: more than the panes' three
    } cases[] = {
        {0.65f, false, false, 3},  // the version line draws nothing itself
        {0.65f, true, false, 3},   // and is never scrambled
        {0.005f, false, false, 3},
        {0.005f, true, false, -1},
    };
    for (const auto& c : cases) {
        swin->tessivox = c.tessivox;
        TextSaver s;
        prepare(s, "x");
        s.cr[0] = c.band;
        add(0, 0, 79, 59, 0, 0, s.layout);
        add(80, 0, 159, 59, 1, 0, s.layout);
        add(0, 60, 79, 119, 0, 1, int16_t(s.layout + 1));
        add(80, 60, 159, 119, 1, 1, s.layout);
        const Random mark = s.rand;
        draw(s);
        const int n = draws_since(mark, s.rand);
        if (c.draws >= 0) {
            EXPECT_EQ(n, c.draws) << c.band << " " << c.tessivox;
        } else {
            EXPECT_GT(n, 3) << c.band;
        }
        EXPECT_TRUE(drawn(0, 60, 79, 119).empty());
    }
}

TEST_F(TextSaverTest, ASymbolFontTakesNoItalicDrawAndShowsNothingAtSpeedOne) {
    for (int16_t speed : {3, 1}) {
        swin->speed = speed;
        TextSaver s;
        prepare(s, "x");
        s.font.log_font.lfCharSet = SYMBOL_CHARSET;
        s.font.log_font.lfItalic = 0;
        // A capital letter, which every font shows.
        s.rand = Random(seed_where([](Random& r) {
            const int code = int(r.uniform() * 222) + 33;
            return code >= 'A' && code <= 'Z';
        }));
        add(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, s.layout);
        const Random mark = s.rand;
        draw(s);
        EXPECT_EQ(s.font.log_font.lfItalic, 0);
        EXPECT_EQ(draws_since(mark, s.rand), 1) << "the random character only";
        EXPECT_EQ(drawn().empty(), speed == 1);
        EXPECT_EQ(s.ic, 0);
    }
}

TEST_F(TextSaverTest, AWaitingMessageStopsThePaneWalkAfterTheCurrentPane) {
    font_stretch = 0;
    TextSaver s;
    prepare(s, "Wq");
    Pane* first = add(0, 0, 79, 119, 0, 0, s.layout);
    add(80, 0, 159, 119, 0, 0, s.layout);
    PostMessage(swin->hwnd, WM_USER, 0, 0);
    draw(s);
    EXPECT_FALSE(drawn(0, 0, 79, 119).empty());
    EXPECT_TRUE(drawn(80, 0, 159, 119).empty());
    EXPECT_EQ(s.pane, first);
    EXPECT_EQ(s.ic, 0);
    user_testing::drain();
}

TEST_F(TextSaverTest, NothingForAFontWithoutHeight) {
    TextSaver s;
    prepare(s, "Wq");
    s.font.text_metric.tmHeight = 0;
    add(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, s.layout);
    draw(s);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(s.ic, 0);
}

TEST_F(TextSaverTest, TheDeclinedSpreadTypes) {
    using Operation = void (TextSaver::*)();
    for (Operation operation :
         std::initializer_list<Operation>{&TextSaver::draw_spread5, &TextSaver::draw_spread8, &TextSaver::draw_spread9,
                                          &TextSaver::draw_spread10, &TextSaver::draw_spread12,
                                          &TextSaver::draw_spread11}) {
        TextSaver s;
        prepare(s, "Wq");
        add(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, s.layout);
        draw(s, operation);
        EXPECT_TRUE(drawn().empty());
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(s.colour_countdown, 0);
        EXPECT_EQ(spread_life, 0);
    }
    TextSaver s;
    prepare(s, "Wq");
    add(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, s.layout);
    draw(s, &TextSaver::draw_spread4);
    EXPECT_FALSE(drawn().empty());
}

TEST_F(TextSaverTest, ConstructionAndSlots) {
    swin->run_rands[32] = 1;
    for (int k = 0; k < 5; ++k) {
        TextSaver s;
        EXPECT_EQ(s.shadow, 1);
        EXPECT_EQ(s.drawing, 0) << "a text picture never shrinks the panes";
        EXPECT_EQ(s.number(), 5);
        EXPECT_EQ(s.works_on_erased(), 0);
        EXPECT_EQ(s.works_on_cleared(), 0);
        EXPECT_EQ(s.duration(), 1);
        std::ostringstream out;
        s.print(out);
        EXPECT_EQ(out.str().rfind(s.font.log_font.lfFaceName, 0), 0u) << out.str();
        EXPECT_NE(out.str().find(" s 5 "), std::string::npos);
    }
    // At speed 1 the text goes into a random view window.
    swin->speed = 1;
    int whole = 0;
    for (int k = 0; k < 10; ++k) {
        TextSaver s;
        whole += s.view.x_lo == -1 && s.view.x_hi == 1 && s.view.y_lo == -1 && s.view.y_hi == 1;
    }
    EXPECT_EQ(whole, 0);
}

TEST_F(TextSaverOnPalette, DrawsOnAPaletteScreen) {
    TextSaver s;
    prepare(s, "Palette");
    s.colour = Colour(PALETTERGB(255, 255, 0));
    add(0, 0, 79, 119, 0, 0, s.layout);
    add(80, 0, 159, 119, 1, 0, s.layout);
    draw(s);
    EXPECT_FALSE(drawn(0, 0, 79, 119).empty());
    EXPECT_FALSE(drawn(80, 0, 159, 119).empty());
}

}  // namespace
