/*
 * Serves fixed-size slots from free lists threaded through the free memory itself. Taking pops the
 * head, after a refill if the list is empty, and giving back pushes. Pools that have obtained a
 * block form one static chain, along which all their lists can be emptied together.
 */
#include "utility/pool.h"

#include <cstring>

#include "utility/block_list.h"
#include "utility/report.h"

PoolBase* PoolBase::pools_ = nullptr;

namespace {

constexpr size_t slots_per_block = 256;

// Copied as bytes because a slot's address need not be aligned for a pointer.
void* link_of(void* slot) {
    void* next;
    std::memcpy(&next, slot, sizeof next);
    return next;
}

void set_link(void* slot, void* next) { std::memcpy(slot, &next, sizeof next); }

}  // namespace

void PoolBase::forget_all_free_slots() {
    for (PoolBase* p = pools_; p; p = p->next_pool_) p->head_ = nullptr;
}

void PoolBase::refill(size_t slot_size) {
    char* block = block_list ? static_cast<char*>(block_list->allocate(slot_size * slots_per_block)) : nullptr;
    if (!block) {
        report("error", "Out of memory");
        return;
    }
    // Linked on the first refill only; a second linking would close the chain into a loop.
    if (!listed_) {
        next_pool_ = pools_;
        pools_ = this;
        listed_ = true;
    }
    for (size_t k = 0; k + 1 < slots_per_block; ++k) set_link(block + k * slot_size, block + (k + 1) * slot_size);
    set_link(block + (slots_per_block - 1) * slot_size, nullptr);
    head_ = block;
}

void* PoolBase::take(size_t slot_size) {
    if (!head_) refill(slot_size);
    void* slot = head_;
    if (slot) head_ = link_of(slot);
    return slot;
}

void PoolBase::give_back(void* slot) {
    if (!block_list) return;  // its block went with the block list
    set_link(slot, head_);
    head_ = slot;
}
