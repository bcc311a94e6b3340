// The dialog behind "&More...": five switches and the messages of the text design, read at
// open, written by Save in their order, nothing written by Cancel.
#include "app/dialogs.h"
#include "tests/app/dialogs_harness.h"

namespace {

using test::checked;
using test::click_item;
using test::DialogsTest;

// Pairs each check box with its setting. The order here is not the order of writing: Save puts
// "tessivox" before "stay on top", which is why the Save test spells out the whole file.
constexpr struct {
    int16_t id;
    const char* key;
} boxes_[] = {{201, "hide mouse"}, {210, "ignore mouse"}, {211, "ignore votes"}, {212, "stay on top"}, {213, "tessivox"}};

TEST_F(DialogsTest, MoreOptionsShowsTheSwitchesAndTheText) {
    // Each switch alone "yes"; "Yes" and a missing key are off.
    for (const auto& on : boxes_) {
        // All five keys are rewritten in each round, so nothing is left from the round before. In
        // the round for 210 only "ignore mouse" is "yes", which exposes a box tied to the wrong
        // key.
        for (const auto& b : boxes_) write_setting(b.key, b.id == on.id ? "yes" : "Yes");
        write_setting("text", "one;two");
        open(more_options_dialog, more_options_dlg_proc, {[&](HWND d) {
                 for (const auto& b : boxes_) EXPECT_EQ(checked(d, b.id), b.id == on.id) << on.key << " / " << b.key;
                 EXPECT_EQ(test::item_text(d, 207), "one;two");
                 EXPECT_EQ(test::caption(d), "Mirovant ScreenSaver Version 4.0.3.7");
                 if (on.id == 201) test::snapshot("more_options");
                 EndDialog(d, 0);
             }});
    }
}

TEST_F(DialogsTest, MoreOptionsSaveWritesEverySwitchInOrderAndTheTextAsTyped) {
    // No switch is stored beforehand, so all boxes start clear and the two clicks set 210 and 213.
    // OK then writes the three untouched ones as "no" instead of leaving them out.
    EXPECT_EQ(open(more_options_dialog, more_options_dlg_proc,
                   {[](HWND d) {
                        click_item(d, 210);
                        click_item(d, 213);
                        SetDlgItemText(d, 207, "message 1;msg 2;msg3");
                    },
                    [](HWND d) { click_item(d, IDOK); }}),
              1);
    EXPECT_EQ(ini(),
              "[Screen Saver.Mirovant]\r\nhide mouse=no\r\nignore mouse=yes\r\nignore votes=no\r\ntessivox=yes\r\n"
              "stay on top=no\r\ntext=message 1;msg 2;msg3\r\n");
}

TEST_F(DialogsTest, MoreOptionsSaveWithAnEmptyTextDeletesIt) {
    // Both settings are stored first, so the deletion is visible and the click on 213 turns a set
    // box off.
    write_setting("text", "old");
    write_setting("tessivox", "yes");
    open(more_options_dialog, more_options_dlg_proc, {[](HWND d) {
             SetDlgItemText(d, 207, "");
             click_item(d, 213);  // Tessivox off is written "no"
         },
                                                      [](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(setting("text"), "<missing>");
    EXPECT_EQ(setting("tessivox"), "no");
}

TEST_F(DialogsTest, MoreOptionsCancelWritesNothing) {
    write_setting("text", "kept");
    // Taken after the setup write, so the comparison covers the complete file; a box and the text
    // are both changed before Cancel to give it something to discard.
    const std::string before = ini();
    EXPECT_EQ(open(more_options_dialog, more_options_dlg_proc,
                   {[](HWND d) {
                        click_item(d, 201);
                        SetDlgItemText(d, 207, "");
                    },
                    [](HWND d) { click_item(d, IDCANCEL); }}),
              0);
    EXPECT_EQ(ini(), before);
}

}  // namespace
