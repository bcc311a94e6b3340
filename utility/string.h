// The library's text: a handle to a shared, reference-counted body holding a zero-
// terminated text. Copying a handle shares the body; an operation that makes a new text
// builds a new body and releases the old one. Handles and bodies come from pools. A handle
// whose body could not be made reads as the empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

#include "utility/list.h"

// The base of shared bodies: the count of handles that hold the body.
class SharedBody {
public:
    virtual ~SharedBody() = default;
    int32_t refs = 0;
};

class StringRep final : public SharedBody {
public:
    explicit StringRep(char* text_) : text(text_) {}
    ~StringRep() override;

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* p, size_t size) noexcept;

    char* text;  // from the general heap, exactly its length plus one
};

class String final {
public:
    String(const char* text = "");
    String(const String& other) : rep(other.rep) {
        if (rep) ++rep->refs;
    }
    // The decimal text of a number as a stream writes it.
    explicit String(int16_t value);
    explicit String(int32_t value);
    explicit String(double value);
    ~String() { release(); }
    String& operator=(const String& other);

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* p, size_t size) noexcept;

    const char* c_str() const { return rep ? rep->text : ""; }
    size_t length() const;

    String& operator+=(const String& other);
    // The characters from start (at least 0, at most the length), len of them or, with
    // a negative len, up to the end.
    String substr(int16_t start, int16_t len) const;
    // Replaces the first occurrence of find (every one with all set) by repl; returns how
    // many were replaced. An empty find replaces nothing.
    int16_t replace(const char* find, const char* repl, int16_t all);
    // Clears list, then appends one string per maximal run of characters that are not in
    // delims; returns the list's count.
    int16_t split(List<String>& list, const char* delims) const;
    // The keyed reversible encoding: each character XOR the next key character as two
    // lowercase hexadecimal digits and a blank, then two digits of the sum of the plain
    // codes modulo 256. An empty key changes nothing.
    void encode(const String& key);
    // Undoes encode; 1 on success, 0 (text unchanged) for a refused text or an empty key.
    int16_t decode(const String& key);
    // 1 when the first character that is not a blank starts "//".
    int16_t is_comment() const;
    // 1 when every character is white space, a digit, "." or a "-" before any of those.
    int16_t is_number() const;
    // The text as an identifier: letters and digits kept, others "_" (dropped first),
    // nothing after the last letter, digit or "_", "a" in front of a leading digit.
    String to_identifier() const;
    // Cuts the trailing blanks in the body itself (every sharer sees it), unless the text
    // is blank throughout; returns the former length minus one.
    int16_t trim_right();
    virtual void print(std::ostream& out) const;

    StringRep* rep = nullptr;

private:
    explicit String(StringRep* body) : rep(body) {
        if (rep) ++rep->refs;
    }
    // A new body for text[0, len); null (after reporting) when memory runs out.
    static StringRep* make_body(const char* text, size_t len);
    // Makes this handle hold body instead of its own, when the body could be made.
    void take(StringRep* body);
    void release();

    friend String join(const char* a, size_t na, const char* b, size_t nb);
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);
std::ostream& operator<<(std::ostream& out, const String& s);

// Reads lines until one is neither empty nor a comment, or the stream ends or fails; the
// string holds the last line read (without a trailing carriage return). A stream that is
// not good leaves the string as it was.
std::istream& getline(std::istream& in, String& s);

template <>
struct ListElement<String> {
    static constexpr bool comparable = true;
    static bool equal(const String& a, const String& b);
    static void print(std::ostream& out, const String& v) { v.print(out); }
};
