/*
 * Edits a string through a selection held as two byte offsets. Positions given by callers to
 * select and move_caret pass through clamp, and each change to the text sets both offsets afresh,
 * so they stay inside it. Replacing and erasing mark the text as modified; set_text clears that
 * mark.
 */
#include "platform/user/dialog/edit_buffer.h"

#include <string.h>

#include <algorithm>

namespace user::dialog {

EditBuffer::~EditBuffer() { explicit_bzero(text_.data(), text_.capacity()); }

// A position past the end becomes the end, and one between '\r' and '\n' moves before the pair: in
// "a\r\nb" 2 becomes 1.
size_t EditBuffer::clamp(size_t pos) const {
    pos = std::min(pos, text_.size());
    if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
    return pos;
}

void EditBuffer::set_text(std::string_view text) {
    text_.assign(text);
    caret_ = anchor_ = 0;
    modified_ = false;
}

void EditBuffer::select(size_t anchor, size_t caret) {
    anchor_ = clamp(anchor);
    caret_ = clamp(caret);
}

void EditBuffer::move_caret(size_t to, bool extend) {
    caret_ = clamp(to);
    if (!extend) anchor_ = caret_;
}

size_t EditBuffer::before(size_t pos) const {
    if (pos == 0) return 0;
    if (pos >= 2 && text_.compare(pos - 2, 2, "\r\n") == 0) return pos - 2;
    return pos - 1;
}

size_t EditBuffer::after(size_t pos) const {
    if (pos >= text_.size()) return text_.size();
    if (text_.compare(pos, 2, "\r\n") == 0) return pos + 2;
    return pos + 1;
}

bool EditBuffer::replace_selection(std::string_view text) {
    size_t from = selection_start(), to = selection_end();
    // The selected text frees its own space: limit 10, 8 bytes held and 3 selected leave 10 - 5 =
    // 5. The min stops the subtraction from wrapping when set_text has gone past the limit.
    size_t room = limit_ - std::min(limit_, text_.size() - (to - from));
    std::string_view kept = text.substr(0, std::min(text.size(), room));
    // A cut between '\r' and '\n' would leave half a line break, so the '\r' is dropped too.
    bool splits_line_break =
        !kept.empty() && kept.size() < text.size() && kept.back() == '\r' && text[kept.size()] == '\n';
    if (splits_line_break) kept.remove_suffix(1);
    // With nothing to insert or remove, the modified flag stays as it was.
    if (kept.empty() && from == to) return text.empty();
    text_.replace(from, to - from, kept);
    caret_ = anchor_ = from + kept.size();
    modified_ = true;
    return kept.size() == text.size();
}

void EditBuffer::erase_range(size_t from, size_t to) {
    text_.erase(from, to - from);
    caret_ = anchor_ = from;
    modified_ = true;
}

bool EditBuffer::erase_back() {
    if (has_selection())
        erase_range(selection_start(), selection_end());
    else if (caret_ > 0)
        erase_range(before(caret_), caret_);
    else
        return false;
    return true;
}

bool EditBuffer::erase_forward() {
    if (has_selection())
        erase_range(selection_start(), selection_end());
    else if (caret_ < text_.size())
        erase_range(caret_, after(caret_));
    else
        return false;
    return true;
}

void EditBuffer::set_limit(size_t limit) { limit_ = limit ? limit : 0xFFFF; }

}  // namespace user::dialog
