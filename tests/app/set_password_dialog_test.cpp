// SETUP_PASSWORD driven through its controls: the fields enabled by the check box, each
// failing case's message box and focus, in order; a stored hash and a stored value of the
// old encoding both serve as the old password; new passwords are stored as hashes and
// held to the prompt's 19 characters; a password that cannot be stored is not reported as
// set; Cancel writes nothing; the warning is red.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "app/dialogs.h"
#include "app/password.h"
#include "tests/app/dialogs_harness.h"

namespace {

using test::checked;
using test::click_item;
using test::DialogsTest;
using test::enabled;

// The state of the "password" setting before a dialog opens: absent, written through
// store_password, or encoded with password_key() as the old form.
enum class Stored { none, hash, old_form };

// Stored::none writes nothing and removes nothing, so a caller that needs no password must delete
// an earlier one first. A failed ASSERT here leaves just this helper; the test that called it runs
// on.
void store(Stored s, const char* plain) {
    if (s == Stored::hash) {
        ASSERT_EQ(store_password(plain), 1);
    } else if (s == Stored::old_form) {
        // The old form is written straight to the setting, since store_password would produce a
        // hash.
        String v(plain);
        v.encode(password_key());
        write_setting("password", v.c_str());
    }
}

// Makes the settings file unwritable from start() to stop(): the Windows directory made
// read-only (which does not hold root back), or a file-size limit below the file's size, as
// a full disk would (which does).
class FailingWrites {
public:
    enum How { read_only_folder, full_disk };
    FailingWrites(How how, const kernel::ScratchWindowsDir& windows) : how_(how), windows_(windows) {}
    // Tells whether the method really stops writes for the current user. A caller has to skip the
    // case when it answers false, or the save would succeed and the test fail.
    static bool holds(How how) { return how == full_disk || ::geteuid() != 0; }
    void start() {
        // The mkdir gives the chmod a directory to act on when there is none yet; on an existing
        // directory it fails without effect. Mode 0500 still allows reading and entering, but no
        // file can be created, renamed or removed in it.
        if (how_ == read_only_folder) {
            ::mkdir(windows_.dir().c_str(), 0700);
            ::chmod(windows_.dir().c_str(), 0500);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        // Copying the old limit keeps the hard limit as it was and lowers the soft one alone, so
        // stop() can raise it again without privileges.
        rlimit small = old_limit_;
        // A write starting at byte 16 or later fails, and one that crosses that point is cut
        // short.
        small.rlim_cur = 16;
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with EFBIG instead, so it has to be ignored before the limit drops.
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Must follow start(): in the full-disk case it puts back what start() saved, and without that
    // it would set both limits to the zeros of old_limit_. The limit is restored before the signal
    // handler, so the default action is not back while the small limit still holds.
    void stop() {
        if (how_ == read_only_folder) {
            ::chmod(windows_.dir().c_str(), 0700);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::signal(SIGXFSZ, old_handler_);
    }

private:
    How how_;
    // Held by reference, so the scratch directory has to outlive this object.
    const kernel::ScratchWindowsDir& windows_;
    rlimit old_limit_{};
    sighandler_t old_handler_ = SIG_DFL;
};

// Drives the dialog as a list of steps, each given the dialog's window. submit() covers one press
// of OK; tests that need several presses or a look at the controls pass their own steps to open().
class SetPasswordTest : public DialogsTest {
protected:
    // Fills the fields, sets the check box, presses OK (with writes failing meanwhile when
    // given); then records the focus and ends the dialog with Cancel when it is still open.
    // Answers the dialog's result.
    int16_t submit(bool protect, const char* old, const char* typed, const char* retyped,
                   FailingWrites* failing = nullptr) {
        // A click toggles the box, and the box starts checked when a password is stored, so it is
        // clicked just when its state differs from the one wanted.
        std::vector<test::Step> steps{[=](HWND d) {
            if (checked(d, 128) != protect) click_item(d, 128);
        }};
        // One field a step: the keys typed reach the focus when the step is over.
        for (auto [id, text] : {std::pair<int16_t, const char*>{123, old}, {124, typed}, {125, retyped}})
            steps.push_back([id = id, text = text](HWND d) {
                // A disabled field is passed over and its text dropped. With no password stored,
                // old is not typed; with the box unchecked, typed and retyped are not.
                if (enabled(d, id)) test::type_into(d, id, text);
            });
        // Writes start failing right before OK, so opening the dialog and filling the fields run
        // under normal conditions.
        steps.push_back([failing](HWND d) {
            if (failing) failing->start();
            click_item(d, IDOK);
        });
        // Writing is restored first, so that the test can go on using the settings. The focus has
        // to be read before Cancel closes the dialog.
        steps.push_back([this, failing](HWND d) {
            if (failing) failing->stop();
            focus = GetDlgCtrlID(GetFocus());
            click_item(d, IDCANCEL);
        });
        return open(set_password_dialog, set_password_dlg_proc, std::move(steps));
    }
    // Each text is followed by "|", so one box gives "text|", two give "a|b|", and an empty string
    // means that no box came up.
    std::string messages() const {
        std::string all;
        for (const auto& b : boxes) all += b.text + "|";
        return all;
    }
    // The control id that had the focus after OK. submit() does not reset it, so after an accepted
    // password it may still hold the value of an earlier call.
    int16_t focus = 0;
};

TEST_F(SetPasswordTest, TheCheckBoxEnablesTheFields) {
    open(set_password_dialog, set_password_dlg_proc,
         {[](HWND d) {
              EXPECT_FALSE(checked(d, 128));
              for (int16_t id : {129, 123, 124, 125}) EXPECT_FALSE(enabled(d, id)) << id;
              for (int16_t id : {130, 131}) EXPECT_TRUE(enabled(d, id)) << id;  // untouched at open
              EXPECT_EQ(test::caption(d), "Mirovant ScreenSaver");
              click_item(d, 128);
          },
          [](HWND d) {
              for (int16_t id : {130, 131, 124, 125}) EXPECT_TRUE(enabled(d, id)) << id;
              // No password stored: none is asked for.
              EXPECT_FALSE(enabled(d, 123));
              EXPECT_FALSE(enabled(d, 129));
              test::snapshot("set_password");
              click_item(d, IDCANCEL);
          }});

    // The second opening starts from a stored password: the box comes up checked and the old
    // password is asked for.
    store(Stored::hash, "tiger");
    open(set_password_dialog, set_password_dlg_proc,
         {[](HWND d) {
              EXPECT_TRUE(checked(d, 128));
              for (int16_t id : {129, 123, 124, 125, 130, 131}) EXPECT_TRUE(enabled(d, id)) << id;
              // The fields open empty even though a password is stored.
              for (int16_t id : {123, 124, 125}) EXPECT_EQ(test::item_text(d, id), "") << id;
              click_item(d, 128);
          },
          [](HWND d) {
              for (int16_t id : {130, 131, 124, 125}) EXPECT_FALSE(enabled(d, id)) << id;
              EXPECT_TRUE(enabled(d, 123));  // the old password keeps its state
              click_item(d, IDCANCEL);
          }});
}

// Each row is a dialog of its own, with "tiger" as the stored password where there is one. The
// rows with "Tiger", "TIGER" and "Lion" show that case counts. An empty old password gives "Enter
// old password" when protection is being removed, but "Old password is not correct" when a new one
// is being set.
TEST_F(SetPasswordTest, EachFailingCaseGivesItsMessageAndFocus) {
    const struct {
        Stored stored;
        bool protect;
        const char* old;
        const char* typed;
        const char* retyped;
        const char* message;  // nullptr: accepted
        // Compared in the failing rows alone; the 0 of the accepted rows is a filler.
        int16_t focus;
    } cases[] = {
        {Stored::none, true, "", "", "", "Enter new password", 124},
        {Stored::hash, true, "tiger", "", "", "Enter new password", 124},
        {Stored::hash, true, "tigre", "lion", "lion", "Old password is not correct", 123},
        {Stored::hash, true, "Tiger", "lion", "lion", "Old password is not correct", 123},
        {Stored::hash, true, "tiger", "lion", "Lion", "Retyped password is not the same as the new password", 124},
        {Stored::hash, false, "", "", "", "Enter old password", 123},
        {Stored::hash, false, "tigers", "", "", "Old password is not correct", 123},
        {Stored::old_form, true, "", "lion", "lion", "Old password is not correct", 123},
        {Stored::old_form, true, "tiger", "lion", "lions", "Retyped password is not the same as the new password", 124},
        {Stored::old_form, false, "", "", "", "Enter old password", 123},
        {Stored::old_form, false, "TIGER", "", "", "Old password is not correct", 123},
        {Stored::none, true, "", "lion", "lion", nullptr, 0},
        {Stored::hash, true, "tiger", "lion", "lion", nullptr, 0},
        {Stored::old_form, true, "tiger", "lion", "lion", nullptr, 0},
        {Stored::hash, false, "tiger", "", "", nullptr, 0},
        {Stored::old_form, false, "tiger", "", "", nullptr, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++n);
        // Without this, a Stored::none row would inherit the password of the row before it.
        delete_password();
        store(c.stored, "tiger");
        const std::string before = setting("password");
        boxes.clear();
        const int16_t result = submit(c.protect, c.old, c.typed, c.retyped);
        if (c.message) {
            // A refused OK leaves the dialog open, so the 0 comes from the Cancel in the last step
            // of submit().
            EXPECT_EQ(result, 0);
            EXPECT_EQ(messages(), std::string(c.message) + "|");
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(setting("password"), before);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].owner, 0);
            EXPECT_EQ(boxes[0].caption, "Mirovant");
            // The mask drops the button bits, so just the icon is compared.
            EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONHAND);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(messages(), "");
        const String stored = read_stored_password();
        if (c.protect) {
            // The prefix "$argon2id$" is 10 characters long and marks the stored value as a hash.
            // An old-form password is therefore replaced by a hash when it is changed.
            EXPECT_EQ(std::strncmp(stored.c_str(), "$argon2id$", 10), 0) << stored.c_str();
            EXPECT_EQ(password_matches(stored, "lion"), 1);
            EXPECT_EQ(ini().find("lion"), std::string::npos);
        } else {
            EXPECT_EQ(setting("password"), "<missing>");
        }
    }
}

// The entries are all acceptable here, so the failed save is the one thing that can go wrong. The
// focus then goes to the new password when one was being set, and to the old one when protection
// was being removed.
TEST_F(SetPasswordTest, APasswordThatCannotBeStoredIsNotReportedAsSet) {
    const struct {
        Stored stored;
        bool protect;
        const char* old;
        int16_t focus;
    } cases[] = {
        {Stored::none, true, "", 124},
        {Stored::hash, true, "tiger", 124},
        {Stored::hash, false, "tiger", 123},
        {Stored::old_form, false, "tiger", 123},
    };
    for (auto how : {FailingWrites::read_only_folder, FailingWrites::full_disk}) {
        if (!FailingWrites::holds(how)) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "how " << how << ", stored " << int(c.stored) << ", protect " << c.protect);
            delete_password();
            store(c.stored, "tiger");
            const std::string before = ini();
            boxes.clear();
            // Made afresh for each case, after store(), which still needs a writable file.
            FailingWrites failing(how, windows);
            EXPECT_EQ(submit(c.protect, c.old, "lion", "lion", &failing), 0);  // still open: cancelled
            EXPECT_EQ(messages(), "The password could not be stored|");
            EXPECT_EQ(focus, c.focus);
            // The whole file is compared, so a save that was cut short or that emptied the file
            // would show up.
            EXPECT_EQ(ini(), before);
        }
    }
}

// One dialog stays open through three refused presses of OK and a fourth that succeeds. At the
// first press the old password is wrong and the new one empty, and the message is about the new
// one, so that check comes first.
TEST_F(SetPasswordTest, MessagesComeInOrderAsTheFieldsAreCorrected) {
    store(Stored::hash, "tiger");
    int16_t focus_after[3] = {};
    const int16_t result = open(
        set_password_dialog, set_password_dlg_proc,
        {[](HWND d) { test::type_into(d, 123, "wrong"); }, [](HWND d) { click_item(d, IDOK); },
         [&](HWND d) {
             focus_after[0] = GetDlgCtrlID(GetFocus());
             test::type_into(d, 124, "lion");
         },
         [](HWND d) { click_item(d, IDOK); },
         [&](HWND d) {
             focus_after[1] = GetDlgCtrlID(GetFocus());
             // The field still holds "wrong" from the first step; it is emptied so that "tiger" is
             // its whole content.
             SetDlgItemText(d, 123, "");
             test::type_into(d, 123, "tiger");
         },
         [](HWND d) { test::type_into(d, 125, "loin"); },
         [](HWND d) { click_item(d, IDOK); },
         [&](HWND d) {
             focus_after[2] = GetDlgCtrlID(GetFocus());
             SetDlgItemText(d, 125, "");
             test::type_into(d, 125, "lion");
         },
         [](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(messages(),
              "Enter new password|Old password is not correct|Retyped password is not the same as the new password|");
    EXPECT_EQ(focus_after[0], 124);
    EXPECT_EQ(focus_after[1], 123);
    EXPECT_EQ(focus_after[2], 124);
    EXPECT_EQ(password_matches(read_stored_password(), "lion"), 1);
}

// Of the 26 letters typed, the first 19, a to s, are kept. Both fields cut at the same place, so
// they still agree and no message appears.
TEST_F(SetPasswordTest, ANewPasswordTakesAtMostNineteenCharacters) {
    submit(true, "", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(password_matches(read_stored_password(), "abcdefghijklmnopqrs"), 1);
}

// The box comes up checked because the setting has a value, yet OK accepts a new password without
// the old one being typed, and the junk is replaced.
TEST_F(SetPasswordTest, AStoredValueThatDoesNotDecodeCountsAsNone) {
    write_setting("password", "zz 12 junk");
    open(set_password_dialog, set_password_dlg_proc, {[](HWND d) {
             EXPECT_TRUE(checked(d, 128));  // the key is not empty
             test::type_into(d, 124, "lion");
         },
                                                      [](HWND d) { test::type_into(d, 125, "lion"); },
                                                      [](HWND d) { click_item(d, IDOK); }});
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(password_matches(read_stored_password(), "lion"), 1);
}

TEST_F(SetPasswordTest, CancelWritesNothingAndTheBrushGoesWithTheDialog) {
    store(Stored::hash, "tiger");
    const std::string before = ini();
    // Counted before the first dialog opens and compared after both ways out, Cancel and an
    // accepted OK.
    const int32_t objects = gdi_testing::live_objects();
    open(set_password_dialog, set_password_dlg_proc, {[](HWND d) {
             // The box starts checked, so this click unchecks it. With the right old password
             // typed, OK would have removed the password; Cancel must leave it.
             click_item(d, 128);
             test::type_into(d, 123, "tiger");
         },
                                                      [](HWND d) { click_item(d, IDCANCEL); }});
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(gdi_testing::live_objects(), objects);
    submit(true, "tiger", "lion", "lion");
    EXPECT_EQ(gdi_testing::live_objects(), objects);
}

TEST_F(SetPasswordTest, TheWarningIsRedOnTheWindowColour) {
    open(set_password_dialog, set_password_dlg_proc, {[](HWND d) {
             RECT r;
             // GetWindowRect answers in screen coordinates, which is what screen_colour is given.
             // The right and bottom edges lie outside the rectangle, hence the loops stop before
             // them.
             GetWindowRect(GetDlgItem(d, 127), &r);
             int red = 0, other = 0;
             for (int y = r.top; y < r.bottom; ++y)
                 for (int x = r.left; x < r.right; ++x) {
                     const COLORREF c = gdi_testing::screen_colour(x, y);
                     if (c == RGB(255, 0, 0))
                         ++red;
                     else if (c != GetSysColor(COLOR_WINDOW))
                         ++other;
                 }
             EXPECT_GT(red, 100);
             // Every pixel of the control is either pure red or the window colour, so blended
             // edges or another background behind the text would fail here.
             EXPECT_EQ(other, 0);
             EndDialog(d, 0);
         }});
}

}  // namespace
