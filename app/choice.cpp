// The vote-weighted choice interface of the saver window: run-fixed preference orders
// drawn from a local generator seeded with a key plus the run seed, one final draw of
// App::rand, and the short histories of the values chosen lately that the votes reward or
// punish.
#include <vector>

#include "app/saver_state.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"

namespace {

// A draw that keeps being refused this often gives way to the fallback: no seed can hang
// the choice.
constexpr int32_t max_redraws = 65536;

// An ordering of values with the cumulative weight of each position: each position takes a
// random share of the weight still unassigned, and the last reaches exactly 1.
class Ordering {
public:
    explicit Ordering(int16_t n) : values(size_t(n)), cumulative(size_t(n)), placed(size_t(n)) {}

    // Appends a value; its weight is a draw of the local generator times what is left.
    void append(int16_t value, Random& local) {
        const double u = local.uniform();
        const float x = float(u * rest);
        values[size] = value;
        if (value >= 0 && size_t(value) < placed.size()) placed[size_t(value)] = true;
        cumulative[size] = (size ? cumulative[size - 1] : 0.0f) + x;
        rest -= x;
        ++size;
    }
    bool holds(int16_t value) const {
        if (value >= 0 && size_t(value) < placed.size()) return placed[size_t(value)];
        for (size_t i = 0; i < size; ++i)
            if (values[i] == value) return true;
        return false;
    }
    // The value at the first position whose cumulative weight exceeds one draw of
    // App::rand (a float), or 0.
    int16_t pick() {
        cumulative[size - 1] = 1.0f;
        const float v = float(run_rand().uniform());
        for (size_t i = 0; i < size; ++i)
            if (cumulative[i] > v) return values[i];
        return 0;
    }

private:
    std::vector<int16_t> values;
    std::vector<float> cumulative;
    std::vector<bool> placed;  // values 0 .. n - 1 appended already (the choices' usual values)
    size_t size = 0;
    float rest = 1.0f;
};

// A local generator seeded with the key plus the run seed (a 32-bit sum).
Random local_generator(int32_t offset, int32_t run_seed) {
    return Random(int32_t(uint32_t(offset) + uint32_t(run_seed)));
}

void note(List<int16_t>& history, int16_t value) {
    if (history.count >= history_length) history.pop_back();
    history.prepend(value);
}

// Returns the counter's value and moves it on, modulo n.
int16_t cycle(int16_t& counter, int16_t n) {
    const int16_t v = counter;
    counter = int16_t((v + 1) % n);
    return v;
}

}  // namespace

int16_t SaverState::weighted_choice(int16_t count, int32_t offset) {
    if (count < 1) return 0;
    Random local = local_generator(offset, run_seed);
    Ordering order(count);
    std::vector<bool> taken(static_cast<size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        int16_t j = 0;
        int32_t tries = 0;
        do {
            const double u = local.uniform();
            j = int16_t(ftoi32(u * count));
        } while (taken[size_t(j)] && ++tries < max_redraws);
        if (taken[size_t(j)]) {
            j = 0;
            while (taken[size_t(j)]) ++j;
        }
        taken[size_t(j)] = true;
        order.append(j, local);
    }
    return order.pick();
}

int16_t SaverState::weighted_pick(const Array<float>& probs, int32_t offset) {
    const int16_t n = int16_t(probs.count);
    if (n < 1) return 0;
    Array<int16_t> rank(probs.count);
    probs.sort_index(rank, 0);
    Random local = local_generator(offset, run_seed);
    Ordering order(n);
    for (int16_t i = 0; i < n; ++i) {
        const float v = float(local.uniform());
        int16_t index = 0;
        float sum = 0;
        for (int16_t j = 0; j < n; ++j) {
            sum += probs[rank[j]];
            if (v < sum && !order.holds(rank[j])) {
                index = rank[j];
                break;
            }
        }
        order.append(index, local);
    }
    return order.pick();
}

int16_t SaverState::pick_by_weight(const Array<float>& probs) {
    const double v = run_rand().uniform();
    float sum = 0;
    for (int32_t i = probs.base; i < probs.base + probs.count; ++i) {
        sum += probs[i];
        if (v < sum) return int16_t(i);
    }
    return 0;
}

int16_t SaverState::choose_variant(int16_t count, int32_t design) {
    if (design >= 0 && design < design_slots && variant_probs[design].count == uint16_t(count))
        return weighted_pick(variant_probs[design], design);
    return weighted_choice(count, design);
}

int16_t SaverState::choose_dv() {
    return cycle_mode ? cycle(cycle_kind, shape_kind_slots) : weighted_pick(dv_probs, 1003);
}

int16_t SaverState::choose_dpv() {
    return cycle_mode ? cycle(cycle_kind, shape_kind_slots) : weighted_pick(dpv_probs, 1006);
}

int16_t SaverState::choose_lv() {
    return cycle_mode ? cycle(cycle_line, line_type_slots) : weighted_pick(lv_probs, 1004);
}

void SaverState::note_design(int16_t design) { note(design_history, design); }
void SaverState::note_dv(int16_t kind) { note(dv_history, kind); }
void SaverState::note_dpv(int16_t kind) { note(dpv_history, kind); }
void SaverState::note_lv(int16_t line_type) { note(lv_history, line_type); }

void SaverState::note_variant(int16_t design, int16_t variant) {
    if (design >= 0 && design < design_slots) note(variant_histories[design], variant);
}

void SaverState::clear_histories() {
    for (int16_t d = 0; d < design_slots; ++d) variant_histories[d].clear();
    design_history.clear();
    dv_history.clear();
    dpv_history.clear();
    lv_history.clear();
}

void SaverState::normalise_votes(const Array<int32_t>& counts, Array<float>& probs) {
    const uint16_t n = probs.count < counts.count ? probs.count : counts.count;
    double sum = 0;
    for (uint16_t i = 0; i < n; ++i) sum += counts.data[i];
    if (sum == 0) {
        if (probs.count) probs.fill(float(1.0 / probs.count));
        return;
    }
    for (uint16_t i = 0; i < n; ++i) probs.data[i] = float(counts.data[i] / sum);
}
