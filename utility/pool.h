// Pooled allocation of one type: a free list of slots of exactly the type's size, refilled
// with blocks of 256 slots from the program's block list. A freed slot keeps the link to
// the next free slot in its first bytes (the object no longer exists there) and is the
// first to be handed out again. A request of another size (a derived class) goes to the
// general heap.
#pragma once

#include <cstddef>
#include <new>

// The part every pool shares: its free-list head and its place in the list of pools that
// the block list resets when it frees the blocks.
class PoolBase {
public:
    constexpr PoolBase() = default;

    // Forgets every free slot (their blocks are gone).
    static void forget_all_free_slots();

protected:
    // One slot off the free list, refilling it with a block of 256 slots of slot_size
    // bytes when empty; null (after reporting "Out of memory") when no block can be had.
    void* take(size_t slot_size);
    void give_back(void* slot);

private:
    void refill(size_t slot_size);

    void* head_ = nullptr;
    PoolBase* next_pool_ = nullptr;
    bool listed_ = false;
    static PoolBase* pools_;
};

template <class T>
class Pool : public PoolBase {
public:
    constexpr Pool() = default;

    void* allocate(size_t size) noexcept {
        static_assert(sizeof(T) >= sizeof(void*), "a free slot holds a link");
        if (size != sizeof(T)) return ::operator new(size, std::nothrow);
        return take(sizeof(T));
    }
    void release(void* p, size_t size) noexcept {
        if (!p) return;
        if (size != sizeof(T)) ::operator delete(p);
        else give_back(p);
    }
};
