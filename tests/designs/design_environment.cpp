// The design tests run as the program does: on a headless screen, inside the life of one
// block list and of the window layer's statics, with app given the program's instance.
#include <gtest/gtest.h>

#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "utility/block_list.h"
#include "winlayer/font_lists.h"
#include "winlayer/statics.h"

namespace {

class DesignEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        user_testing::reset(128, 96);
        block_list = new BlockList;
        build_module_statics();
        app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
    }
    void TearDown() override {
        // As saver_main does: the font lists outlive the block list their nodes come from.
        clear_font_lists();
        destroy_module_statics();
        delete block_list;
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DesignEnvironment);

}  // namespace
