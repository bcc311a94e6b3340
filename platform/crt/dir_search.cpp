// Directory search: the first call lists the directory once, sorted, into one of a few
// search slots; the next calls walk that list. The record names its slot and the slot's
// serial number, so a record whose slot was since taken by another search just ends.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/host_path.h"
#include "platform/win16/crt.h"

namespace {

constexpr uint16_t file_not_found = 2;  // DOS's error codes
constexpr uint16_t no_more_files = 18;

struct Entry {
    std::string name;
    uint8_t attrib = 0;
    uint16_t time = 0;
    uint16_t date = 0;
    int32_t size = 0;
};

struct Search {
    uint32_t serial = 0;  // 0: the slot is free
    std::vector<Entry> entries;
    size_t next = 0;
};

std::array<Search, 8> searches;
uint32_t last_serial = 0;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// "*" matches any run of characters, "?" any one; letters match without regard to case.
bool wildcard_match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool name_order(const Entry& a, const Entry& b) {
    auto less = [](char x, char y) { return lower(x) < lower(y); };
    if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), less))
        return true;
    if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(), less))
        return false;
    return a.name < b.name;
}

void set_dos_time(time_t t, Entry& e) {
    struct tm tm {};
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) return;  // before 1980: DOS's zero date
    e.date = uint16_t(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    e.time = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

// The directory's entries whose names match, of the kinds the attributes let through.
std::vector<Entry> list(const std::string& dir, std::string_view pattern, uint16_t attributes) {
    std::vector<Entry> found;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return found;
    while (const dirent* de = ::readdir(d)) {
        std::string_view name = de->d_name;
        if (name == "." || name == ".." || !wildcard_match(pattern, name)) continue;
        if (name.front() == '.' && !(attributes & _A_HIDDEN)) continue;
        const std::string path = dir + "/" + std::string(name);
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        Entry e;
        if (S_ISDIR(st.st_mode)) {
            if (!(attributes & _A_SUBDIR)) continue;
            e.attrib = _A_SUBDIR;
        } else if (!S_ISREG(st.st_mode)) {
            continue;
        }
        if (name.front() == '.') e.attrib |= _A_HIDDEN;
        if (::access(path.c_str(), W_OK) != 0) e.attrib |= _A_RDONLY;
        e.name = std::string(name);
        e.size = st.st_size > INT32_MAX ? INT32_MAX : int32_t(st.st_size);
        set_dos_time(st.st_mtime, e);
        found.push_back(std::move(e));
    }
    ::closedir(d);
    std::sort(found.begin(), found.end(), name_order);
    return found;
}

Search& free_slot() {
    auto oldest = [](const Search& a, const Search& b) { return a.serial < b.serial; };
    return *std::min_element(searches.begin(), searches.end(), oldest);
}

// Hands the next entry of the search to the record; the slot is freed after its last one.
uint16_t next_entry(Search& s, find_t* found) {
    if (s.next >= s.entries.size()) {
        s = Search();
        errno = ENOENT;
        return no_more_files;
    }
    const Entry& e = s.entries[s.next++];
    found->attrib = e.attrib;
    found->wr_time = e.time;
    found->wr_date = e.date;
    found->size = e.size;
    std::memcpy(found->name, e.name.c_str(), e.name.size() + 1);
    return 0;
}

}  // namespace

uint16_t _dos_findfirst(const char* pattern, uint16_t attributes, find_t* found) {
    if (!pattern || !found) return file_not_found;
    found->reserved[0] = found->reserved[1] = 0;
    const std::string path = kernel::host_path(pattern);
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    std::vector<Entry> entries = list(dir, name, attributes);
    if (name.empty() || entries.empty()) {
        errno = ENOENT;
        return file_not_found;
    }
    Search& s = free_slot();
    s.serial = ++last_serial;
    s.entries = std::move(entries);
    s.next = 0;
    found->reserved[0] = uint32_t(&s - searches.data()) + 1;
    found->reserved[1] = s.serial;
    return next_entry(s, found);
}

uint16_t _dos_findnext(find_t* found) {
    if (!found || found->reserved[0] == 0 || found->reserved[0] > searches.size()) return no_more_files;
    Search& s = searches[found->reserved[0] - 1];
    if (s.serial == 0 || s.serial != found->reserved[1]) {
        errno = ENOENT;
        return no_more_files;
    }
    return next_entry(s, found);
}
