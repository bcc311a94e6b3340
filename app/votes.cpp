// The votes: F4 rewards and F5 punishes the values that made the recent pictures (the
// choice histories and the start mode), with weights that fall with age; Shift+F5 goes
// back to the start counts.
#include "app/saver_state.h"
#include "app/vote_tables.h"

namespace {

constexpr int32_t sv_start[design_slots] = {0, 5, 7, 9, 1, 6, 5, 7, 8, 7, 7, 5, 1, 5,
                                            7, 7, 5, 3, 4, 3, 8, 5, 10, 1, 5, 2, 8, 7};
constexpr int32_t dv_start[shape_kind_slots] = {304, 304, 304, 38, 304, 38, 304, 38, 38, 38, 38, 152, 38,
                                                304, 38,  38,  9,  304, 304, 38, 9,  19, 9,  38, 38, 9,
                                                19,  9,   38,  38, 9,   9,   9,  38, 38, 304, 38, 304};
constexpr int32_t dpv_start[shape_kind_slots] = {400, 200, 0, 0,  0,  0,  0,   0,   0, 25, 0, 100, 0,
                                                 200, 50,  150, 25, 200, 0, 150, 25, 25, 0, 0, 2,  2,
                                                 5,   5,   12,  12, 2,   2, 2,   50, 25, 50, 100, 200};
constexpr int32_t lv_start[line_type_slots] = {144, 9, 18, 9, 9, 4, 4, 4, 9};
constexpr int32_t bv_start[start_mode_slots] = {100, 5, 1, 1};

// Designs with more than one variant, and how many.
constexpr struct {
    int16_t design;
    uint16_t variants;
} variant_designs[] = {{1, 11}, {2, 8}, {7, 5}, {9, 13}, {18, 14}, {19, 8}, {20, 2}, {22, 3}, {26, 6}, {27, 4}};

template <class T>
void set_length(Array<T>& a, uint16_t n) {
    a.resize(n, 0, 1);
    a.base = 0;
}

void set_counts(Array<int32_t>& counts, const int32_t* start, uint16_t n) {
    set_length(counts, n);
    for (uint16_t i = 0; i < counts.count; ++i) counts.data[i] = start[i];
}

// One vote of the weight on a count: added (sign 1), or subtracted (sign -1) with a result
// of 0 or less becoming 1.
void add_vote(int32_t& count, int32_t weight, int16_t sign) {
    count = int32_t(uint32_t(count) + uint32_t(sign * weight));
    if (sign < 0 && count <= 0) count = 1;
}

// A vote of each history entry's recency weight: n * n for the newest of n entries, down
// to 1 for the oldest. Values that are not an index of the table are skipped.
void vote_on(Array<int32_t>& counts, const List<int16_t>& history, int16_t sign) {
    const int32_t n = history.count;
    int32_t age = 0;
    for (const ListNode<int16_t>* node = history.last ? history.last->next : nullptr; node;
         node = node == history.last ? nullptr : node->next, ++age) {
        const int16_t v = node->value;
        if (v < counts.base || v >= counts.base + counts.count) continue;
        add_vote(counts[v], (n - age) * (n - age), sign);
    }
}

// A vote for (sign 1) or against (sign -1) the recent choices and the current start mode;
// then saved, and the histories cleared.
void vote(SaverState& s, int16_t sign) {
    for_each_history_table(s, [&](const char*, Array<int32_t>& counts, Array<float>& probs, List<int16_t>& history) {
        vote_on(counts, history, sign);
        SaverState::normalise_votes(counts, probs);
    });
    for (int16_t d = 0; d < design_slots; ++d) {
        vote_on(s.variant_counts[d], s.variant_histories[d], sign);
        SaverState::normalise_votes(s.variant_counts[d], s.variant_probs[d]);
    }
    if (s.start_mode >= 0 && s.start_mode < int16_t(s.bv_counts.count)) add_vote(s.bv_counts[s.start_mode], 1, sign);
    SaverState::normalise_votes(s.bv_counts, s.bv_probs);
    s.votes_found = 1;
    s.save_votes();
    s.clear_histories();
}

}  // namespace

void SaverState::vote_for() { vote(*this, 1); }

void SaverState::vote_against() { vote(*this, -1); }

void SaverState::clear_votes() {
    reset_votes();
    erase_votes();
    clear_histories();
}

void SaverState::reset_votes() {
    set_counts(sv_counts, sv_start, design_slots);
    set_counts(dv_counts, dv_start, shape_kind_slots);
    set_counts(dpv_counts, dpv_start, shape_kind_slots);
    set_counts(lv_counts, lv_start, line_type_slots);
    set_counts(bv_counts, bv_start, start_mode_slots);
    for (int16_t d = 0; d < design_slots; ++d) {
        uint16_t n = 1;
        for (const auto& v : variant_designs)
            if (v.design == d) n = v.variants;
        // Every variant starts equally likely: each count is the number of variants.
        set_length(variant_counts[d], n);
        variant_counts[d].fill(int32_t(n));
        set_length(variant_probs[d], n);
        normalise_votes(variant_counts[d], variant_probs[d]);
    }
    for_each_history_table(*this, [](const char*, Array<int32_t>& counts, Array<float>& probs, List<int16_t>&) {
        normalise_votes(counts, probs);
    });
    normalise_votes(bv_counts, bv_probs);
    shadow_chance = 0.1;
}
