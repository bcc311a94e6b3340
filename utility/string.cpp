/*
 * Builds, shares and edits reference-counted texts. make_body() copies characters into a body
 * whose count is still 0, and a handle then adopts it through a constructor or take(), which
 * raises the count; release() deletes the body when the last handle lets go. Sharers must not
 * notice an edit, so replace() writes in place only in an unshared body, while trim_right()
 * deliberately cuts the common one. When a body can't be made, editing operations keep the text
 * they had and newly constructed strings read as empty.
 */
#include "utility/string.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "utility/pool.h"
#include "utility/report.h"

namespace {

Pool<StringRep> body_pool;
Pool<String> handle_pool;

// A line of 4907 or more characters is cut to 4906 and sets the stream's fail bit, which also ends
// the loop in getline.
constexpr size_t getline_buffer = 4907;

String from_stream(const auto& value) {
    std::ostringstream s;
    s << value;
    return String(s.str().c_str());
}

bool is_blank(char c) { return c == ' '; }

bool is_word(unsigned char c) { return std::isalnum(c) || c == '_'; }

// A hexadecimal digit as decode reads it: from "a" upward code - 87, else lowered - 48.
int digit_value(unsigned char c) { return c >= 'a' ? c - 87 : std::tolower(c) - 48; }

}  // namespace

StringRep::~StringRep() { std::free(text); }

void* StringRep::operator new(size_t size) noexcept { return body_pool.allocate(size); }
void StringRep::operator delete(void* p, size_t size) noexcept { body_pool.release(p, size); }
void* String::operator new(size_t size) noexcept { return handle_pool.allocate(size); }
void String::operator delete(void* p, size_t size) noexcept { handle_pool.release(p, size); }

// The caller must give the result to a handle, since a body with count 0 is freed by nobody else.
StringRep* String::make_body(const char* text, size_t len) {
    char* copy = static_cast<char*>(std::malloc(len + 1));
    if (!copy) {
        report("error", "Out of memory");
        return nullptr;
    }
    std::memcpy(copy, text, len);
    copy[len] = 0;
    StringRep* body = new StringRep(copy);
    // The class's operator new is noexcept, so a null from the pool skips the constructor and
    // arrives here; the text copy then has no owner and must be freed.
    if (!body) std::free(copy);
    return body;
}

String join(const char* a, size_t na, const char* b, size_t nb) {
    std::string text(a, na);
    text.append(b, nb);
    return String(String::make_body(text.data(), text.size()));
}

String::String(const char* text) {
    if (!text) text = "";
    rep = make_body(text, std::strlen(text));
    // The body is adopted directly rather than through take(), so its first reference is counted
    // here.
    if (rep) rep->refs = 1;
}

String::String(int16_t value) : String(from_stream(int32_t(value))) {}
String::String(int32_t value) : String(from_stream(value)) {}
String::String(double value) : String(from_stream(value)) {}

String& String::operator=(const String& other) {
    // Equal bodies need no work. This also covers self-assignment, where releasing first could
    // delete the very body about to be shared.
    if (rep != other.rep) {
        release();
        rep = other.rep;
        if (rep) ++rep->refs;
    }
    return *this;
}

void String::release() {
    if (rep && --rep->refs == 0) delete rep;
    rep = nullptr;
}

void String::take(StringRep* body) {
    // A failed allocation leaves the old text in place, so callers can pass the result of
    // make_body() unchecked.
    if (!body) return;
    release();
    rep = body;
    ++rep->refs;
}

size_t String::length() const { return std::strlen(c_str()); }

String& String::operator+=(const String& other) {
    // Both texts are copied before take() drops the old body, so s += s works.
    const std::string text = std::string(c_str()) + other.c_str();
    take(make_body(text.data(), text.size()));
    return *this;
}

String operator+(const String& a, const String& b) { return join(a.c_str(), a.length(), b.c_str(), b.length()); }
String operator+(const String& a, const char* b) { return join(a.c_str(), a.length(), b ? b : "", b ? std::strlen(b) : 0); }
String operator+(const char* a, const String& b) { return join(a ? a : "", a ? std::strlen(a) : 0, b.c_str(), b.length()); }

String String::substr(int16_t start, int16_t len) const {
    const size_t size = length();
    const size_t from = start < 0 ? 0 : size_t(start) < size ? size_t(start) : size;
    const size_t rest = size - from;
    // Comparing len with what remains avoids running past the end: start 4 and len 5 on "abcdef"
    // leave rest 2 and give "ef".
    const size_t n = len < 0 || size_t(len) > rest ? rest : size_t(len);
    return String(make_body(c_str() + from, n));
}

int16_t String::replace(const char* find, const char* repl, int16_t all) {
    const size_t f = find ? std::strlen(find) : 0;
    const size_t r = repl ? std::strlen(repl) : 0;
    if (f == 0 || !rep) return 0;
    int16_t count = 0;
    size_t from = 0;
    while (const char* hit = std::strstr(rep->text + from, find)) {
        const size_t at = size_t(hit - rep->text);
        // A longer replacement doesn't fit the exact-size body, and a shared body belongs to other
        // handles too. After the first take() this handle's body is unshared, so later hits with r
        // <= f are edited in place.
        if (r > f || rep->refs != 1) {
            std::string text(rep->text, at);
            text.append(repl, r);
            text.append(rep->text + at + f);
            StringRep* body = make_body(text.data(), text.size());
            // Replacements already made stay in the text, and count reports them.
            if (!body) return count;
            take(body);
        } else {
            std::memcpy(rep->text + at, repl, r);
            // Source and target overlap, hence memmove; the extra 1 carries the terminating zero
            // along.
            if (r < f) std::memmove(rep->text + at + r, rep->text + at + f, std::strlen(rep->text + at + f) + 1);
        }
        ++count;
        if (!all) break;
        // The search resumes behind the inserted text, so replacing "a" by "aa" in "aba" ends
        // after two hits with "aabaa".
        from = at + r;
    }
    return count;
}

int16_t String::split(List<String>& list, const char* delims) const {
    list.clear();
    const std::string copy(c_str());
    const char* set = delims ? delims : "";
    // Runs of delimiters are skipped as a whole, so "a,,b" split at "," gives "a" and "b" with no
    // empty string between.
    for (size_t at = copy.find_first_not_of(set); at != std::string::npos;) {
        const size_t end = copy.find_first_of(set, at);
        const size_t len = (end == std::string::npos ? copy.size() : end) - at;
        const String token(make_body(copy.data() + at, len));
        if (token.rep) list.append(token);
        at = end == std::string::npos ? end : copy.find_first_not_of(set, end);
    }
    return int16_t(list.count);
}

// Text of n characters becomes 3n + 2 characters, the layout decode() counts on. With key "K"
// (4b), "A" (41) gives 41 ^ 4b = 0a, then the sum 41: "0a 41".
void String::encode(const String& key) {
    const char* k = key.c_str();
    const size_t klen = std::strlen(k);
    if (klen == 0) return;
    static const char hex[] = "0123456789abcdef";
    std::string out;
    unsigned sum = 0;
    size_t ki = 0;
    for (const char* p = c_str(); *p; ++p) {
        const unsigned char v = static_cast<unsigned char>(*p ^ k[ki]);
        ki = (ki + 1) % klen;
        out += hex[v >> 4];
        out += hex[v & 15];
        out += ' ';
        // The sum is taken over the plain codes, so decoding with a different key will usually
        // fail the check.
        sum += static_cast<unsigned char>(*p);
    }
    out += hex[(sum >> 4) & 15];
    out += hex[sum & 15];
    take(make_body(out.data(), out.size()));
}

int16_t String::decode(const String& key) {
    const char* k = key.c_str();
    const size_t klen = std::strlen(k);
    const char* t = c_str();
    const size_t len = std::strlen(t);
    if (klen == 0 || len <= 3) return 0;
    std::string plain;
    unsigned sum = 0;
    int check = -1;
    size_t ki = 0;
    for (size_t at = 0; at < len; at += 3) {
        // The second digit of a group may be the terminating zero of a malformed text.
        const int value = (16 * digit_value(static_cast<unsigned char>(t[at])) +
                           digit_value(static_cast<unsigned char>(t[at + 1]))) & 0xFF;
        // Groups before the last three characters are data and the final one is the sum. In "0a
        // 41" the length is 5, so the group at 0 is data and the one at 3 is the check.
        if (at < len - 3) {
            const int c = value ^ static_cast<unsigned char>(k[ki]);
            ki = (ki + 1) % klen;
            // A code below 32 refuses the whole text, so one that held a tab when encoded does not
            // decode.
            if (c < 32) return 0;
            plain += char(c);
            sum += unsigned(c);
        } else {
            check = value;
        }
    }
    if (int(sum & 0xFF) != check) return 0;
    StringRep* body = make_body(plain.data(), plain.size());
    if (!body) return 0;
    take(body);
    return 1;
}

int16_t String::is_comment() const {
    const char* p = c_str();
    while (is_blank(*p)) ++p;
    // The second character is read only after a "/", so an empty text is never read past its
    // terminating zero.
    return p[0] == '/' && p[1] == '/';
}

// Only the kinds of character and the place of "-" are tested: "1.2.3" and an empty text give 1,
// "12-3" gives 0.
int16_t String::is_number() const {
    bool seen = false;  // a digit, "." or "-" came before
    for (const char* p = c_str(); *p; ++p) {
        const char c = *p;
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') continue;
        if (c == '-' && seen) return 0;
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return 0;
        seen = true;
    }
    return 1;
}

// For example, "2nd try!" gets "a" in front, loses the "!" and has its blank replaced, giving
// "a2nd_try".
String String::to_identifier() const {
    const std::string text(c_str());
    std::string out = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? "a" : "";
    size_t end = text.size();
    while (end > 0 && !is_word(static_cast<unsigned char>(text[end - 1]))) --end;
    for (size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) out += char(c);
        else if (i > 0) out += '_';
    }
    return String(make_body(out.data(), out.size()));
}

int16_t String::trim_right() {
    const size_t len = length();
    size_t keep = len;
    while (keep > 0 && is_blank(c_str()[keep - 1])) --keep;
    // A keep above 0 implies that rep is set, because a handle without a body has length 0.
    if (keep > 0) rep->text[keep] = 0;
    return int16_t(len - 1);
}

void String::print(std::ostream& out) const { out << c_str(); }

std::ostream& operator<<(std::ostream& out, const String& s) {
    s.print(out);
    return out;
}

std::istream& getline(std::istream& in, String& s) {
    if (!in.good()) return in;
    char buf[getline_buffer];
    String line;
    do {
        buf[0] = 0;
        in.getline(buf, getline_buffer);
        size_t n = std::strlen(buf);
        // Done before the loop's test, so a line holding only a carriage return counts as empty
        // and is skipped.
        if (n && buf[n - 1] == '\r') buf[--n] = 0;
        line = String(buf);
    } while ((!buf[0] || line.is_comment()) && in.good());
    s = line;
    return in;
}

// Compares characters, so equal texts in separate bodies match.
bool ListElement<String>::equal(const String& a, const String& b) { return std::strcmp(a.c_str(), b.c_str()) == 0; }

template class List<String>;
template class ListIter<String>;
