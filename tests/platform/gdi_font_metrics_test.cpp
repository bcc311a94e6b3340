// Font metrics: TEXTMETRIC against the face's own design metrics, the two meanings of
// lfHeight, width stretch, bold and italic styles, extents, the stock and system fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font/system_font.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi_text.h"

namespace {

// A font selected into a DC for the test's scope.
struct Selected {
    // The members are initialised in the order they are declared, so the font exists before the
    // body selects it and old receives the font it displaces.
    Selected(HDC dc, const LOGFONT& lf) : dc(dc), font(CreateFontIndirect(&lf)) { old = SelectObject(dc, font); }
    // Selecting the old font back has to come first, because a selected font is not deleted.
    // Objects in one scope are destroyed in reverse order, so nested selections unwind correctly.
    ~Selected() {
        SelectObject(dc, old);
        DeleteObject(font);
    }
    // A failing call is recorded as a test failure and yields zeroed metrics, so the caller goes
    // on with defined values.
    TEXTMETRIC metrics() const {
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(dc, &tm));
        return tm;
    }
    HDC dc;
    HFONT font;
    HGDIOBJ old;
};

// The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name is
// always terminated. The zeroed rest also lets a LOGFONT be compared byte by byte.
LOGFONT font(const char* face, int16_t height, int16_t width = 0, int16_t weight = FW_NORMAL, BYTE italic = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// The low word of the result is the width; the high word, the height, is dropped.
int16_t extent(HDC dc, const char* text) { return int16_t(LOWORD(GetTextExtent(dc, text, int16_t(std::strlen(text))))); }

class GdiFontMetrics : public ::testing::Test {
protected:
    gdi_testing::ScreenDc dc{64, 64, 8};
};

// Liberation Sans keeps Arial's vertical metrics: 2048 units an em, 1854 above the baseline
// and 434 below it in Windows' cell.
TEST_F(GdiFontMetrics, CellFollowsTheFaceForBothMeaningsOfHeight) {
    struct Case {
        int16_t height;
        int16_t tm_height, ascent, descent, internal_leading;
    };
    // Ascent and descent are rounded separately and the cell is their sum. For -32: 1854 * 32 /
    // 2048 = 28.97 gives 29, 434 * 32 / 2048 = 6.78 gives 7, cell 36, leading 36 - 32 = 4. A
    // positive height is turned into an em first: 16 * 2048 / 2288 = 14.3, so an em of 14, with 13
    // + 3 = 16 and leading 2.
    for (const Case& c : {
             Case{-32, 36, 29, 7, 4},   // character height 32: cell 32 * 2288 / 2048
             Case{36, 36, 29, 7, 4},    // cell height 36
             Case{16, 16, 13, 3, 2},    // the enumeration size
             Case{-100, 112, 91, 21, 12},
         }) {
        Selected s(dc, font("Liberation Sans", c.height));
        const TEXTMETRIC tm = s.metrics();
        EXPECT_EQ(tm.tmHeight, c.tm_height) << c.height;
        EXPECT_EQ(tm.tmAscent, c.ascent) << c.height;
        EXPECT_EQ(tm.tmDescent, c.descent) << c.height;
        EXPECT_EQ(tm.tmInternalLeading, c.internal_leading) << c.height;
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
        EXPECT_EQ(tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
        EXPECT_EQ(int(tm.tmOverhang), 0);  // packed: read by value
    }
}

TEST_F(GdiFontMetrics, AdvancesFollowTheDesignWidthsAndSumToTheExtent) {
    Selected s(dc, font("Arial", -32));  // Liberation Sans: 'H' 1479, 'i' 455, ' ' 569 units
    int16_t widths[256];
    // Both ends of the range are included, so 0 to 255 fills all 256 entries.
    ASSERT_TRUE(GetCharWidth(dc, 0, 255, widths));
    // The unsigned parameter keeps characters above 127 from becoming negative indices.
    auto w = [&](unsigned char c) { return widths[c]; };
    // 1479 * 32 / 2048 is 23.1 pixels, while advances are whole pixels; the tolerance of one
    // allows for rounding either way.
    EXPECT_NEAR(w('H'), 1479 * 32 / 2048.0, 1.0);
    EXPECT_NEAR(w('i'), 455 * 32 / 2048.0, 1.0);
    EXPECT_NEAR(w(' '), 569 * 32 / 2048.0, 1.0);
    const DWORD e = GetTextExtent(dc, "Hi H", 4);
    // The extent is the exact sum of the single advances, with 'H' counted twice, so nothing is
    // added or taken away between letters.
    EXPECT_EQ(LOWORD(e), w('H') * 2 + w('i') + w(' '));
    EXPECT_EQ(HIWORD(e), s.metrics().tmHeight);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint(dc, "Hi H", 4, &size));
    EXPECT_EQ(size.cx, LOWORD(e));
    EXPECT_EQ(size.cy, HIWORD(e));
    // Empty text has no width but still reports the height of the cell.
    EXPECT_EQ(GetTextExtent(dc, "", 0), DWORD(MAKELONG(0, s.metrics().tmHeight)));
    // Character 256 does not fit in a byte, so the call is refused.
    EXPECT_FALSE(GetCharWidth(dc, 10, 256, widths));
}

TEST_F(GdiFontMetrics, WidthStretchesTheTextAndKeepsTheHeight) {
    const char* text = "Mirovant ScreenSaver";
    int16_t natural_width, natural_extent, natural_height;
    {
        // Width 0 leaves the face at its natural width. The block ends the selection before the
        // stretched fonts are tried.
        Selected s(dc, font("Times New Roman", 40));
        natural_width = s.metrics().tmAveCharWidth;
        natural_height = s.metrics().tmHeight;
        natural_extent = extent(dc, text);
    }
    for (int16_t factor : {2, 3}) {
        Selected s(dc, font("Times New Roman", 40, int16_t(natural_width * factor)));
        EXPECT_EQ(s.metrics().tmAveCharWidth, natural_width * factor);
        EXPECT_EQ(s.metrics().tmHeight, natural_height);
        // tmAveCharWidth is a whole number, so the stretch worked out from it can miss the factor
        // slightly; 8 per cent leaves room for that.
        EXPECT_NEAR(extent(dc, text), natural_extent * factor, natural_extent * factor * 0.08);
    }
    Selected narrow(dc, font("Times New Roman", 40, int16_t(natural_width / 2)));
    // The integer division rounds the requested width down, so the text comes out near half its
    // extent, and 0.6 is an upper limit with some slack.
    EXPECT_LT(extent(dc, text), natural_extent * 0.6);
    Selected own(dc, font("Times New Roman", 40, natural_width));  // the face's own width changes nothing
    EXPECT_EQ(extent(dc, text), natural_extent);
}

// LPARAM holds 32 bits, not a pointer: the callback collects into a file-level list.
std::vector<LOGFONT> enumerated;

std::vector<LOGFONT> enumerate(const char* face) {
    // The list was moved from by the previous call, and clearing it gives it a known state again.
    enumerated.clear();
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    EnumFonts(
        ic, face,
        [](const LOGFONT* lf, const TEXTMETRIC*, int16_t, LPARAM) -> int16_t {
            enumerated.push_back(*lf);
            return 1;
        },
        0);
    DeleteDC(ic);
    // The caller owns the returned list, so a nested call, as in family_without, does not disturb
    // the loop outside it.
    return std::move(enumerated);
}

// The first installed text family none of whose fonts is bold (or italic); "" if none.
std::string family_without(bool bold) {
    for (const LOGFONT& family : enumerate(nullptr)) {
        // The tests draw and measure Latin letters, so symbol families are passed over.
        if (family.lfCharSet == SYMBOL_CHARSET) continue;
        bool has = false;
        // All styles of the family are looked at. Anything from FW_SEMIBOLD up counts as bold, so
        // a family with only a semibold font is not taken for one without bold.
        for (const LOGFONT& style : enumerate(family.lfFaceName))
            has = has || (bold ? style.lfWeight >= FW_SEMIBOLD : style.lfItalic != 0);
        if (!has) return family.lfFaceName;
    }
    return "";
}

TEST_F(GdiFontMetrics, BoldAndItalicUseTheFacesStyles) {
    Selected s(dc, font("Liberation Serif", -20, 0, FW_BOLD, 1));  // the face's Bold Italic
    const TEXTMETRIC tm = s.metrics();
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmItalic, 1);
    char face[LF_FACESIZE];
    GetTextFace(dc, LF_FACESIZE, face);
    EXPECT_STREQ(face, "Liberation Serif");
}

TEST_F(GdiFontMetrics, BoldIsSimulatedWhereTheFamilyHasNone) {
    const std::string face = family_without(true);
    if (face.empty()) GTEST_SKIP() << "every installed family has a bold font";
    int16_t plain;
    {
        Selected s(dc, font(face.c_str(), -20));
        // Confirms what family_without promised: the plain font is not already a bold one.
        EXPECT_LT(s.metrics().tmWeight, FW_SEMIBOLD);
        plain = extent(dc, "Bold");
    }
    Selected bold(dc, font(face.c_str(), -20, 0, FW_BOLD));
    EXPECT_EQ(bold.metrics().tmWeight, FW_BOLD);
    // Four letters, each advancing one pixel more, make the difference of 4.
    EXPECT_EQ(extent(dc, "Bold"), plain + 4);  // outlines and advances a pixel wider
}

// The mean x of the set pixels of rows [top, bottom) of the screen.
double mean_x(int32_t top, int32_t bottom) {
    double sum = 0, n = 0;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (gdi_testing::raw_pixel(x, y) != 0) sum += x, ++n;
    // -1 marks rows without ink. A real mean cannot be negative, so callers can test for it.
    return n ? sum / n : -1;
}

// How far right the top of a drawn stem lies of its foot, per row between them.
double slant_of_drawing() {
    int32_t top = -1, bottom = -1;
    // The first inked row sets both top and bottom; every later one moves only bottom.
    for (int32_t y = 0; y < 64; ++y)
        if (mean_x(y, y + 1) >= 0) (top < 0 ? top : bottom) = y, bottom = y;
    // Five rows are averaged at each end to even out pixel rounding. With top 20 and bottom 50 the
    // bands are rows 20 to 24 and 46 to 50, which lie 26 rows apart. A positive result leans to
    // the right.
    return (mean_x(top, top + 5) - mean_x(bottom - 4, bottom + 1)) / (bottom - 4 - top);
}

TEST_F(GdiFontMetrics, ItalicIsSlantedWhereTheFamilyHasNone) {
    const std::string face = family_without(false);
    if (face.empty()) GTEST_SKIP() << "every installed family has an italic font";
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    double slant[2];
    for (BYTE italic : {0, 1}) {
        // A new screen for each pass, since slant_of_drawing looks at every inked row and would
        // mix both letters.
        gdi_testing::make_screen(64, 64, 8);
        Selected s(dc, font(face.c_str(), -40, 0, FW_NORMAL, italic));
        EXPECT_EQ(s.metrics().tmItalic, italic);
        TextOut(dc, 10, 54, "l", 1);
        slant[italic] = slant_of_drawing();
    }
    // Taking the difference removes any lean the upright letter shows by its own shape.
    EXPECT_NEAR(slant[1] - slant[0], 0.21, 0.04) << face;  // a fifth of a pixel more each row
}

TEST_F(GdiFontMetrics, DefaultSizeAndTheFontObject) {
    LOGFONT zero{};
    {
        Selected s(dc, zero);  // nothing asked: the default face at a 16-pixel cell
        EXPECT_EQ(s.metrics().tmHeight, 16);
        char face[LF_FACESIZE] = {};
        EXPECT_GT(GetTextFace(dc, LF_FACESIZE, face), 0);
    }
    const LOGFONT asked = font("Courier New", -13, 0, FW_BOLD);
    HFONT f = CreateFontIndirect(&asked);
    LOGFONT back{};
    // GetObject returns the number of bytes it copied, so a short buffer of 4 gives 4 below and a
    // deleted font gives 0.
    EXPECT_EQ(GetObject(f, sizeof back, &back), int16_t(sizeof back));
    EXPECT_EQ(std::memcmp(&back, &asked, sizeof back), 0);
    EXPECT_EQ(GetObject(f, 4, &back), 4);
    EXPECT_TRUE(DeleteObject(f));
    EXPECT_EQ(GetObject(f, sizeof back, &back), 0);
    EXPECT_EQ(CreateFontIndirect(nullptr), 0);
}

TEST_F(GdiFontMetrics, FontsSelectDeleteAndAreCounted) {
    // Only differences from this count are checked, so fonts that already exist do not matter.
    const int32_t live = gdi_testing::live_objects(gdi::ObjectKind::Font);
    HFONT a = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HFONT b = CreateFont(-14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Font), live + 2);
    const HGDIOBJ system = SelectObject(dc, a);
    EXPECT_EQ(system, GetStockObject(SYSTEM_FONT));
    // Selecting b hands back a and frees it, so a can be deleted below while b is refused.
    EXPECT_EQ(SelectObject(dc, b), a);
    EXPECT_FALSE(DeleteObject(b));  // selected
    EXPECT_TRUE(DeleteObject(a));
    // b is returned intact: the refused deletion left the font alive and selected.
    EXPECT_EQ(SelectObject(dc, system), b);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_FALSE(DeleteObject(GetStockObject(SYSTEM_FONT)));
    EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Font), live);
}

TEST_F(GdiFontMetrics, StockFontsAndDialogBaseUnits) {
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));  // a new DC holds the system font
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    const gdi::DialogBaseUnits units = gdi::dialog_base_units();
    EXPECT_EQ(units.y, 16);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // This is the mean width of the 52 letters, rounded to nearest in whole numbers. An extent of
    // 390 gives 390 / 26 = 15, then (15 + 1) / 2 = 8, where the exact mean is 7.5.
    EXPECT_EQ(units.x, (extent(dc, letters) / 26 + 1) / 2);
    // The formula above would agree with a wrong font too, so the result is also held within a
    // plausible range.
    EXPECT_GE(units.x, 6);
    EXPECT_LE(units.x, 10);

    for (int16_t stock : {OEM_FIXED_FONT, ANSI_FIXED_FONT, SYSTEM_FIXED_FONT}) {
        const HGDIOBJ old = SelectObject(dc, GetStockObject(stock));
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        EXPECT_EQ(tm.tmAveCharWidth, 8) << stock;
        EXPECT_EQ(extent(dc, "iiii"), extent(dc, "MMMM")) << stock;  // fixed pitch
        // Puts the previous font back before the next round. Stock fonts are not deleted.
        SelectObject(dc, old);
    }
    const HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    EXPECT_LT(extent(dc, "iiii"), extent(dc, "MMMM"));
    SelectObject(dc, old);
}

TEST_F(GdiFontMetrics, InformationContextsMeasureAndBadHandlesFail) {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(ic, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_NE(GetTextExtent(ic, "x", 1), 0u);
    EXPECT_TRUE(DeleteDC(ic));
    EXPECT_FALSE(GetTextMetrics(ic, &tm));
    // Even empty text has a height, so an extent of 0 can only mean failure.
    EXPECT_EQ(GetTextExtent(ic, "x", 1), 0u);
    char face[8];
    EXPECT_EQ(GetTextFace(ic, 8, face), 0);
    EXPECT_FALSE(GetTextMetrics(dc, nullptr));
}

}  // namespace
