/*
 * Checks the fixed-size slot pool and the global block list from which it gets its memory. A pool
 * takes a block of 256 slots at a time, hands them out in address order and reuses freed slots
 * last in, first out. The fixture swaps in an empty block list, so a test can count its records to
 * see how many blocks were requested.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support.h"
#include "utility/block_list.h"
#include "utility/list.h"
#include "utility/pool.h"

namespace {

struct Slot {
    void* link;
    int32_t payload[2];
};

// Larger than Slot, 32 bytes against 16 with 8-byte pointers, so a request for it does not fit the
// pool's slots.
struct Derived : Slot {
    int32_t more[4];
};

// Shared by the tests, so its free slots would outlive a test if the fixture did not make the pool
// forget them.
Pool<Slot> slot_pool;

// Counts the blocks taken for pools; requests served by the general heap add no record.
int records(const BlockList& list) {
    int n = 0;
    for (const BlockList::Record* r = list.first; r; r = r->next) ++n;
    return n;
}

// Each test runs with a block list of its own, the shared one put back afterwards.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared_ = block_list;
        PoolBase::forget_all_free_slots();  // free slots of the shared list stay behind
        block_list = own_ = new BlockList;
    }
    // The list is deleted while it is still the global one. That deletion sets block_list to null,
    // so the shared list has to be put back afterwards.
    void TearDown() override {
        delete own_;
        block_list = shared_;
    }
    BlockList* own_ = nullptr;
    BlockList* shared_ = nullptr;
};

TEST_F(PoolTest, SlotsComeInAddressOrderAndTheLastFreedComesBackFirst) {
    std::vector<char*> slots;
    for (int k = 0; k < 256; ++k) slots.push_back(static_cast<char*>(slot_pool.allocate(sizeof(Slot))));
    EXPECT_EQ(records(*own_), 1);
    for (int k = 1; k < 256; ++k) EXPECT_EQ(slots[k] - slots[k - 1], ptrdiff_t(sizeof(Slot)));
    EXPECT_EQ(own_->first->block, slots[0]);

    void* extra = slot_pool.allocate(sizeof(Slot));  // the 257th asks for a second block
    EXPECT_EQ(records(*own_), 2);
    // A new block's record goes to the front of the list.
    EXPECT_EQ(own_->first->block, extra);

    // Freed slots are handed out before the unused ones of the second block: 7 then 3 go in, 3
    // then 7 come out.
    slot_pool.release(slots[7], sizeof(Slot));
    slot_pool.release(slots[3], sizeof(Slot));
    EXPECT_EQ(slot_pool.allocate(sizeof(Slot)), slots[3]);
    EXPECT_EQ(slot_pool.allocate(sizeof(Slot)), slots[7]);
}

TEST_F(PoolTest, OtherSizesUseTheGeneralHeap) {
    void* d = slot_pool.allocate(sizeof(Derived));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(records(*own_), 0);
    // The size given back matches the one requested, so the release takes the same route as the
    // allocation.
    slot_pool.release(d, sizeof(Derived));
    slot_pool.release(nullptr, sizeof(Slot));
}

TEST_F(PoolTest, AFailedRefillReportsYieldsNullAndIsTriedAgain) {
    test::ReportCapture capture;
    // Replaces the source of blocks with one that has no memory to give.
    own_->heap = [](size_t) -> void* { return nullptr; };
    EXPECT_EQ(slot_pool.allocate(sizeof(Slot)), nullptr);
    ASSERT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(capture.boxes[0].caption, "error");
    EXPECT_EQ(capture.boxes[0].text, "Out of memory");
    EXPECT_EQ(records(*own_), 0);

    // With a null hook, blocks come from the normal source again, and the pool recovers without
    // being reset.
    own_->heap = nullptr;
    EXPECT_NE(slot_pool.allocate(sizeof(Slot)), nullptr);
    EXPECT_EQ(records(*own_), 1);
    EXPECT_EQ(capture.boxes.size(), 1u);
}

TEST_F(PoolTest, PoolsNeverShareSlots) {
    List<int16_t> ints;
    List<float> floats;
    ints.append(1);
    // Kept for comparing addresses; the node is back in its pool after pop_back and must not be
    // read.
    ListNode<int16_t>* freed = ints.last;
    ints.pop_back();
    floats.append(2.0f);
    EXPECT_NE(static_cast<void*>(floats.last), static_cast<void*>(freed));
    ints.append(3);
    EXPECT_EQ(ints.last, freed);
    // One block for each of the two node pools. The lists are locals, so they give their nodes
    // back before TearDown frees these blocks.
    EXPECT_EQ(records(*own_), 2);
}

TEST_F(PoolTest, DestroyingTheBlockListLeavesNoPathToFreedMemory) {
    test::ReportCapture capture;
    void* slot = slot_pool.allocate(sizeof(Slot));
    slot_pool.release(slot, sizeof(Slot));
    delete own_;
    // Cleared at once, so that TearDown cannot delete the same list twice.
    own_ = nullptr;
    EXPECT_EQ(block_list, nullptr);
    // Without a block list a request is a failed refill, never a reuse of the freed block.
    EXPECT_EQ(slot_pool.allocate(sizeof(Slot)), nullptr);
    EXPECT_EQ(capture.boxes.size(), 1u);

    block_list = own_ = new BlockList;
    EXPECT_NE(slot_pool.allocate(sizeof(Slot)), nullptr);
    EXPECT_EQ(records(*own_), 1);
}

TEST(BlockList, AnEmptyListFreesOnlyItself) {
    BlockList* saved = block_list;
    BlockList* list = new BlockList;
    EXPECT_EQ(list->first, nullptr);
    delete list;
    EXPECT_EQ(block_list, saved);  // not the program's block list: the global stays
}

}  // namespace
