/*
 * Keeps an INI text as lines and parses them again on each call, so there is no index to keep in
 * step with edits. The constructor splits the text, parse classifies a line, section_range and
 * entry_line turn names into line positions, and the public calls read or edit at those positions.
 * A position holds just until a line before it is inserted or erased. text() joins the lines
 * again, and an unedited document comes back byte for byte.
 */
#include "platform/kernel/ini_document.h"

#include <algorithm>

namespace kernel {
namespace {

enum class Kind { Other, Section, Entry };

// One line read: a section header "[name]", an entry "key=value", or anything else
// (comments starting with ";", blank lines, lines that cannot be parsed), which is kept
// and ignored.
struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // section name or key
    std::string_view value;  // entry's value
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                               [](char x, char y) { return lower(x) == lower(y); });
}

Parsed parse(std::string_view line) {
    if (line.substr(0, byte_order_mark.size()) == byte_order_mark) line.remove_prefix(byte_order_mark.size());
    line = trim(line);
    Parsed p;
    if (line.empty() || line.front() == ';') return p;
    if (line.front() == '[') {
        line.remove_prefix(1);
        p.kind = Kind::Section;
        // Without a "]" find gives npos and the rest of the line is the name; text after a "]" is
        // ignored.
        p.name = trim(line.substr(0, line.find(']')));
        return p;
    }
    // The first "=" splits the line, so "a = b=c" gives the key a and the value b=c. With nothing
    // before it, as in "=5", the line stays Other.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return p;
    p.name = trim(line.substr(0, eq));
    p.value = trim(line.substr(eq + 1));
    if (!p.name.empty()) p.kind = Kind::Entry;
    return p;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    bool ending_known = false;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        Line line;
        if (nl == std::string_view::npos) {
            line.text = std::string(text);
            text = {};
        } else {
            // For "a=1\r\n" nl is 4 and len is 3, so the text is "a=1" and the ending takes both
            // characters.
            size_t len = (nl > 0 && text[nl - 1] == '\r') ? nl - 1 : nl;
            line.text = std::string(text.substr(0, len));
            line.end = std::string(text.substr(len, nl + 1 - len));
            text.remove_prefix(nl + 1);
            // The first ending found is used for added lines; a text with none keeps the default.
            if (!ending_known) newline_ = line.end;
            ending_known = true;
        }
        lines_.push_back(std::move(line));
    }
}

std::string IniDocument::text() const {
    std::string out;
    for (const Line& l : lines_) out += l.text + l.end;
    return out;
}

// Lines before the first header belong to no section. For the lines "[A]", "x=1", "", "[B]" the
// range of A is header 0 and end 3, which takes in the blank line.
std::optional<IniDocument::Range> IniDocument::section_range(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        Parsed p = parse(lines_[i].text);
        if (p.kind != Kind::Section || !same_name(p.name, section)) continue;
        Range r{i, i + 1};
        while (r.end < lines_.size() && parse(lines_[r.end].text).kind != Kind::Section) ++r.end;
        return r;
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::entry_line(const Range& range, std::string_view key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        Parsed p = parse(lines_[i].text);
        if (p.kind == Kind::Entry && same_name(p.name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::find(std::string_view section, std::string_view key) const {
    auto range = section_range(section);
    if (!range) return std::nullopt;
    auto line = entry_line(*range, key);
    if (!line) return std::nullopt;
    return std::string(parse(lines_[*line].text).value);
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> names;
    auto range = section_range(section);
    if (!range) return names;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        Parsed p = parse(lines_[i].text);
        // A key that occurs twice is listed twice, though find reads just the first.
        if (p.kind == Kind::Entry) names.emplace_back(p.name);
    }
    return names;
}

void IniDocument::insert_line(size_t at, std::string text) {
    // A last line without an ending gets one first, or the new line would run on from it.
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), newline_});
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    auto range = section_range(section);
    if (!range) {
        // A blank line parts the new section from what comes before, unless the text is empty or
        // already ends in one.
        if (!lines_.empty() && !trim(lines_.back().text).empty()) insert_line(lines_.size(), "");
        insert_line(lines_.size(), std::string("[").append(section).append("]"));
        insert_line(lines_.size(), std::string(key) + "=" + std::string(value));
        return true;
    }
    if (auto line = entry_line(*range, key)) {
        Parsed p = parse(lines_[*line].text);
        if (p.value == value) return false;
        // The file's spelling of the key stays but the blanks go: setting Width to 90 on "width =
        // 80" gives "width=90". The new string is complete before the assignment, since p.name
        // points into the old text.
        lines_[*line].text = std::string(p.name) + "=" + std::string(value);
        return true;
    }
    // A new key goes after the section's last non-blank line, before the blank lines
    // that part it from the next section.
    size_t at = range->end;
    while (at > range->header + 1 && trim(lines_[at - 1].text).empty()) --at;
    insert_line(at, std::string(key) + "=" + std::string(value));
    return true;
}

bool IniDocument::erase_key(std::string_view section, std::string_view key) {
    auto range = section_range(section);
    if (!range) return false;
    bool changed = false;
    // Every copy of the key in the section goes, so that it reads as missing afterwards.
    while (auto line = entry_line(*range, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
        // The section is now one line shorter; a stale end would let the search run into the next
        // section or past the last line.
        --range->end;
        changed = true;
    }
    return changed;
}

bool IniDocument::erase_section(std::string_view section) {
    bool changed = false;
    // Every copy of the section goes, so that none of its keys reads back afterwards.
    while (auto range = section_range(section)) {
        // Comments and blank lines up to the next header go too.
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
        changed = true;
    }
    return changed;
}

}  // namespace kernel
