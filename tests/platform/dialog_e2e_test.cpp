// End to end under a real X server (tests/e2e/dialog_typing.sh runs it under Xvfb): the
// program's dialogs alone on the screen, each in an SDL2 window of its own size where the
// dialog lies; xdotool types and clicks into them, and the dialog procedure reads what
// was typed and chosen. Skipped unless MIROVANT_E2E is set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/backend/presenter.h"
#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/resources.h"

namespace {

constexpr UINT give_up_timer = 9;
constexpr UINT give_up_ms = 30000;

struct Seen {
    std::string password;
    UINT fast = 0, safe = 0;
    RECT dialog{};
    std::string script;  // run in the background once the dialog is up
};
Seen seen;

// xdotool in the background: find the dialog's own window (the one of its geometry: the
// window of a dialog that went before may still be shown), note its geometry, then the
// keys and clicks, which name that window $win.
void start_script(HWND dialog, const std::string& actions) {
    const std::string dir = std::getenv("MIROVANT_E2E_DIR");
    RECT r;
    GetWindowRect(dialog, &r);
    // A file of the dialog's own: the script of the dialog before may still be reading its.
    const std::string path = dir + "/script" + std::to_string(dialog) + ".sh";
    std::ofstream script(path);
    script << "want='" << r.left << ' ' << r.top << ' ' << r.right - r.left << ' ' << r.bottom - r.top << "'\n"
           << "win=\n"
           << "for _ in $(seq 100); do\n"
           << "  for c in $(xdotool search --onlyvisible --name '^Mirovant$'); do\n"
           << "    eval \"$(xdotool getwindowgeometry --shell \"$c\")\"\n"
           << "    [ \"$X $Y $WIDTH $HEIGHT\" = \"$want\" ] && win=$c\n"
           << "  done\n"
           << "  [ -n \"$win\" ] && break\n"
           << "  sleep 0.1\n"
           << "done\n"
           << "xdotool windowfocus --sync \"$win\"\n"
           << "sleep 0.5\n"
           << "xdotool getwindowgeometry --shell \"$win\" > " << dir << "/geometry\n";
    if (const char* shots = std::getenv("MIROVANT_DIALOG_SNAPSHOTS"))
        script << "import -window root " << shots << "/xvfb_dialog.png\n";
    script << actions << "\n";
    script.close();
    std::system(("sh " + path + " &").c_str());
}

BOOL password_proc(HWND d, UINT m, WPARAM w, LPARAM) {
    switch (m) {
        case WM_INITDIALOG:
            SendDlgItemMessage(d, 104, EM_LIMITTEXT, 19, 0);
            SendDlgItemMessage(d, 104, EM_SETPASSWORDCHAR, '*', 0);
            GetWindowRect(d, &seen.dialog);
            SetTimer(d, give_up_timer, give_up_ms, nullptr);
            start_script(d, "xdotool type --delay 40 'Open Sesame'; xdotool key Return");
            return TRUE;
        case WM_TIMER: EndDialog(d, -1); return TRUE;
        case WM_COMMAND:
            if (w == IDOK) {
                char text[20];
                GetDlgItemText(d, 104, text, sizeof text);
                seen.password = text;
                EndDialog(d, 1);
            } else if (w == IDCANCEL) {
                EndDialog(d, 0);
            }
            return TRUE;
        default: return FALSE;
    }
}

// The control's centre in the SDL2 window, whose corner is the dialog's.
std::string window_point(HWND d, int16_t id) {
    RECT r, c;
    GetWindowRect(d, &r);
    GetWindowRect(GetDlgItem(d, id), &c);
    return std::to_string((c.left + c.right) / 2 - r.left) + " " + std::to_string((c.top + c.bottom) / 2 - r.top);
}

BOOL options_proc(HWND d, UINT m, WPARAM w, LPARAM) {
    switch (m) {
        case WM_INITDIALOG:
            CheckRadioButton(d, 203, 205, 204);
            SetTimer(d, give_up_timer, give_up_ms, nullptr);
            start_script(d, "xdotool mousemove --window \"$win\" " + window_point(d, 205) +
                                " click 1; sleep 0.3; xdotool key alt+f; sleep 0.3; xdotool key Return");
            return TRUE;
        case WM_TIMER: EndDialog(d, -1); return TRUE;
        case WM_COMMAND:
            if (w == IDOK) {
                seen.fast = IsDlgButtonChecked(d, 205);
                seen.safe = IsDlgButtonChecked(d, 209);
                EndDialog(d, 1);
            }
            return TRUE;
        default: return FALSE;
    }
}

std::map<std::string, int> read_geometry() {
    std::ifstream in(std::string(std::getenv("MIROVANT_E2E_DIR")) + "/geometry");
    std::map<std::string, int> out;
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) out[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    return out;
}

TEST(DialogE2E, TypedAndClickedIntoDialogsAloneOnTheScreen) {
    if (!std::getenv("MIROVANT_E2E") || !std::getenv("MIROVANT_E2E_DIR"))
        GTEST_SKIP() << "runs under Xvfb from tests/e2e";
    backend::shutdown();
    ASSERT_STREQ(backend::presenter().name(), "sdl");
    kernel::clear_resources();
    register_resources();

    EXPECT_EQ(DialogBox(1, "PASSWORD", 0, password_proc), 1);
    EXPECT_EQ(seen.password, "Open Sesame");
    std::map<std::string, int> g = read_geometry();
    EXPECT_EQ(g["WIDTH"], seen.dialog.right - seen.dialog.left);
    EXPECT_EQ(g["HEIGHT"], seen.dialog.bottom - seen.dialog.top);
    EXPECT_EQ(g["X"], seen.dialog.left);
    EXPECT_EQ(g["Y"], seen.dialog.top);
    // Centred on the display.
    EXPECT_LE(std::abs(seen.dialog.left + seen.dialog.right - GetSystemMetrics(SM_CXSCREEN)), 1);

    EXPECT_EQ(DialogBox(1, "OPTIONS", 0, options_proc), 1);
    EXPECT_EQ(seen.fast, 1u);
    EXPECT_EQ(seen.safe, 1u);
    backend::shutdown();
}

}  // namespace
