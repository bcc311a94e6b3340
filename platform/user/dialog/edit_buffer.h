// The text of an edit control with its selection (an anchor and the caret, byte offsets)
// and its limit. Line breaks are "\r\n", never split by the caret.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace user::dialog {

// Typed text may be a password: the buffer is wiped when the control goes, and reserves
// room up front so that typing a short text never leaves copies behind in freed memory.
class EditBuffer {
public:
    static constexpr size_t default_limit = 30000;

    EditBuffer() { text_.reserve(reserved); }
    ~EditBuffer();
    EditBuffer(const EditBuffer&) = delete;
    EditBuffer& operator=(const EditBuffer&) = delete;

    const std::string& text() const { return text_; }
    // Replaces the text (the limit does not apply); the caret goes to its start.
    void set_text(std::string_view text);

    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    size_t selection_start() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t selection_end() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool has_selection() const { return caret_ != anchor_; }
    // Selects from anchor to caret (each kept inside the text and off a line break's middle).
    void select(size_t anchor, size_t caret);
    // Moves the caret; extending keeps the anchor, else the selection collapses there.
    void move_caret(size_t to, bool extend);

    // The position one character before or after (a line break counts as one).
    size_t before(size_t pos) const;
    size_t after(size_t pos) const;

    // Puts the text in place of the selection, cut to what the limit leaves room for;
    // false when some of it had to be left out.
    bool replace_selection(std::string_view text);
    // Backspace and Delete: the selection, else the character before or after the caret;
    // false when there was nothing to take.
    bool erase_back();
    bool erase_forward();

    size_t limit() const { return limit_; }
    // 0 gives the largest limit there is.
    void set_limit(size_t limit);

    bool modified() const { return modified_; }
    void set_modified(bool m) { modified_ = m; }

private:
    size_t clamp(size_t pos) const;
    void erase_range(size_t from, size_t to);

    static constexpr size_t reserved = 64;
    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t limit_ = default_limit;
    bool modified_ = false;
};

}  // namespace user::dialog
