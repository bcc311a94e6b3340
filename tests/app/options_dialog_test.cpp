// OPTIONS driven through its controls: the speed buttons and safe mode read at open,
// written only by OK, nothing written by Cancel; the version in the caption; the buttons
// that open the other dialogs over it.
#include "app/dialogs.h"
#include "tests/app/dialogs_harness.h"

namespace {

using test::checked;
using test::click_item;
using test::DialogsTest;

TEST_F(DialogsTest, OptionsShowsTheStoredSpeedAndSafeMode) {
    // Button ids are 202 plus the speed, so "3" checks 205. A missing speed counts as 2, while "7"
    // or an empty value checks no button, and "3x" is read by its leading digit. Safe mode is the
    // opposite of the stretch setting and needs exactly "no"; "No" leaves it off.
    const struct {
        const char* speed;  // nullptr: missing
        const char* image_stretch;
        int16_t checked_button;  // 0: none
        bool safe;
    } cases[] = {
        {nullptr, nullptr, 204, false}, {"1", "no", 203, true}, {"3", "yes", 205, false},
        {"2", "No", 204, false},        {"7", nullptr, 0, false}, {"", nullptr, 0, false},
        {"3x", nullptr, 205, false},
    };
    for (const auto& c : cases) {
        write_setting("speed", c.speed);
        write_setting("image stretch", c.image_stretch);
        open(options_dialog, options_dlg_proc, {[&](HWND d) {
                 // All three buttons are compared, so an expected 0 means that none of them may be
                 // checked.
                 for (int16_t id = 203; id <= 205; ++id)
                     EXPECT_EQ(checked(d, id), id == c.checked_button) << (c.speed ? c.speed : "missing") << " " << id;
                 EXPECT_EQ(checked(d, 209), c.safe) << (c.image_stretch ? c.image_stretch : "missing");
                 EndDialog(d, 0);
             }});
    }
}

TEST_F(DialogsTest, OptionsCaptionCarriesTheVersionAndThePasswordButtonShowsOnWindows310) {
    open(options_dialog, options_dlg_proc, {[](HWND d) {
             EXPECT_EQ(test::caption(d), "Mirovant ScreenSaver Version 4.0.3.7");
             EXPECT_TRUE(test::visible(d, 126));
             EXPECT_TRUE(test::enabled(d, 126));
             test::snapshot("options");
             EndDialog(d, 0);
         }});
}

TEST_F(DialogsTest, OptionsOkWritesTheCheckedSpeedAndSafeMode) {
    // The clicks and OK are separate steps, so the second can see that checking 205 has cleared
    // 204 before anything is written.
    EXPECT_EQ(open(options_dialog, options_dlg_proc,
                   {[](HWND d) {
                        click_item(d, 205);
                        click_item(d, 209);
                    },
                    [](HWND d) {
                        EXPECT_TRUE(checked(d, 205));
                        EXPECT_FALSE(checked(d, 204));
                        click_item(d, IDOK);
                    }}),
              1);
    EXPECT_EQ(setting("speed"), "3");
    EXPECT_EQ(setting("image stretch"), "no");

    // Safe mode off deletes the key; the speed follows the button.
    open(options_dialog, options_dlg_proc, {[](HWND d) {
             // This dialog opens with what the first OK stored, so safe mode starts checked and
             // one click turns it off.
             click_item(d, 209);
             click_item(d, 203);
         },
                                            [](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(setting("speed"), "1");
    EXPECT_EQ(setting("image stretch"), "<missing>");
}

TEST_F(DialogsTest, OptionsOkLeavesASpeedOutsideTheButtonsAlone) {
    // 7 matches no button, so OK has no speed to write and must not replace the stored one with a
    // default.
    write_setting("speed", "7");
    write_setting("image stretch", "no");
    open(options_dialog, options_dlg_proc, {[](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(setting("speed"), "7");
    EXPECT_EQ(setting("image stretch"), "no");  // safe mode kept
}

TEST_F(DialogsTest, OptionsCancelWritesNothing) {
    write_setting("speed", "2");
    // Holds the whole file, so any write would show, including a key that was missing before.
    const std::string before = ini();
    EXPECT_EQ(open(options_dialog, options_dlg_proc,
                   {[](HWND d) {
                        click_item(d, 203);
                        click_item(d, 209);
                    },
                    [](HWND d) { click_item(d, IDCANCEL); }}),
              0);
    EXPECT_EQ(ini(), before);
}

TEST_F(DialogsTest, OptionsButtonsOpenTheOtherDialogsOverIt) {
    struct Seen {
        // Filled in by the first step and captured by reference, so the later steps can compare
        // their window with the options dialog.
        HWND options = 0;
        std::vector<std::string> captions;
        std::vector<bool> owned;
    } seen;
    auto look = [&](HWND d) {
        seen.captions.push_back(test::caption(d));
        // True only if the new dialog belongs to the options dialog and that one is disabled,
        // which is what makes it modal.
        seen.owned.push_back(GetParent(d) == seen.options && !IsWindowEnabled(seen.options));
        click_item(d, IDCANCEL);
    };
    // The steps alternate: one clicks a button in the options dialog, the next finds the dialog it
    // opened, records it and cancels it, which brings the options dialog back for the next click.
    // A step added in between would shift all the later ones to the wrong window.
    open(options_dialog, options_dlg_proc,
         {[&](HWND d) {
              seen.options = d;
              click_item(d, 223);
          },
          look, [](HWND d) { click_item(d, 220); }, look, [](HWND d) { click_item(d, 126); }, look,
          [&](HWND d) {
              EXPECT_EQ(d, seen.options);  // still open
              click_item(d, IDCANCEL);
          }});
    // The captions follow the order of the clicks, 223, 220 and 126; only the first of these
    // dialogs shows the version.
    EXPECT_EQ(seen.captions, (std::vector<std::string>{"Mirovant ScreenSaver Version 4.0.3.7", "Mirovant ScreenSaver",
                                                       "Mirovant ScreenSaver"}));
    EXPECT_EQ(seen.owned, (std::vector<bool>{true, true, true}));
}

}  // namespace
