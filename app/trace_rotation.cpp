#include "app/trace_rotation.h"

#include <string>

#include "platform/win16/dos.h"
#include "utility/report.h"

namespace {

// Names tried for the old trace; beyond them it stays where it is.
constexpr int32_t rotation_names = 32768;

bool exists(const std::string& path) { return crt::access(path.c_str(), 0) == 0; }

}  // namespace

void move_old_trace() {
    const std::string trace = trace_file_path();
    if (!exists(trace)) return;
    const std::string dir = trace_directory();
    for (int32_t i = 0; i < rotation_names; ++i) {
        const std::string name = dir + "\\tr" + std::to_string(i) + ".txt";
        if (exists(name)) continue;
        crt::rename(trace.c_str(), name.c_str());
        return;
    }
}

void delete_trace_file() { crt::remove(trace_file_path().c_str()); }
