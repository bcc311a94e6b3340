// The environment of the test programs of the window layer and above: they run as the
// program does, on a headless screen, inside the life of one block list and of the window
// layer's statics, with app given the program's instance and an empty command line.
// Each test program registers it once from one of its files.
#pragma once

#include <gtest/gtest.h>

#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "utility/block_list.h"
#include "winlayer/font_lists.h"
#include "winlayer/statics.h"

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        user_testing::reset(128, 96);
        block_list = new BlockList;
        build_module_statics();
        app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
    }
    void TearDown() override {
        // As the program does after its loop: the font lists outlive the block list their
        // nodes come from, and nothing pooled is left when the block list goes.
        clear_font_lists();
        destroy_module_statics();
        delete block_list;
    }
};
