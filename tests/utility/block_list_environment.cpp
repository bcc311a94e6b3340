// The library's tests run as the program does: inside the life of one block list.
#include <gtest/gtest.h>

#include "utility/block_list.h"

namespace {

class BlockListEnvironment : public ::testing::Environment {
public:
    void SetUp() override { block_list = new BlockList; }
    void TearDown() override { delete block_list; }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new BlockListEnvironment);

}  // namespace
