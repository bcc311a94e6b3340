// The shared fixture of the core tests: a headless screen with the window layer's statics,
// a saver window with its defaults, a seeded run generator, a switch for "a message
// waits", captured message boxes, and designs that answer what a test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/spread/pane.h"
#include "core/saver/saver.h"
#include "platform/user/message_box.h"

namespace core_test {

struct Screen {
    int16_t width;
    int16_t height;
    const char* name;
};

// The screens every size-dependent test runs on: common, large, portrait and tiny.
inline constexpr Screen screens[] = {
    {640, 480, "640x480"}, {1920, 1080, "1920x1080"}, {768, 1024, "768x1024"}, {48, 32, "48x32"}};

// A design whose duration and screen answers the test chooses.
class TestSaver : public Saver {
public:
    int16_t duration() const override { return duration_value; }
    int16_t works_on_erased() const override { return erased; }

    int16_t duration_value = 1;
    int16_t erased = 1;
};

// A copy of a pane's fields, for comparing and printing lists.
struct PaneRect {
    int16_t left, top, right, bottom, flip_x, flip_y, layout;
    bool operator==(const PaneRect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PaneRect& p);

// The panes of the current spread, in list order.
std::vector<PaneRect> pane_rects();
// Appends a pane to the pane list.
Pane* add_pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t layout = 0, int16_t flip_x = 0,
               int16_t flip_y = 0);

// Keeps a design's steps from changing its colour, pen width or palette and from waiting.
void quiet(Saver& s);

// The folder the picture tests write their PNGs into, made when missing: the one that
// MIROVANT_CORE_SNAPSHOTS names, else "mirovant-core-pictures" in the temporary directory.
std::filesystem::path picture_dir();

// Designs are built in the tests (after SetUp), never as fixture members: their base
// constructor reads the saver window and may draw a spread.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen size the spread and the painters see.
    static void use_screen(const Screen& s);
    // Seeds the run's generator.
    static void seed(int32_t s);
    // From now on a message waits for the saver window after that many more tests of the
    // queue (0: at once); -1: no message.
    static void message_after(int32_t polls);

    // Message boxes shown while the test ran.
    std::vector<user::MessageBoxCall> boxes;
};

}  // namespace core_test
