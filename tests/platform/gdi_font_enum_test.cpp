// Font enumeration through an information context of the display: every installed family,
// each face's fonts, the Windows faces that installed families stand in for, and the
// replacement of a face that is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi_text.h"

namespace {

// Both structures are copied by value, so the results stay usable after EnumFonts returns,
// whatever becomes of the pointers the callback was handed.
struct Found {
    LOGFONT lf;
    TEXTMETRIC tm;
    int16_t type;
};

// LPARAM holds 32 bits, not a pointer: the callback collects into a file-level list, and
// answers 0 (stop) once stop_after fonts have come.
std::vector<Found> found;
// SIZE_MAX is a count no enumeration reaches, so by default the callback does not stop early. The
// value outlives a test, which is why SetUp puts it back.
size_t stop_after = SIZE_MAX;

// The font is stored before the count is checked: with stop_after at 2 the second font is still
// recorded and then answered with 0. Otherwise the answer is the caller's own LPARAM cut to 16
// bits, so a test picks a nonzero value to keep going and can recognise it in the result of
// EnumFonts.
int16_t collect(const LOGFONT* lf, const TEXTMETRIC* tm, int16_t type, LPARAM data) {
    found.push_back(Found{*lf, *tm, type});
    return found.size() >= stop_after ? 0 : int16_t(data);
}

class GdiFontEnum : public ::testing::Test {
protected:
    void SetUp() override {
        found.clear();
        stop_after = SIZE_MAX;
    }
    // Runs after a failed or skipped test body too, so the context is released in those cases as
    // well.
    void TearDown() override { EXPECT_TRUE(DeleteDC(ic)); }

    // The result is a copy, so a list already returned survives the next call, which clears the
    // shared one. stop_after is left as it is and still applies here.
    std::vector<Found> enumerate(const char* face) {
        found.clear();
        EnumFonts(ic, face, collect, 1);
        return found;
    }
    // Runs a whole enumeration of its own and so overwrites the shared list; look at found before
    // calling this.
    std::vector<std::string> families() {
        std::vector<std::string> names;
        for (const Found& f : enumerate(nullptr)) names.push_back(f.lf.lfFaceName);
        return names;
    }

    // Each test gets a new fixture object and with it a new context, created before SetUp runs.
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
};

TEST_F(GdiFontEnum, WithoutAFaceOneFontOfEveryInstalledFamilyInOrder) {
    const std::vector<Found> all = enumerate(nullptr);
    std::vector<std::string> names;
    for (const Found& f : all) {
        names.push_back(f.lf.lfFaceName);
        EXPECT_EQ(f.type, TRUETYPE_FONTTYPE) << names.back();
        // The LOGFONT carries the cell height as a positive lfHeight. Given back to
        // CreateFontIndirect it therefore asks for the same cell again, which a later test relies
        // on.
        EXPECT_EQ(f.lf.lfHeight, f.tm.tmHeight) << names.back();
        EXPECT_GT(f.lf.lfHeight, 0) << names.back();
        EXPECT_EQ(f.lf.lfWidth, f.tm.tmAveCharWidth) << names.back();
        EXPECT_GT(f.lf.lfWidth, 0) << names.back();
        EXPECT_EQ(f.lf.lfWeight, f.tm.tmWeight) << names.back();
        EXPECT_EQ(f.lf.lfCharSet, f.tm.tmCharSet) << names.back();
        EXPECT_EQ(f.lf.lfEscapement, 0);
    }
    // These six families have to be installed on the machine that runs the tests; further ones do
    // no harm.
    for (const char* installed : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Mono",
                                  "Liberation Sans", "Liberation Serif"})
        EXPECT_NE(std::find(names.begin(), names.end(), installed), names.end()) << installed;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Times New Roman"), names.end());  // a stand-in, not a family
    // Case is ignored in the order. Equal neighbours also count as sorted, so repeated names need
    // the separate check that follows.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(families(), names);  // the same every time

    // names and all were filled in the same loop, so a position found in one is the index in the
    // other.
    const Found& sans = all[size_t(std::find(names.begin(), names.end(), "Liberation Sans") - names.begin())];
    EXPECT_EQ(sans.lf.lfWeight, FW_NORMAL);  // a family shows its regular font
    EXPECT_EQ(sans.lf.lfItalic, 0);
    EXPECT_EQ(sans.lf.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(sans.lf.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    // TMPF_FIXED_PITCH is set for a variable-pitch font, the reverse of what its name says. That
    // is why it stands here beside VARIABLE_PITCH in the LOGFONT.
    EXPECT_EQ(sans.tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
    const Found& mono = all[size_t(std::find(names.begin(), names.end(), "Liberation Mono") - names.begin())];
    EXPECT_EQ(mono.lf.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
}

TEST_F(GdiFontEnum, AFaceGivesEachOfItsFontsAndWindowsFacesTheirStandIns) {
    struct Case {
        const char* asked;
        const char* answered;
    };
    // A family asked for in other letter case answers with its installed spelling, while a Windows
    // face answers with its own name and not that of the family behind it.
    for (const Case& c : {Case{"Liberation Sans", "Liberation Sans"}, Case{"liberation SANS", "Liberation Sans"},
                          Case{"Arial", "Arial"}, Case{"Times New Roman", "Times New Roman"},
                          Case{"Courier New", "Courier New"}}) {
        const std::vector<Found> fonts = enumerate(c.asked);
        // Fatal, because the loop below reads exactly four entries.
        ASSERT_EQ(fonts.size(), 4u) << c.asked;
        // The order is checked as well as the set: regular, bold, italic, bold italic. The entry
        // at index 3, for instance, must have weight FW_BOLD and italic 1.
        const std::pair<int16_t, BYTE> styles[] = {{FW_NORMAL, 0}, {FW_BOLD, 0}, {FW_NORMAL, 1}, {FW_BOLD, 1}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_STREQ(fonts[i].lf.lfFaceName, c.answered);
            EXPECT_EQ(fonts[i].lf.lfWeight, styles[i].first) << c.asked << i;
            EXPECT_EQ(fonts[i].lf.lfItalic, styles[i].second) << c.asked << i;
            EXPECT_EQ(fonts[i].tm.tmItalic, styles[i].second) << c.asked << i;
            EXPECT_EQ(fonts[i].type, TRUETYPE_FONTTYPE);
        }
    }
    // A stand-in has its family's metrics.
    const std::vector<Found> times = enumerate("Times New Roman"), serif = enumerate("Liberation Serif");
    // Index 1 is the bold font in both lists. TEXTMETRIC holds no face name, so the bytes can be
    // equal although the two LOGFONTs differ in theirs.
    EXPECT_EQ(std::memcmp(&times[1].tm, &serif[1].tm, sizeof(TEXTMETRIC)), 0);
}

TEST_F(GdiFontEnum, AnEnumeratedLogfontMakesTheFontItDescribes) {
    gdi_testing::ScreenDc dc(32, 32, 8);
    for (const char* face : {"Liberation Serif", "DejaVu Sans Mono", "Courier New"}) {
        for (const Found& f : enumerate(face)) {
            // The enumerated LOGFONT goes in unchanged, so height, width, weight, italic and name
            // together must lead back to the very same metrics.
            HFONT font = CreateFontIndirect(&f.lf);
            const HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRIC tm{};
            ASSERT_TRUE(GetTextMetrics(dc, &tm));
            EXPECT_EQ(std::memcmp(&tm, &f.tm, sizeof tm), 0) << face << f.lf.lfWeight << int(f.lf.lfItalic);
            char name[LF_FACESIZE];
            // The returned length leaves out the terminating null.
            EXPECT_EQ(GetTextFace(dc, LF_FACESIZE, name), int16_t(std::strlen(f.lf.lfFaceName)));
            EXPECT_STREQ(name, f.lf.lfFaceName);
            // The old font goes back first, since a font still selected into a DC cannot be
            // deleted.
            SelectObject(dc, old);
            DeleteObject(font);
        }
    }
}

TEST_F(GdiFontEnum, AMissingFaceEnumeratesNothingAndIsReplacedWhenCreated) {
    // With no font to report the callback is not called and the result is 0, the same as after a
    // stop. The empty list tells the two apart.
    EXPECT_EQ(EnumFonts(ic, "No Such Face", collect, 1), 0);
    EXPECT_TRUE(found.empty());

    gdi_testing::ScreenDc dc(120, 40, 8);
    HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN, "No Such Face");
    const HGDIOBJ old = SelectObject(dc, font);
    char name[LF_FACESIZE] = {};
    GetTextFace(dc, LF_FACESIZE, name);
    const std::vector<std::string> names = families();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;  // an installed family
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_GT(tm.tmHeight, 20);
    // A negative height asks for the character height without internal leading: -20 gives 20 once
    // the leading is taken off, and the whole cell comes out taller.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOut(dc, 2, 2, "Replaced", 8);
    // Which family steps in depends on the machine, so only the presence of ink is checked and not
    // its shape.
    EXPECT_NE(gdi_testing::picture(0, 0, 120, 40, 0).find('#'), std::string::npos);
    SelectObject(dc, old);
    DeleteObject(font);
}

TEST_F(GdiFontEnum, SymbolFacesComeAsSymbolCharset) {
    bool symbol = false;
    for (const Found& f : enumerate(nullptr)) symbol = symbol || f.lf.lfCharSet == SYMBOL_CHARSET;
    for (const char* text : {"Liberation Sans", "DejaVu Serif"}) EXPECT_EQ(enumerate(text)[0].lf.lfCharSet, ANSI_CHARSET);
    // The checks on text faces above run on every machine; the rest needs a symbol family to fall
    // back on.
    if (!symbol) GTEST_SKIP() << "no symbol font installed";
    // Without an installed face, SYMBOL_CHARSET asks for a symbol font.
    gdi_testing::ScreenDc dc(32, 32, 8);
    HFONT font = CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, "No Such Symbols");
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);
    SelectObject(dc, old);
    DeleteObject(font);
}

TEST_F(GdiFontEnum, TheCallbacksAnswerEndsTheEnumerationAndBadCallsFail) {
    stop_after = 2;
    EXPECT_EQ(EnumFonts(ic, nullptr, collect, 1), 0);
    // The second font is answered with 0, so no third one arrives, and that 0 is also what
    // EnumFonts returned.
    EXPECT_EQ(found.size(), 2u);
    stop_after = SIZE_MAX;
    found.clear();
    // Four fonts come but the result is 7, so it is the callback's answer and not a count.
    EXPECT_EQ(EnumFonts(ic, "Liberation Mono", collect, 7), 7);  // the last answer is returned
    EXPECT_EQ(found.size(), 4u);

    gdi_testing::ScreenDc dc(8, 8, 8);  // any DC enumerates the display's fonts
    found.clear();
    EXPECT_EQ(EnumFonts(dc, "Liberation Mono", collect, 1), 1);
    EXPECT_EQ(found.size(), 4u);

    found.clear();
    EXPECT_EQ(EnumFonts(ic, nullptr, nullptr, 1), 0);
    HDC gone = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    DeleteDC(gone);
    // A deleted context and, above, a null callback both give 0 without collecting anything; the
    // list is checked once for both.
    EXPECT_EQ(EnumFonts(gone, nullptr, collect, 1), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(CreateIC("PRINTER", nullptr, nullptr, nullptr), 0);
}

// Without any font installed, fonts still make, measure and draw their cell box; nothing
// is enumerated. Run in a fresh process, where fontconfig is given an empty configuration.
TEST(GdiFontNone, WithoutInstalledFontsTextIsMeasuredAndNothingBreaks) {
    // This style starts the test program again for the child, so fonts loaded by earlier tests are
    // not carried over and the variable is set before the first font is used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string conf = ::testing::TempDir() + "mirovant_no_fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    // The child reports through its exit code alone, so every check is gathered in ok. The text is
    // turned a quarter at (0, 31): its 20-pixel cell covers columns 0 to 19 and rises from row 30,
    // so pixel (5, 30) must show the white background. The face buffer starts as "x" to prove that
    // it is emptied.
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            gdi_testing::ScreenDc dc(64, 32, 8);
            HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
            bool ok = EnumFonts(ic, nullptr, collect, 1) == 0 && found.empty();
            HFONT font = CreateFont(20, 0, 900, 0, FW_BOLD, 1, 1, 0, 0, 0, 0, 0, 0, "Arial");
            SelectObject(dc, font);
            TEXTMETRIC tm{};
            ok = ok && GetTextMetrics(dc, &tm) && tm.tmHeight == 20 && tm.tmAscent + tm.tmDescent == 20;
            const DWORD e = GetTextExtent(dc, "ab", 2);
            ok = ok && HIWORD(e) == 20 && LOWORD(e) == 2 * tm.tmAveCharWidth;
            SetBkColor(dc, RGB(255, 255, 255));
            ok = ok && TextOut(dc, 0, 31, "ab", 2) && gdi_testing::screen_colour(5, 30) == RGB(255, 255, 255);
            char face[LF_FACESIZE] = "x";
            ok = ok && GetTextFace(dc, LF_FACESIZE, face) == 0 && face[0] == '\0';
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    std::remove(conf.c_str());
}

}  // namespace
