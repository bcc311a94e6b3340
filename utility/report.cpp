#include "utility/report.h"

#include <cstdio>
#include <cstring>

#include "platform/win16/dos.h"
#include "platform/win16/kernel.h"
#include "platform/win16/msgbox.h"

namespace {

std::string windows_directory() {
    const UINT size = GetWindowsDirectory(nullptr, 0);
    std::string dir(size, '\0');
    const UINT len = GetWindowsDirectory(dir.data(), size);
    dir.resize(len < size ? len : 0);
    return dir;
}

std::string non_empty_env(const char* name) {
    const char* v = crt::getenv(name);
    return v ? std::string(v) : std::string();
}

bool write_all(HFILE f, const char* data, size_t size) {
    constexpr size_t chunk = 0x8000;  // _lwrite counts are 16-bit
    for (size_t at = 0; at < size; at += chunk) {
        const UINT n = UINT(size - at < chunk ? size - at : chunk);
        if (_lwrite(f, data + at, n) != n) return false;
    }
    return true;
}

// Opens the file for writing at its end, creating it when missing; never through a link.
// False when the line could not be written whole.
bool append_line(const std::string& path, const std::string& text) {
    HFILE f = _lopen(path.c_str(), OF_WRITE | OF_NOFOLLOW);
    if (f == HFILE_ERROR) f = _lcreat(path.c_str(), ATTR_NORMAL | OF_NOFOLLOW);
    else _llseek(f, 0, FILE_END);
    if (f == HFILE_ERROR) return false;
    const bool written = write_all(f, text.data(), text.size()) && write_all(f, "\r\n", 2);
    _lclose(f);
    return written;
}

// A lost trace line is told on standard error once, and again only when the trace's place
// changes, so that "-l" with an unusable TEMP does not pass unnoticed.
void tell_trace_lost() {
    static std::string told;
    const std::string where = trace_directory() + "/trace.txt";
    if (where == told) return;
    told = where;
    std::fprintf(stderr, "mirovant: the trace cannot be written to %s\n", where.c_str());
}

}  // namespace

std::string trace_directory() {
    std::string dir = non_empty_env("TEMP");
    if (dir.empty()) dir = non_empty_env("XDG_RUNTIME_DIR");
    if (dir.empty()) dir = windows_directory();
    return dir;
}

std::string trace_file_path() { return trace_directory() + "\\trace.txt"; }

int16_t report_text(const char* caption, const std::string& text) {
    if (caption && std::strcmp(caption, "trace") == 0) {
        if (!append_line(trace_file_path(), text)) tell_trace_lost();
        return 0;
    }
    const std::string shown = text.substr(0, crt::wvsprintf_limit - 1);
    MessageBeep(0);
    MessageBox(0, shown.c_str(), caption, MB_OK | MB_ICONINFORMATION);
    return 0;
}
