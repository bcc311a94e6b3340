// The text of an INI file as lines, edited in place: a change touches only the lines it must,
// so comments, blank lines, unknown lines and other sections stay as they were, each line
// with its own line ending.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// A byte-order mark that starts a line is dropped when the line is read.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

class IniDocument {
public:
    explicit IniDocument(std::string_view text = {});

    std::string text() const;

    // The value of key in the first section of that name (both without regard to case),
    // with the blanks around it taken off; nullopt when either is missing.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    // The key names of the section, in file order.
    std::vector<std::string> keys(std::string_view section) const;

    // Each returns whether the text changed.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool erase_key(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);

private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n", or "" for a last line without one
    };
    struct Range {
        size_t header;
        size_t end;  // one past the section's last line
    };

    std::optional<Range> section_range(std::string_view section) const;
    std::optional<size_t> entry_line(const Range& range, std::string_view key) const;
    void insert_line(size_t at, std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";  // the ending of lines the document adds
};

}  // namespace kernel
