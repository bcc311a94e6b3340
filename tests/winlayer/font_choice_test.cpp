// Font choice: the lists filled once from the installed families with their own
// generator, the skewed pick, safe mode's one face, the enumeration callback's order and
// skipped faces, the stretch setting, scaling, and a display without fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/win16.h"
#include "winlayer/font_choice.h"
#include "winlayer/font_lists.h"

namespace {

// Names come back in list order, so callers can check both which faces are listed and where each
// was inserted.
std::vector<std::string> faces() {
    std::vector<std::string> names;
    ListIter<LOGFONT> it(font_faces);
    for (it.to_first(); it.cur; it++) names.push_back(it.cur->value.lfFaceName);
    return names;
}

std::vector<std::string> installed_families() {
    // Static because the callback below captures nothing and so converts to a plain function
    // pointer; a static is still reachable from it. The names outlive the call, hence the clear
    // before each enumeration.
    static std::vector<std::string> names;
    names.clear();
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    EnumFonts(
        ic, nullptr, [](const LOGFONT* lf, const TEXTMETRIC*, int16_t, LPARAM) -> int16_t {
            names.push_back(lf->lfFaceName);
            // Nonzero keeps the enumeration going; 0 would stop it after the first family.
            return 1;
        },
        0);
    DeleteDC(ic);
    return names;
}

class FontChoiceTest : public ::testing::Test {
protected:
    // The run generator starts afresh after the palette's draws.
    FontChoiceTest() : display(8, 1) {
        // Lists left filled would keep the next FontChoice from enumerating, so each test starts
        // with them empty.
        clear_font_lists();
        display.run.rand.set_seed(4242);
    }
    // The body runs before the members are destroyed, so the lists are emptied while the display
    // scope, which may own their block list, still exists.
    ~FontChoiceTest() override { clear_font_lists(); }

    // A null value deletes the key, which is how the tests get a missing setting.
    void set_setting(const char* key, const char* value) {
        WritePrivateProfileString("Screen Saver.Mirovant", key, value, "control.ini");
    }

    kernel::ScratchWindowsDir windows;
    test::DisplayScope display;
};

TEST_F(FontChoiceTest, TheFirstChoiceFillsTheListsWithEveryFamilyFromItsOwnGenerator) {
    // A separate generator with the fixture's seed predicts the one draw that the first choice
    // takes from the run generator to seed font_rand.
    const int32_t first_draw = Random(4242).next();
    const FontChoice choice;
    EXPECT_EQ(font_rand.seed(), first_draw);
    EXPECT_EQ(test::draws_between(Random(4242), display.run.rand), 1);

    std::vector<std::string> listed = faces(), families = installed_families();
    ASSERT_GT(listed.size(), 3u);
    // Multisets ignore order but count repeats, so a family lost or listed twice fails here; the
    // order is checked separately.
    EXPECT_EQ(std::multiset<std::string>(listed.begin(), listed.end()),
              std::multiset<std::string>(families.begin(), families.end()));
    EXPECT_NE(listed, families);  // shuffled as they came in
    ASSERT_EQ(font_metrics.count, font_faces.count);
    // The two lists run in parallel: index i must name the same font in both.
    for (int16_t i = 0; i < font_faces.count; ++i) {
        EXPECT_EQ(font_faces.at(i)->lfHeight, font_metrics.at(i)->tmHeight);
        EXPECT_EQ(font_faces.at(i)->lfCharSet, font_metrics.at(i)->tmCharSet);
    }

    // Later choices pick from the lists as they are, skewed toward the front.
    const int32_t count = font_faces.count;
    std::vector<int> picked(size_t(count), 0);
    for (int k = 0; k < 400; ++k) {
        // Probing a copy leaves font_rand where it was, so the FontChoice built next makes the
        // same draw and must land on index i.
        Random probe = font_rand;
        const int16_t i = probe.range(uint16_t(count), 2);
        const FontChoice c;
        ASSERT_EQ(std::memcmp(&c.log_font, font_faces.at(i), sizeof(LOGFONT)), 0);
        ASSERT_EQ(std::memcmp(&c.text_metric, font_metrics.at(i), sizeof(TEXTMETRIC)), 0);
        EXPECT_EQ(c.base_height, float(c.log_font.lfHeight));
        EXPECT_EQ(c.base_width, float(c.log_font.lfWidth));
        ++picked[size_t(i)];
    }
    EXPECT_EQ(font_faces.count, count);
    // A second enumeration would have reseeded font_rand from a further run draw.
    EXPECT_EQ(font_rand.seed(), first_draw);  // enumerated once
    EXPECT_GT(picked.front(), picked.back());
}

TEST_F(FontChoiceTest, TheSameRunSeedChoosesTheSameFont) {
    std::string first;
    {
        const FontChoice c;
        first = c.log_font.lfFaceName;
    }
    // Both steps are needed: emptying the lists forces a refill, and the refill takes its seed
    // from the run generator, which must be back at the same point.
    clear_font_lists();
    display.run.rand.set_seed(4242);
    const FontChoice again;
    EXPECT_EQ(first, again.log_font.lfFaceName);
}

TEST_F(FontChoiceTest, SafeModeUsesTimesNewRomanUnlessFontsIsYes) {
    struct Case {
        const char* fonts;  // null: no setting
        bool all;
    } cases[] = {{nullptr, false}, {"Yes", false}, {"no", false}, {"yes", true}};
    run_state_stand_in.safe_mode = 1;
    for (const Case& c : cases) {
        // The setting takes effect when the lists are filled, so each case has to start from empty
        // ones. Only the exact lower-case "yes" brings in all the families.
        clear_font_lists();
        set_setting("fonts", c.fonts);
        for (int k = 0; k < 20; ++k) {
            const FontChoice choice;
            if (!c.all) {
                EXPECT_STREQ(choice.log_font.lfFaceName, "Times New Roman");
            }
        }
        std::set<std::string> listed;
        for (const std::string& f : faces()) listed.insert(f);
        if (c.all) EXPECT_GT(listed.size(), 3u);
        else EXPECT_EQ(listed, std::set<std::string>{"Times New Roman"});
    }
}

TEST_F(FontChoiceTest, TheCallbackSkipsV6LucidaSansAndPutsSymbolFontsMostlyInFront) {
    font_rand.set_seed(99);
    Random probe = font_rand;
    std::vector<std::string> expected;
    for (int k = 0; k < 60; ++k) {
        LOGFONT lf{};
        TEXTMETRIC tm{};
        const bool symbol = k % 2 == 0;
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s %d", symbol ? "Sym" : "Text", k);
        tm.tmCharSet = symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
        tm.tmHeight = int16_t(k);
        EXPECT_EQ(ENUM_FONTS(&lf, &tm, TRUETYPE_FONTTYPE, 0), 1);
        // Mirrors the callback draw for draw. Any face goes to the front with chance 1/2; a symbol
        // face that misses gets a second draw at 0.9, so 0.5 + 0.5 * 0.9 = 0.95 in all. The second
        // draw must stay conditional, or probe falls out of step with font_rand.
        bool front = int(probe.uniform() * 2) == 1;
        if (!front && symbol) front = probe.uniform() < 0.9;
        if (front) expected.insert(expected.begin(), lf.lfFaceName);
        else expected.push_back(lf.lfFaceName);
    }
    EXPECT_EQ(faces(), expected);
    // Name and height both carry k, so "Sym 4" must sit at the index whose height is 4. This fails
    // if a face and its metrics are inserted at different ends.
    for (int16_t i = 0; i < font_faces.count; ++i) EXPECT_EQ(std::string(font_faces.at(i)->lfFaceName), std::string(font_faces.at(i)->lfFaceName[0] == 'S' ? "Sym " : "Text ") + std::to_string(font_metrics.at(i)->tmHeight));
    EXPECT_EQ(test::draws_between(probe, font_rand), 0);

    const Random before = font_rand;
    // The match is on the beginning of the name, so the longer "Unicode" face is skipped too. A
    // skipped face still answers 1, to let the enumeration go on, and takes no draw.
    for (const char* name : {"V6 Lucida Sans", "V6 Lucida Sans Unicode"}) {
        LOGFONT lf{};
        TEXTMETRIC tm{};
        std::strcpy(lf.lfFaceName, name);
        EXPECT_EQ(ENUM_FONTS(&lf, &tm, TRUETYPE_FONTTYPE, 0), 1);
    }
    EXPECT_EQ(font_faces.count, 60);
    EXPECT_EQ(test::draws_between(before, font_rand), 0);
    LOGFONT near{};
    TEXTMETRIC tm{};
    // One letter short of the skipped prefix, so this face is listed.
    std::strcpy(near.lfFaceName, "V6 Lucida San");
    ENUM_FONTS(&near, &tm, TRUETYPE_FONTTYPE, 0);
    EXPECT_EQ(font_faces.count, 61);
}

TEST_F(FontChoiceTest, FontStretchIsReadAtTheFirstChoice) {
    struct Case {
        const char* value;
        int16_t stretch;
    } cases[] = {{nullptr, 1}, {"yes", 1}, {"no", 0}, {"Yes", 0}, {"", 0}};
    for (const Case& c : cases) {
        // Without this the lists would stay filled and the new value would not be read.
        clear_font_lists();
        set_setting("font stretch", c.value);
        const FontChoice choice;
        EXPECT_EQ(font_stretch, c.stretch) << (c.value ? c.value : "missing");
    }
}

TEST_F(FontChoiceTest, ScaleTruncatesTowardZero) {
    FontChoice c;
    c.base_height = -13;
    c.base_width = 7;
    // -13 * 1.5 = -19.5 becomes -19 and 7 * 1.5 = 10.5 becomes 10; rounding down would give -20
    // for the height.
    c.scale(1.5f);
    EXPECT_EQ(c.log_font.lfHeight, -19);
    EXPECT_EQ(c.log_font.lfWidth, 10);
    c.scale(0);
    EXPECT_EQ(c.log_font.lfHeight, 0);
    c.base_height = 1e6f;
    c.scale(1);
    EXPECT_EQ(c.log_font.lfHeight, INT16_MIN);  // out of range: the conversion's indefinite value
}

// Run in a fresh process, where fontconfig is given an empty configuration.
TEST(FontChoiceNoFonts, ADisplayWithoutFontsLeavesTheChoiceEmpty) {
    // The threadsafe style starts the test program anew for the child instead of only forking, so
    // no fontconfig state set up by earlier tests carries over. The environment change stays in
    // the child as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string conf = ::testing::TempDir() + "mirovant_font_choice_no_fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            test::DisplayScope d(8, 7);
            clear_font_lists();
            const FontChoice c;
            const LOGFONT zero{};
            bool ok = font_faces.count == 0 && font_metrics.count == 0;
            ok = ok && std::memcmp(&c.log_font, &zero, sizeof zero) == 0 && c.base_height == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The child has exited by now, so nothing still needs the configuration file.
    std::remove(conf.c_str());
}

}  // namespace
