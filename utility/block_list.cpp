/*
 * Hands out heap blocks and links a record of each, so that destroying the list frees them all
 * together.
 */
#include "utility/block_list.h"

#include <cstdlib>
#include <new>

#include "utility/pool.h"

BlockList* block_list = nullptr;

BlockList::~BlockList() {
    for (Record* r = first; r;) {
        Record* next = r->next;
        std::free(r->block);
        delete r;
        r = next;
    }
    first = nullptr;
    PoolBase::forget_all_free_slots();
    if (block_list == this) block_list = nullptr;
}

void* BlockList::allocate(size_t size) {
    // Whatever heap returns must be releasable with std::free, which the destructor uses.
    void* block = heap ? heap(size) : std::malloc(size);
    if (!block) return nullptr;
    Record* r = new (std::nothrow) Record{block, first};
    if (!r) {
        std::free(block);
        return nullptr;
    }
    first = r;
    return block;
}
