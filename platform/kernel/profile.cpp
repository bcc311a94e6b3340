// Profile calls: each reads the INI file afresh (nothing is cached, so other programs' edits
// are seen at once) and a change is written back whole and atomically.
#include <cstring>
#include <string>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/host_path.h"
#include "platform/kernel/ini_document.h"
#include "platform/kernel/text_buffer.h"
#include "platform/kernel/windows_dir.h"
#include "platform/win16/kernel.h"

namespace {

constexpr size_t max_profile_bytes = 16u << 20;
constexpr const char* win_ini = "win.ini";

// The key names each followed by a zero, the list by a second zero; a list too long for
// buf is cut inside the name that does not fit, which still gets both zeros.
int16_t copy_key_list(const std::vector<std::string>& keys, char* buf, int16_t size) {
    if (!buf || size <= 0) return 0;
    const size_t room = size_t(size) - 1;  // the list's last zero goes at buf[room] at most
    size_t used = 0;
    for (const std::string& k : keys) {
        if (used + k.size() + 1 > room) {
            if (used < room) {
                size_t n = room - used - 1;
                std::memcpy(buf + used, k.data(), n);
                buf[used + n] = 0;
            }
            buf[room] = 0;
            return int16_t(size >= 2 ? size - 2 : 0);
        }
        std::memcpy(buf + used, k.c_str(), k.size() + 1);
        used += k.size() + 1;
    }
    buf[used] = 0;
    if (used == 0 && size >= 2) buf[1] = 0;
    return int16_t(used);
}

// Line breaks in a value would end its line and start others (a new key or section):
// each CR, LF or CR LF becomes one blank.
std::string one_line(const char* value) {
    std::string out;
    for (const char* p = value; *p; ++p) {
        if (*p == '\r' && p[1] == '\n') ++p;
        out += (*p == '\r' || *p == '\n') ? ' ' : *p;
    }
    return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A name that would read back as something else (a comment, a section, a line break, a
// key ending early, a name that loses the blanks at its ends, a key that loses its leading
// byte-order mark) is refused.
bool valid_name(const char* name, const char* forbidden) {
    const size_t n = std::strlen(name);
    return n && *name != ';' && *name != '[' && !is_blank(name[0]) && !is_blank(name[n - 1]) &&
           std::strpbrk(name, forbidden) == nullptr;
}

bool valid_key(const char* key) {
    return valid_name(key, "=\r\n") && !std::string_view(key).starts_with(kernel::byte_order_mark);
}

// The file's lines (none when it is missing); false when it exists but cannot be read.
bool load(const std::string& path, kernel::IniDocument& doc) {
    std::string text;
    kernel::ReadStatus status = kernel::read_whole_file(path, max_profile_bytes, text);
    doc = kernel::IniDocument(text);
    return status != kernel::ReadStatus::Failed;
}

}  // namespace

int16_t GetPrivateProfileString(const char* section, const char* key, const char* def,
                                char* buf, int16_t size, const char* file) {
    if (!def) def = "";
    if (!section || !file) return kernel::copy_to_buffer(def, buf, size);
    kernel::IniDocument doc;
    load(kernel::windows_file_path(file), doc);
    if (!key) return copy_key_list(doc.keys(section), buf, size);
    auto value = doc.find(section, key);
    return kernel::copy_to_buffer(value ? std::string_view(*value) : std::string_view(def), buf, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int16_t def, const char* file) {
    if (!section || !key || !file) return UINT(def);
    kernel::IniDocument doc;
    load(kernel::windows_file_path(file), doc);
    auto value = doc.find(section, key);
    if (!value) return UINT(def);
    const char* p = value->c_str();
    bool negative = *p == '-';
    if (negative) ++p;
    uint32_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) n = n * 10 + uint32_t(*p - '0');
    return UINT(negative ? 0u - n : n);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* file) {
    if (!file || !*file) return FALSE;
    if (!section) return (key || value) ? FALSE : TRUE;  // a flush: nothing is cached
    if (!valid_name(section, "]\r\n") || (key && !valid_key(key))) return FALSE;

    const std::string path = kernel::windows_file_path(file);
    kernel::IniDocument doc;
    if (!load(path, doc)) return FALSE;  // never replace a file that could not be read
    bool changed = !key ? doc.erase_section(section)
                 : !value ? doc.erase_key(section, key)
                          : doc.set(section, key, one_line(value));
    if (!changed) return TRUE;
    if (!kernel::has_directory(file) && !kernel::ensure_windows_directory()) return FALSE;
    return kernel::write_file_atomically(path, doc.text()) ? TRUE : FALSE;
}

int16_t GetProfileString(const char* section, const char* key, const char* def, char* buf,
                         int16_t size) {
    return GetPrivateProfileString(section, key, def, buf, size, win_ini);
}

UINT GetProfileInt(const char* section, const char* key, int16_t def) {
    return GetPrivateProfileInt(section, key, def, win_ini);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, win_ini);
}
