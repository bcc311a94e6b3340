// BITMAPS: the directory field of 64 characters, all of them saved; "Show Often"; an empty
// directory deletes the key; Cancel writes nothing.
#include <string>

#include "app/dialogs.h"
#include "tests/app/dialogs_harness.h"

namespace {

using test::checked;
using test::click_item;
using test::DialogsTest;

// Each open builds a new dialog that fills its field and box from the settings as they then stand,
// so the key rewritten between the two runs shows in the second. The steps call EndDialog
// themselves, which goes past the handling of OK and Cancel.
TEST_F(DialogsTest, BitmapsShowsTheDirectoryAndShowOften) {
    write_setting("bitmaps dir", "C:\\PICS");
    write_setting("bitmaps often", "yes");
    open(bitmaps_dialog, bitmaps_dlg_proc, {[](HWND d) {
             EXPECT_EQ(test::item_text(d, 221), "C:\\PICS");
             EXPECT_TRUE(checked(d, 222));
             EXPECT_EQ(test::caption(d), "Mirovant ScreenSaver");
             test::snapshot("bitmaps");
             EndDialog(d, 0);
         }});
    write_setting("bitmaps often", "1");  // only "yes" checks the box
    open(bitmaps_dialog, bitmaps_dlg_proc, {[](HWND d) {
             EXPECT_FALSE(checked(d, 222));
             EndDialog(d, 0);
         }});
}

TEST_F(DialogsTest, BitmapsTakesSixtyFourCharactersAndSavesThemAll) {
    const std::string typed(70, 'a');
    EXPECT_EQ(open(bitmaps_dialog, bitmaps_dlg_proc,
                   {[&](HWND d) {
                        SetDlgItemText(d, 221, "");
                        // The characters are typed because an edit control's text limit holds back
                        // keystrokes but not text set by SetDlgItemText. Of the 70 typed, 64 stay
                        // in the field.
                        test::type_into(d, 221, typed.c_str());
                        click_item(d, 222);
                    },
                    [](HWND d) {
                        EXPECT_EQ(test::item_text(d, 221).size(), 64u);
                        click_item(d, IDOK);
                    }}),
              1);
    EXPECT_EQ(setting("bitmaps dir"), std::string(64, 'a'));
    EXPECT_EQ(setting("bitmaps often"), "yes");
}

TEST_F(DialogsTest, BitmapsSaveWithNothingDeletesBothKeys) {
    write_setting("bitmaps dir", "C:\\PICS");
    write_setting("bitmaps often", "yes");
    open(bitmaps_dialog, bitmaps_dlg_proc, {[](HWND d) {
             SetDlgItemText(d, 221, "");
             // The stored "yes" opens the box checked, so this one click clears it. OK then
             // removes the key instead of storing "no".
             click_item(d, 222);
         },
                                            [](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(setting("bitmaps dir"), "<missing>");
    EXPECT_EQ(setting("bitmaps often"), "<missing>");
}

TEST_F(DialogsTest, BitmapsCancelWritesNothing) {
    write_setting("bitmaps dir", "C:\\PICS");
    // The whole file is compared, so a changed key and an added one would both show.
    const std::string before = ini();
    open(bitmaps_dialog, bitmaps_dlg_proc, {[](HWND d) {
             SetDlgItemText(d, 221, "D:\\OTHER");
             click_item(d, 222);
         },
                                            [](HWND d) { click_item(d, IDCANCEL); }});
    EXPECT_EQ(ini(), before);
}

}  // namespace
