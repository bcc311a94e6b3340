// The owner of every raw block behind the pools: one instance for the whole run, created
// by WinMain before anything is pooled and destroyed after the application has finished.
#pragma once

#include <cstddef>

class BlockList {
public:
    struct Record {
        void* block;
        Record* next;  // the record added before this one
    };

    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;
    // Frees every block and record. The pools forget their free slots, and when this is
    // the program's block list the global is cleared, so no later request reaches freed
    // memory.
    ~BlockList();

    // A block of size bytes from the general heap, recorded at the head of the list; null
    // (and nothing recorded) when the block or its record cannot be had.
    void* allocate(size_t size);

    Record* first = nullptr;
    // Where blocks come from: the general heap. Tests put a failing source here.
    void* (*heap)(size_t size) = nullptr;
};

// The program's block list; null before WinMain creates it and after it is destroyed.
extern BlockList* block_list;
