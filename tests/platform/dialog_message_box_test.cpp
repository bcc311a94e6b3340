// The drawn MessageBox: the buttons of each type and the answers they give by Enter,
// Escape, mnemonics and clicks; the icon and its beep; modal over the owner; drawn (not
// written out) when a windowed presenter shows the screen.
#include <memory>
#include <string>
#include <vector>

#include "dialog_harness.h"
#include "platform/backend/presenter.h"
#include "platform/user/dialog/message_box_window.h"

namespace {

using dialog_harness::DialogTest;

class MessageBoxTest : public DialogTest {
protected:
    int16_t box(UINT type, std::vector<dialog_harness::Step> steps, HWND owner = 0, const char* text = "Text") {
        dialog_harness::script() = dialog_harness::Script{std::move(steps), 0, nullptr};
        return user::dialog::drawn_message_box(user::MessageBoxCall{owner, text, "Mirovant", type});
    }
};

std::string text_of(HWND w) {
    char buf[64];
    GetWindowText(w, buf, sizeof buf);
    return buf;
}

std::vector<std::string> buttons_of(HWND box) {
    std::vector<std::string> out;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) out.push_back(text_of(c));
    return out;
}

TEST_F(MessageBoxTest, EachTypeShowsItsButtonsAndEnterAnswersTheDefault) {
    struct Case {
        UINT type;
        std::vector<std::string> buttons;
        int16_t enter;
    } cases[] = {
        {MB_OK, {"OK"}, IDOK},
        {MB_OKCANCEL, {"OK", "Cancel"}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {"OK", "Cancel"}, IDCANCEL},
        {MB_YESNO, {"&Yes", "&No"}, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {"&Yes", "&No", "Cancel"}, IDCANCEL},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {"&Abort", "&Retry", "&Ignore"}, IDRETRY},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        EXPECT_EQ(box(c.type, {[&](HWND b) {
                          shown = buttons_of(b);
                          user_testing::key_press(VK_RETURN);
                      }}),
                  c.enter)
            << c.type;
        EXPECT_EQ(shown, c.buttons) << c.type;
    }
}

TEST_F(MessageBoxTest, EscapeAnswersCancelOrTheOnlyButton) {
    auto escape = [](HWND) { user_testing::key_press(VK_ESCAPE); };
    EXPECT_EQ(box(MB_OK, {escape}), IDOK);
    EXPECT_EQ(box(MB_OKCANCEL, {escape}), IDCANCEL);
    EXPECT_EQ(box(MB_YESNOCANCEL, {escape}), IDCANCEL);
    // Yes and No have no Cancel: Escape does nothing, the letter of "&No" answers.
    EXPECT_EQ(box(MB_YESNO, {escape,
                             [](HWND b) {
                                 EXPECT_TRUE(IsWindowVisible(b));
                                 user_testing::key_press('N');
                             }}),
              IDNO);
}

TEST_F(MessageBoxTest, AClickOnAButtonAnswersIt) {
    EXPECT_EQ(box(MB_RETRYCANCEL, {[](HWND b) { dialog_harness::click_item(b, IDCANCEL); }}), IDCANCEL);
}

TEST_F(MessageBoxTest, TheIconOfTheTypeShowsAndSoundsItsBeep) {
    std::vector<UINT> beeps;
    user::set_message_beep_hook([&](UINT t) { beeps.push_back(t); });
    box(MB_OK | MB_ICONHAND, {[](HWND b) {
            HWND icon = GetDlgItem(b, 20);
            ASSERT_NE(icon, 0);
            EXPECT_EQ(HICON(SendMessage(icon, STM_GETICON, 0, 0)), LoadIcon(0, IDI_HAND));
            RECT r;
            GetWindowRect(icon, &r);
            EXPECT_EQ(gdi_testing::screen_colour(r.left + 16, r.top + 8), RGB(255, 0, 0));
            user_testing::key_press(VK_RETURN);
        }});
    box(MB_OK, {[](HWND b) {
            EXPECT_EQ(GetDlgItem(b, 20), 0);
            user_testing::key_press(VK_RETURN);
        }});
    EXPECT_EQ(beeps, (std::vector<UINT>{MB_ICONHAND, 0}));
    user::set_message_beep_hook(nullptr);
}

TEST_F(MessageBoxTest, ModalOverItsOwnerAndCentredOnTheScreen) {
    HWND owner = make_owner();
    const char* long_text =
        "Retyped password is not the same as the new password, and this sentence goes on long enough to need "
        "several "
        "lines in the box";
    box(MB_OK | MB_ICONHAND, {[&](HWND b) {
            EXPECT_FALSE(IsWindowEnabled(owner));
            RECT r;
            GetWindowRect(b, &r);
            EXPECT_LE(std::abs(r.left + r.right - 640), 1);
            EXPECT_LE(std::abs(r.top + r.bottom - 480), 1);
            EXPECT_LT(r.right - r.left, 500);
            user_testing::key_press(VK_RETURN);
        }},
        owner, long_text);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// A presenter that shows nothing but says it is the SDL2 window, and records its views:
// the rectangles of the parts it was told to show, topmost first (none: the whole screen).
using View = std::vector<RECT>;

class WindowedPresenter : public backend::Presenter {
public:
    explicit WindowedPresenter(std::vector<View>* views) : views_(views) {}
    const char* name() const override { return "sdl"; }
    void poll() override {}
    void wait(uint32_t) override {}
    void present() override {}
    void set_cursor(backend::Cursor) override {}
    void warp_cursor(int16_t, int16_t) override {}
    bool waits_in_real_time() const override { return false; }
    void set_view(const std::vector<backend::ViewPart>& parts) override {
        View view;
        for (const backend::ViewPart& p : parts) view.push_back(RECT{p.x, p.y, int16_t(p.x + p.w), int16_t(p.y + p.h)});
        views_->push_back(view);
    }

private:
    std::vector<View>* views_;
};

RECT rect_of(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

// Each window shown whole in a part of its own, and nothing else: no part reaches past its
// window (where the screen would show black), none cuts a window off.
void expect_view(const View& view, std::vector<HWND> topmost_first) {
    ASSERT_EQ(view.size(), topmost_first.size());
    for (size_t i = 0; i < view.size(); ++i) {
        RECT expected = rect_of(topmost_first[i]);
        EXPECT_TRUE(EqualRect(&view[i], &expected)) << "part " << i;
    }
}

TEST_F(MessageBoxTest, UnderAWindowedPresenterMessageBoxIsDrawn) {
    std::vector<View> views;
    backend::install(std::make_unique<WindowedPresenter>(&views));
    HWND shown = 0;
    dialog_harness::script() = dialog_harness::Script{{[&](HWND b) {
                                                          shown = b;
                                                          EXPECT_EQ(buttons_of(b).size(), 2u);
                                                          ASSERT_EQ(views.size(), 1u);
                                                          expect_view(views[0], {b});
                                                          user_testing::key_press('N');
                                                      }},
                                                      0,
                                                      nullptr};
    EXPECT_EQ(MessageBox(0, "Keep going?", "Mirovant", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_NE(shown, 0);
    backend::shutdown();
}

// The settings dialog opens the password set-up, which says what to correct in a message
// box: each of the three is shown in a part of its own, the box on top; as each closes the
// view goes back to the others. With another window visible, the whole screen is shown.
TEST_F(DialogTest, EachLoneDialogAndBoxIsShownInAPartOfItsOwn) {
    std::vector<View> views;
    backend::install(std::make_unique<WindowedPresenter>(&views));
    auto proc = [](HWND d, UINT m, WPARAM w, LPARAM l) -> BOOL {
        if (m == WM_COMMAND && w == 126) {  // "&Password..."
            DialogBox(1, "SETUP_PASSWORD", d, dialog_harness::forwarding_proc);
            return TRUE;
        }
        return dialog_harness::ending_proc()(d, m, w, l);
    };
    HWND options = 0, setup = 0;
    run("OPTIONS", 0, proc,
        {[&](HWND d) {
             options = d;
             ASSERT_EQ(views.size(), 1u);
             expect_view(views[0], {options});
             dialog_harness::alt_key('P');
         },
         [&](HWND d) {
             setup = d;
             ASSERT_EQ(views.size(), 2u);
             expect_view(views[1], {setup, options});
             MessageBox(0, "Retyped password is not the same as the new password", "Mirovant", MB_OK | MB_ICONHAND);
             ASSERT_EQ(views.size(), 4u);
             expect_view(views[3], {setup, options});
             EndDialog(d, 1);
         },
         [&](HWND box) {
             ASSERT_EQ(views.size(), 3u);
             expect_view(views[2], {box, setup, options});
             user_testing::key_press(VK_RETURN);
         },
         [&](HWND d) {
             EXPECT_EQ(d, options);
             ASSERT_EQ(views.size(), 5u);
             expect_view(views[4], {options});
             EndDialog(d, 1);
         }});
    EXPECT_EQ(views.size(), 5u);  // nothing left to show: the view stays
    HWND owner = make_owner();
    run("PASSWORD", owner, dialog_harness::ending_proc(), {[](HWND d) { EndDialog(d, 1); }});
    ASSERT_GE(views.size(), 6u);
    EXPECT_TRUE(views.back().empty());
    backend::shutdown();
}

}  // namespace
