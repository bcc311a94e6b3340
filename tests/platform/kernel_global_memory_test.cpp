#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/win16/kernel.h"

namespace {

TEST(GlobalMemory, LocksUnlocksAndFreesABlock) {
    HGLOBAL h = GlobalAlloc(GHND, 100);
    ASSERT_NE(h, 0);
    auto* p = static_cast<uint8_t*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(p[i], 0) << i;  // GMEM_ZEROINIT
    std::memset(p, 7, 100);
    EXPECT_EQ(GlobalLock(h), p);          // the same block, locked twice
    EXPECT_TRUE(GlobalUnlock(h));          // still locked once
    EXPECT_EQ(GlobalFree(h), h);           // a locked block is not freed
    EXPECT_FALSE(GlobalUnlock(h));         // now unlocked
    EXPECT_FALSE(GlobalUnlock(h));         // unlocking an unlocked block changes nothing
    EXPECT_EQ(GlobalFree(h), 0);
    // A freed handle is invalid.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalLock(0), nullptr);
    EXPECT_EQ(GlobalFree(0), 0 + HGLOBAL(0));
}

TEST(GlobalMemory, RefusesHugeBlocksAndGivesEmptyOnesAnAddress) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFF2u), 0);  // a size from a hostile header
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, 0);
    EXPECT_NE(GlobalLock(empty), nullptr);
    GlobalUnlock(empty);
    EXPECT_EQ(GlobalFree(empty), 0);
}

TEST(GlobalMemory, HandlesAreDistinctAndNotReusedAtOnce) {
    std::vector<HGLOBAL> live;
    for (int i = 0; i < 50; ++i) live.push_back(GlobalAlloc(GMEM_MOVEABLE, 16));
    HGLOBAL freed = live[10];
    EXPECT_EQ(GlobalFree(freed), 0);
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_NE(next, freed);
    live[10] = next;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) EXPECT_NE(live[i], live[j]);
    for (HGLOBAL h : live) EXPECT_EQ(GlobalFree(h), 0);
}

}  // namespace
