// Global memory blocks behind 16-bit handles. A handle indexes the block table; freed
// handles are reused only after the others, so a stale handle rarely finds a new block.
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/win16/kernel.h"

namespace {

constexpr DWORD max_block_bytes = 64u << 20;

struct Block {
    std::unique_ptr<uint8_t[]> data;
    uint16_t locks = 0;
    bool live = false;
};

struct BlockTable {
    std::vector<Block> blocks = std::vector<Block>(1);  // entry 0 is the null handle
    size_t next = 1;

    Block* find(HGLOBAL h) {
        return (h != 0 && h < blocks.size() && blocks[h].live) ? &blocks[h] : nullptr;
    }

    // The first free entry at or after next, growing the table while there is room.
    HGLOBAL free_handle() {
        for (size_t tries = 1; tries < 0x10000; ++tries) {
            if (next >= 0x10000) next = 1;
            if (next >= blocks.size()) blocks.resize(next + 1);
            if (!blocks[next].live) return HGLOBAL(next++);
            ++next;
        }
        return 0;
    }
};

BlockTable& table() {
    static BlockTable t;
    return t;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (bytes > max_block_bytes) return 0;
    HGLOBAL h = table().free_handle();
    if (!h) return 0;
    // At least one byte, so that locking even an empty block gives an address.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[bytes ? bytes : 1]);
    if (!data) return 0;
    if (flags & GMEM_ZEROINIT) std::memset(data.get(), 0, bytes ? bytes : 1);
    Block& b = table().blocks[h];
    b.data = std::move(data);
    b.locks = 0;
    b.live = true;
    return h;
}

void* GlobalLock(HGLOBAL mem) {
    Block* b = table().find(mem);
    if (!b) return nullptr;
    if (b->locks < 0xFFFF) ++b->locks;
    return b->data.get();
}

BOOL GlobalUnlock(HGLOBAL mem) {
    Block* b = table().find(mem);
    if (!b || b->locks == 0) return FALSE;
    return --b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    Block* b = table().find(mem);
    if (!b || b->locks > 0) return mem;
    b->data.reset();
    b->live = false;
    return 0;
}
