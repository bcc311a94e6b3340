// INI files through the profile calls: each input is a file's text, then (after a zero
// byte) a script of edits and reads, one a line:
//   =section|key|value   write a value        -section|key   delete a key
//   !section             delete a section     ?section|size  list the keys into size bytes
//   <section|key|size    read a value into size bytes
// Every call reads the file afresh and every edit writes it back, so each step parses,
// edits, writes and reads again. After each step: the file's text reads back byte for
// byte; a written value reads back (line breaks as blanks, blanks around it taken off); a
// deleted key or section is gone, every copy of it; a refused edit leaves the file as it
// was; the keys and values of the sections and keys the script names that the step did not
// touch are as they were; reads stay inside their buffers and give what the file holds.
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/kernel/ini_document.h"
#include "platform/win16/kernel.h"

namespace {

const char ini_file[] = "fuzz.ini";
constexpr size_t max_steps = 64;

struct Step {
    char op = 0;
    std::string section, key, value;
    int16_t size = 0;
};

std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    for (;;) {
        const size_t bar = line.find('|');
        out.emplace_back(line.substr(0, bar));
        if (bar == std::string_view::npos) return out;
        line.remove_prefix(bar + 1);
    }
}

int16_t size_of(const std::string& digits) {
    int32_t n = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9') n = std::min(n * 10 + (c - '0'), 32767);
    return int16_t(n);
}

std::vector<Step> read_script(std::string_view script) {
    std::vector<Step> steps;
    while (!script.empty() && steps.size() < max_steps) {
        const size_t end = script.find_first_of(std::string_view("\n\0", 2));
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (line.empty()) continue;
        const std::vector<std::string> f = fields(line.substr(1));
        auto field = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
        Step s{line[0], field(0), field(1), field(2), 0};
        if (s.op == '?') s.size = size_of(field(1));
        if (s.op == '<') s.size = size_of(field(2));
        steps.push_back(std::move(s));
    }
    return steps;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The value a write stores, as it reads back: a line break becomes a blank, and the blanks
// at either end are not part of it.
std::string stored_form(const std::string& value) {
    std::string s = value;
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// What the file holds for the names the script uses: each section's keys, and the value
// of each of those keys and of each key the script names.
struct Snapshot {
    struct Section {
        std::string name;
        std::vector<std::string> keys;
        std::vector<std::pair<std::string, std::optional<std::string>>> values;
    };
    std::string text;
    std::vector<Section> sections;
};

Snapshot snapshot(const std::vector<std::string>& sections, const std::vector<std::string>& keys) {
    Snapshot s;
    s.text = fuzz::windows_dir().read(ini_file);
    const kernel::IniDocument doc(s.text);
    fuzz::require(doc.text() == s.text, "the file's text reads back byte for byte");
    for (const std::string& name : sections) {
        Snapshot::Section sec{name, doc.keys(name), {}};
        auto add_values = [&](const std::vector<std::string>& of) {
            for (const std::string& k : of) sec.values.emplace_back(k, doc.find(name, k));
        };
        add_values(sec.keys);
        add_values(keys);
        s.sections.push_back(std::move(sec));
    }
    return s;
}

// The keys of a section after the step, as the step should leave them.
std::vector<std::string> expected_keys(const Step& step, const std::vector<std::string>& before) {
    if (step.op == '!') return {};
    std::vector<std::string> keys;
    bool found = false;
    for (const std::string& k : before) {
        const bool same = same_name(k, step.key);
        found = found || same;
        if (!(same && step.op == '-')) keys.push_back(k);
    }
    if (step.op == '=' && !found) keys.push_back(step.key);
    return keys;
}

void check_edit(const Step& step, bool written, const Snapshot& before, const Snapshot& after) {
    if (!written) {
        fuzz::require(after.text == before.text, "a refused edit leaves the file as it was");
        return;
    }
    const kernel::IniDocument doc(after.text);
    for (size_t i = 0; i < before.sections.size(); ++i) {
        const Snapshot::Section& b = before.sections[i];
        const Snapshot::Section& a = after.sections[i];
        const bool this_section = same_name(b.name, step.section);
        if (!this_section) {
            fuzz::require(a.keys == b.keys, "the keys of another section survive an edit");
            fuzz::require(a.values == b.values, "the values of another section survive an edit");
            continue;
        }
        fuzz::require(a.keys == expected_keys(step, b.keys), "an edited section keeps its other keys, in order");
        for (const auto& [key, value] : b.values) {
            const auto now = doc.find(b.name, key);
            if (step.op == '!') fuzz::require(!now, "a deleted section is gone, every copy");
            else if (!same_name(key, step.key)) fuzz::require(now == value, "the other keys of an edited section survive");
            else if (step.op == '-') fuzz::require(!now, "a deleted key is gone, every copy");
            else fuzz::require(now == stored_form(step.value), "a written value reads back");
        }
    }
}

void check_read(const Step& step, const Snapshot& now) {
    const std::unique_ptr<char[]> buf(new char[size_t(step.size) + 1]);
    buf[step.size] = '\x7f';  // a guard byte past the buffer the call is given
    const char* key = step.op == '<' ? step.key.c_str() : nullptr;
    const int16_t n = GetPrivateProfileString(step.section.c_str(), key, "(none)", buf.get(), step.size, ini_file);
    fuzz::require(buf[step.size] == '\x7f', "a read stays inside its buffer");
    fuzz::require(n >= 0 && (step.size == 0 ? n == 0 : n < step.size), "a read answers no more than the buffer holds");
    const kernel::IniDocument doc(now.text);
    std::string full;
    if (key) {
        full = doc.find(step.section, step.key).value_or("(none)");
    } else {
        for (const std::string& k : doc.keys(step.section)) full += k + '\0';
    }
    fuzz::require(full.compare(0, size_t(n), buf.get(), size_t(n)) == 0, "a read gives what the file holds");
    if (key && step.size > 0) fuzz::require(buf[n] == '\0', "a value read ends in a zero");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::program_environment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script = fuzz::write_windows_file(ini_file, data, size);
    const std::vector<Step> steps = read_script(script);
    std::vector<std::string> sections{"votes", "Screen Saver.Mirovant"}, keys{"sv", "version"};
    for (const Step& s : steps) {
        sections.push_back(s.section);
        if (s.op == '=' || s.op == '-' || s.op == '<') keys.push_back(s.key);
    }
    Snapshot before = snapshot(sections, keys);
    for (const Step& step : steps) {
        const char* section = step.section.c_str();
        bool written = false;
        switch (step.op) {
            case '=': written = WritePrivateProfileString(section, step.key.c_str(), step.value.c_str(), ini_file); break;
            case '-': written = WritePrivateProfileString(section, step.key.c_str(), nullptr, ini_file); break;
            case '!': written = WritePrivateProfileString(section, nullptr, nullptr, ini_file); break;
            case '?':
            case '<': check_read(step, before); continue;
            default: continue;
        }
        Snapshot after = snapshot(sections, keys);
        check_edit(step, written, before, after);
        before = std::move(after);
    }
    return 0;
}
