// A table of colours with an exact nearest-colour search: the entry of the least squared RGB
// distance, the lowest index among equals.
//
// The search reads each entry's distance and index as one key, distance x 1024 + index, so
// the least key names the answer, ties included; it computes the keys eight entries at a time
// (four without AVX2), which keeps a search of a few hundred entries to some tens of
// nanoseconds and needs nothing rebuilt when an entry changes.
#pragma once

#include <cstdint>
#include <vector>

namespace gdi {

class ColourTable {
public:
    static constexpr int32_t kMaxEntries = 1024;

    ColourTable() = default;
    // n entries (at most kMaxEntries), all black.
    explicit ColourTable(int32_t n) { resize(n); }
    void resize(int32_t n);
    int32_t size() const { return n_; }
    // Entry i becomes the colour 0x00RRGGBB.
    void set(int32_t i, uint32_t xrgb);
    // The nearest entry to a colour 0x00RRGGBB; 0 for an empty table.
    int32_t nearest(uint32_t xrgb) const { return nearest(xrgb, fastest()); }

    // The searches by instruction set; nearest() takes the fastest the processor has, and a
    // search named must be available.
    enum class Search : uint8_t { Sse2, Avx2 };
    static bool available(Search s);
    static Search fastest();
    int32_t nearest(uint32_t xrgb, Search s) const;

private:
    // Per entry, as 16-bit lanes: (red, green) in rg_, (blue, 0) in b_. Entries past n_ up to
    // a multiple of eight copy entry 0, whose own key is always the smaller.
    std::vector<int16_t> rg_, b_;
    int32_t n_ = 0;
};

}  // namespace gdi
