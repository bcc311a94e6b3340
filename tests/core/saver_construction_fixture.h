// The fixture of the tests that construct designs: the core fixture with the votes at their
// start counts, a display palette made on a screen of the chosen depth, and a screen
// device context for drawing.
#pragma once

#include <cstdint>
#include <string>

#include "core/support.h"
#include "winlayer/dc.h"

namespace core_test {

class DesignTest : public CoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh 640 x 480 screen of depth 8 or 24 with the display's palette made on it
    // from the run's generator seeded with palette_seed.
    static void use_depth(int16_t depth, int32_t palette_seed = 4242);
    // The print line of a design with the free-memory figure taken out (it is the host's).
    static std::string print_line(const Saver& s);

    // A device context on the whole screen; released by TearDown.
    Dc& screen_dc();

private:
    Dc screen;
};

}  // namespace core_test
