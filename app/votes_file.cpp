// The votes file: "mirovant.ini" in the Windows directory, section "votes", one key per
// table ("sv", "dv", "dpv", "lv", "s" + design number for designs with several variants,
// "bv"), each value the table's counts as signed decimals joined by ";".
#include <cstring>
#include <string>

#include "app/saver_state.h"
#include "app/vote_tables.h"
#include "platform/win16/convert.h"
#include "platform/win16/kernel.h"
#include "utility/decimal.h"

namespace {

const char votes_file[] = "mirovant.ini";
const char votes_section[] = "votes";
constexpr int16_t value_buffer = 1024;

std::string variant_key(int16_t design) { return std::string("s").append(std::to_string(design)); }

void write_counts(const char* key, const Array<int32_t>& counts) {
    std::string text;
    for (uint16_t i = 0; i < counts.count; ++i) {
        if (i) text += ';';
        text += std::to_string(counts.data[i]);
    }
    WritePrivateProfileString(votes_section, key, text.c_str(), votes_file);
}

String read_value(const char* key) {
    char buffer[value_buffer];
    GetPrivateProfileString(votes_section, key, "", buffer, value_buffer, votes_file);
    return String(buffer);
}

// A part's count: its leading decimal number (a sign allowed), truncated towards 0 and
// held to 32 bits; a part that does not begin with a number counts 0.
int32_t count_of(const String& part) { return sat32(decimal_value(part.c_str())); }

// Counts from a stored value, as many as both its parts and the table allow; the others
// keep their start counts.
void read_counts(const String& value, Array<int32_t>& counts, Array<float>& probs) {
    List<String> parts;
    value.split(parts, ";");
    ListIter<String> it(parts);
    it.to_first();
    for (uint16_t i = 0; i < counts.count && it.cur; ++i, it++) counts.data[i] = count_of(it.cur->value);
    SaverState::normalise_votes(counts, probs);
}

void read_table(const char* key, Array<int32_t>& counts, Array<float>& probs) {
    const String value = read_value(key);
    if (value.length()) read_counts(value, counts, probs);
}

}  // namespace

void SaverState::erase_votes() { WritePrivateProfileString(votes_section, nullptr, nullptr, votes_file); }

void SaverState::save_votes() {
    if (ignore_votes) return;
    for_each_history_table(*this, [](const char* key, Array<int32_t>& counts, Array<float>&, List<int16_t>&) {
        write_counts(key, counts);
    });
    for (int16_t d = 0; d < design_slots; ++d)
        if (variant_counts[d].count > 1) write_counts(variant_key(d).c_str(), variant_counts[d]);
    write_counts("bv", bv_counts);
}

void SaverState::load_votes() {
    reset_votes();
    if (ignore_votes) return;
    const String sv = read_value("sv");
    votes_found = sv.length() ? 1 : 0;
    if (!votes_found) return;
    read_counts(sv, sv_counts, sv_probs);
    for_each_history_table(*this, [](const char* key, Array<int32_t>& counts, Array<float>& probs, List<int16_t>&) {
        if (std::strcmp(key, "sv") != 0) read_table(key, counts, probs);
    });
    for (int16_t d = 0; d < design_slots; ++d)
        if (variant_counts[d].count > 1) read_table(variant_key(d).c_str(), variant_counts[d], variant_probs[d]);
    read_table("bv", bv_counts, bv_probs);
}
