// The text design's messages: the fixed and formatted bands at and between their bounds,
// which of them the letter effect may scramble, the user's messages of the setting "text",
// the installation's organisation, and the symbol font's random character.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include "support/quiet_regex.h"
#include <string>

#include "app/settings.h"
#include "designs/design_fixture.h"
#include "designs/text/text_message.h"
#include "platform/layer_settings.h"
#include "utility/kz_date.h"
#include "winlayer/font_choice.h"
#include "winlayer/font_lists.h"

namespace {

using design_test::DesignTest;

// The generator and the font are the state the tests share with the chooser. GoogleTest builds a
// new fixture for each test, so every test starts from the same seed and a newly chosen font.
class TextMessageTest : public DesignTest {
protected:
    void SetUp() override {
        // The base's set-up comes first, and the font is made here rather than in a member
        // initialiser, which would run before it.
        DesignTest::SetUp();
        font = std::make_unique<FontChoice>();
        // A symbol font gets a random character in place of the band's message, so the band tests
        // need a character set that is not the symbol one.
        font->log_font.lfCharSet = ANSI_CHARSET;
    }

    void TearDown() override {
        DesignTest::TearDown();
        // The lists' nodes must not outlive the test environment's block list.
        clear_font_lists();
    }

    // Calls go on with the same generator, so the random texts of a case depend on the draws made
    // by the cases before it.
    TextMessage at(float band) { return choose_text_message(rand, band, *font); }

    // One character of the codes 33 to 254.
    static bool random_character(const std::string& text) {
        if (text.size() != 1) return false;
        // Plain char may be signed: code 200 would then read as -56 and fail the range test.
        const auto code = static_cast<unsigned char>(text[0]);
        return code >= 33 && code <= 254;
    }

    Random rand{17};
    std::unique_ptr<FontChoice> font;
};

TEST_F(TextMessageTest, FixedBands) {
    // The speed decides the text at 0.68: at 3 it is the line naming all three speeds, while at 2
    // the next test expects an offer of speed 1 or 3.
    swin->speed = 3;
    const struct {
        float band;
        const char* text;
        bool scramble;
    } cases[] = {
        {0.0f, "Mirovant ScreenSaver", true},
        {0.0099f, "Mirovant ScreenSaver", true},
        {0.5999f, "Press 's' for Settings screen", false},
        {0.6f, "Press Shift+F5 to clear all votes", false},
        {0.607f, "Press F5 to vote against the image", false},
        {0.612f, "Press F4 to vote for the image", false},
        {0.617f, "Press 'k' to keep using these colors", false},
        {0.625f, "Press 'p' to pause & resume", false},
        {0.65f, "Version 4.0.3.7", false},
        {0.663f, "Mirovant", true},
        {0.67f, "Mirovant ScreenSaver", true},
        {0.68f, "Press 1, 2 or 3 to change speed", true},
        {0.695f, "Press 'c' to restart Mirovant", false},
        {0.705f, "Press 'f' to finish section", false},
        {0.963f, "Mirovant ScreenSaver for Linux", false},
        {0.97f, "Rebuilt from the Windows 3.1 original", false},
        {0.998f, "Made on Earth", true},
    };
    for (const auto& c : cases) {
        const Random before = rand;
        const TextMessage m = at(c.band);
        EXPECT_EQ(m.text, c.text) << c.band;
        EXPECT_EQ(m.scramble, c.scramble) << c.band;
        Random replay = before;
        // Had the choice drawn once, rand would give its second number here and the copy its
        // first. The check itself moves rand on by one, so each case takes a new copy.
        EXPECT_EQ(rand.next(), replay.next()) << "no draw at " << c.band;
    }
}

TEST_F(TextMessageTest, FormattedBands) {
    swin->speed = 2;
    // This count and the next one differ, so the [12] and [[34]] bands show which counter each of
    // them reads.
    units_since_clear = 12;
    duration_total = 34;
    const std::string eligible = "<" + std::to_string(swin->avail_savers.count) + ">";
    const std::string face = font->log_font.lfFaceName;
    const struct {
        float band;
        std::string pattern;
        bool scramble;
    } cases[] = {
        {0.02f, "", true},  // a random character
        {0.5f, "", true},
        {0.68f, "Press 1 for less mess|Press 3 for Fast Mode", true},
        {0.75f, "\\(\\d+\\.\\d\\)|Mirovant ScreenSaver", false},
        {0.79f, eligible, true},
        {0.805f, "\\[12\\]", true},
        {0.812f, "\\[\\[34\\]\\]", true},
        {0.9f, "\\d\\d-[A-Z][a-z][a-z]-\\d{4}( \\d\\d:\\d\\d:\\d\\d)?", true},
        {0.932f, "Screen 160x120, 16M colors", true},
        {0.942f, "Memory Free \\d+K", true},
        {0.95f, "GDI Resources Free \\d+%", true},
        {0.957f, "User Resources Free \\d+%", true},
        {0.985f, "\\d+ secs", true},
        {0.993f, "\\d+mps", true},
    };
    for (const auto& c : cases) {
        const TextMessage m = at(c.band);
        // An empty pattern marks a random character and must be caught here, since as a regex it
        // would match only an empty text.
        if (c.pattern.empty()) {
            EXPECT_TRUE(random_character(m.text)) << c.band << " " << m.text;
        } else {
            // regex_match needs the whole text to fit, so extra characters before or after a
            // message fail the case.
            EXPECT_TRUE(std::regex_match(m.text, std::regex(c.pattern))) << c.band << " " << m.text;
        }
        EXPECT_EQ(m.scramble, c.scramble) << c.band;
    }
    // The face name is compared as plain text, because punctuation in it would act as operators in
    // a pattern.
    EXPECT_EQ(at(0.937f).text, face);
}

TEST_F(TextMessageTest, TheUsersMessages) {
    // This is the longest setting still shown: 1024 characters come back whole, and one more gives
    // the default text.
    const std::string longest(1024, 'q');
    const struct {
        bool present;
        std::string setting;
        std::string a, b;  // the message is one of them; empty a: a random character
    } cases[] = {
        {false, "", "", ""},
        {true, "", "", ""},
        {true, ";;;", "Mirovant ScreenSaver", "Mirovant ScreenSaver"},
        {true, "alpha;beta", "alpha", "beta"},
        {true, ";gamma;", "gamma", "gamma"},
        {true, longest + "q", "Mirovant ScreenSaver", "Mirovant ScreenSaver"},
        {true, longest, longest, longest},
    };
    bool saw_b = false;
    for (const auto& c : cases) {
        if (c.present) write_setting("text", c.setting.c_str());
        else delete_setting("text");
        // The pick between "alpha" and "beta" is random, so several calls are made for saw_b to
        // meet the second message.
        for (int k = 0; k < 8; ++k) {
            const TextMessage m = at(0.2f);
            if (c.a.empty()) {
                EXPECT_TRUE(random_character(m.text)) << m.text;
            } else {
                EXPECT_TRUE(m.text == c.a || m.text == c.b) << c.setting.substr(0, 20) << ": " << m.text.substr(0, 20);
                saw_b = saw_b || (m.text == "beta");
            }
            EXPECT_TRUE(m.scramble);
        }
    }
    // Without this check, a choice that returned the first message each time would pass every
    // case.
    EXPECT_TRUE(saw_b);
    delete_setting("text");
}

TEST_F(TextMessageTest, TheOrganisationUnlessItIsAPlaceholder) {
    const struct {
        const char* organisation;
        const char* text;
    } cases[] = {
        {"Acme Widgets", "Acme Widgets"},
        {"", "Mirovant ScreenSaver"},
        {"Unknown", "Mirovant ScreenSaver"},
        {"My Company", "Mirovant ScreenSaver"},
        {"Your Organization", "Mirovant ScreenSaver"},
        {"Some organisation", "Mirovant ScreenSaver"},
        {"UNKNOWN LTD", "UNKNOWN LTD"},  // the tests are case-sensitive
    };
    for (const auto& c : cases) {
        ::setenv("MIROVANT_ORGANISATION", c.organisation, 1);
        // The variable is set in the environment, and the reload makes the layer settings take up
        // the new value before the message is chosen.
        platform::reload_layer_settings();
        const TextMessage m = at(0.72f);
        EXPECT_EQ(m.text, c.text) << c.organisation;
        EXPECT_TRUE(m.scramble);
    }
    ::unsetenv("MIROVANT_ORGANISATION");
    // Reloading after the variable is gone keeps the last case's organisation from staying in the
    // settings for later tests.
    platform::reload_layer_settings();
}

TEST_F(TextMessageTest, ASymbolFontShowsOneRandomCharacterWhateverTheBand) {
    font->log_font.lfCharSet = SYMBOL_CHARSET;
    // Bands 0.65 and 0.97 forbid scrambling with an ordinary font, so the true flag below shows
    // that the symbol font overrides the flag as well as the text.
    for (float band : {0.0f, 0.2f, 0.65f, 0.97f}) {
        const TextMessage m = at(band);
        EXPECT_TRUE(random_character(m.text)) << band;
        EXPECT_TRUE(m.scramble);
    }
}

}  // namespace
