/*
 * Gives every core test the same starting state: a reset headless user layer, fixed seeds, a saver
 * window and plain spread settings. SetUp installs hooks for waiting messages, boxes and beeps,
 * and TearDown removes them. The waiting message is a countdown that message_after sets and the
 * polling hook uses up.
 */
#include "core/support.h"

#include <cstdlib>
#include <ostream>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "platform/testing.h"
#include "utility/app_hooks.h"
#include "utility/block_list.h"
#include "utility/random.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/statics.h"

namespace core_test {

namespace {

// The tests run as the program does: inside the life of one block list.
class BlockListEnvironment : public ::testing::Environment {
public:
    void SetUp() override { block_list = new BlockList; }
    void TearDown() override { delete block_list; }
};
// Registered during static initialisation, before any test runs; googletest owns the object and
// deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new BlockListEnvironment);

// Negative means no message, 0 a message at every poll, and a positive count that many quiet polls
// first.
int32_t polls_left = -1;

// With 1 left, the first poll answers false and leaves 0; later polls answer true until the count
// is set again.
bool message_waiting() {
    if (polls_left < 0) return false;
    if (polls_left == 0) return true;
    --polls_left;
    return false;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PaneRect& p) {
    return out << "(" << p.left << ", " << p.top << ", " << p.right << ", " << p.bottom << " flips " << p.flip_x
               << p.flip_y << " layout " << p.layout << ")";
}

std::vector<PaneRect> pane_rects() {
    std::vector<PaneRect> v;
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        const Pane& p = *it.cur->value;
        v.push_back({p.left, p.top, p.right, p.bottom, p.flip_x, p.flip_y, p.layout});
    }
    return v;
}

Pane* add_pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t layout, int16_t flip_x,
               int16_t flip_y) {
    // Pane takes the flips before the layout, unlike this function; all are int16_t, so a swap
    // would still compile.
    Pane* p = new Pane(left, top, right, bottom, flip_x, flip_y, layout);
    panes.append(p);
    return p;
}

void CoreTest::SetUp() {
    user_testing::reset(640, 480, 8, 1);
    if (!module_statics_built()) build_module_statics();
    app.cmd_line = "";
    seed(12345);
    use_screen(screens[0]);
    // The constructor stores the window in swin, through which TearDown deletes it.
    new SaverWin;
    if (!display.palette) display.make_palette();
    // A generator of its own, so filling the table takes no draws from the run's generator.
    Random table(777);
    for (int16_t i = 0; i < swin->run_rands.count; ++i) swin->run_rands[i] = float(table.uniform());
    swin->speed = 2;
    spread_mode = 0;
    run_fraction = 0.5f;
    duration_total = 100;
    units_since_clear = 100;
    spread_type = 1;
    spread_life = 1000000;  // designs built by a test keep the test's spread
    long_spreads = 0;
    // The count is a global, so one left by an earlier test must be cleared.
    message_after(-1);
    app_hooks.message_waits = message_waiting;
    // Answers 1 (IDOK) at once. The hook captures this fixture, so it must be removed before the
    // fixture is destroyed.
    user::set_message_box_hook([this](const user::MessageBoxCall& c) {
        boxes.push_back(c);
        return int16_t(1);
    });
    user::set_message_beep_hook([](UINT) {});
}

void CoreTest::TearDown() {
    clear_panes();
    delete swin;
    app_hooks.message_waits = nullptr;
    user::set_message_box_hook(nullptr);
    user::set_message_beep_hook(nullptr);
}

void quiet(Saver& s) {
    // Countdowns this long do not run out within a test.
    s.colour_countdown = s.width_countdown = 1000000000;
    s.bounce = 0;
    s.rotation_mode = 0;
    s.step_delay = 0;
}

std::filesystem::path picture_dir() {
    const char* named = std::getenv("MIROVANT_CORE_SNAPSHOTS");
    // A variable that is set but empty counts as unset.
    const std::filesystem::path dir =
        named && *named ? std::filesystem::path(named) : std::filesystem::temp_directory_path() / "mirovant-core-pictures";
    std::error_code ignored;
    // The error_code form does not throw, and a failure here goes unreported.
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

void CoreTest::use_screen(const Screen& s) {
    display.width = s.width;
    display.height = s.height;
}

void CoreTest::seed(int32_t s) { app.rand.set_seed(s); }

void CoreTest::message_after(int32_t polls) { polls_left = polls; }

}  // namespace core_test
