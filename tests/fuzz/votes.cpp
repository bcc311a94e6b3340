// The votes file: each input is the text of "mirovant.ini", then (after a zero byte) a
// script of byte pairs, each a choice noted in a history or a vote:
//   0 design, 1 shape kind ("dv"), 2 shape kind ("dpv"), 3 line type, 4 start mode,
//   5 variant (of the value's design, the variant the next pair's value), 6 a vote for,
//   7 a vote against
// with the value as a signed byte, so that values outside the tables come too. The votes
// are loaded, the script runs, the votes are saved (each vote saves them too) and loaded
// again by a second state: every stored table's counts read back as they were saved.
#include <cstdint>
#include <string>

#include "app/saver_state.h"
#include "fuzz_support.h"

namespace {

// Each vote writes the file a dozen times: two of them are enough for a round trip.
constexpr int max_votes = 2;

void run_script(SaverState& s, std::string_view script) {
    int votes = 0;
    for (size_t i = 0; i + 1 < script.size(); i += 2) {
        const int16_t value = int8_t(script[i + 1]);
        switch (uint8_t(script[i]) % 8) {
            case 0: s.note_design(value); break;
            case 1: s.note_dv(value); break;
            case 2: s.note_dpv(value); break;
            case 3: s.note_lv(value); break;
            case 4: s.start_mode = value; break;
            case 5:
                if (i + 3 < script.size()) s.note_variant(value, int8_t(script[i + 3]));
                i += 2;
                break;
            case 6:
                if (votes++ < max_votes) s.vote_for();
                break;
            case 7:
                if (votes++ < max_votes) s.vote_against();
                break;
        }
    }
}

bool same_counts(SaverState& a, SaverState& b) {
    bool same = a.sv_counts == b.sv_counts && a.dv_counts == b.dv_counts && a.dpv_counts == b.dpv_counts &&
                a.lv_counts == b.lv_counts && a.bv_counts == b.bv_counts;
    // A design of one variant has no stored table: its count means nothing.
    for (uint16_t d = 0; d < design_slots; ++d)
        if (a.variant_counts[d].count > 1) same = same && a.variant_counts[d] == b.variant_counts[d];
    return same;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::program_environment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script = fuzz::write_windows_file("mirovant.ini", data, size);
    SaverState voted;
    voted.load_votes();
    run_script(voted, script);
    voted.save_votes();
    SaverState loaded;
    loaded.load_votes();
    fuzz::require(loaded.votes_found == 1, "saved votes are found");
    fuzz::require(same_counts(voted, loaded), "the counts survive a round trip through the file");
    return 0;
}
