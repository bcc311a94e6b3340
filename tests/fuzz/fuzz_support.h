// Shared parts of the fuzz targets: the program's environment, a folder of their own for
// the files they write, inputs made of a file and a script, and failed properties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/kernel/resources.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/layer_settings.h"
#include "platform/testing.h"
#include "utility/block_list.h"
#include "winlayer/app.h"
#include "winlayer/statics.h"

namespace fuzz {

// The target's own Windows directory, removed at exit.
inline const kernel::ScratchWindowsDir& windows_dir() {
    static const kernel::ScratchWindowsDir windows;
    return windows;
}

// The headless screen on the virtual clock, a block list and the window layer's statics,
// app with the program's instance and an empty command line, and the Windows directory:
// once, before the first input.
inline void program_environment() {
    ::setenv("MIROVANT_BACKEND", "headless", 1);
    ::setenv("MIROVANT_CLOCK", "virtual", 1);
    platform::reload_layer_settings();
    windows_dir();
    user_testing::reset(128, 96);
    block_list = new BlockList;
    build_module_statics();
    app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
}

// A failed property is a crash of the target, so that the fuzzer keeps the input.
inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

// An input made of a file and a script: the bytes before the first zero byte, and those
// after it (empty when there is none).
struct FileAndScript {
    std::string_view file;
    std::string_view script;
};
inline FileAndScript split_input(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t zero = all.find('\0');
    if (zero == std::string_view::npos) return {all, {}};
    return {all.substr(0, zero), all.substr(zero + 1)};
}

// Writes the input's file into the Windows directory under the name; answers its script.
inline std::string_view write_windows_file(const char* name, const uint8_t* data, size_t size) {
    const FileAndScript input = split_input(data, size);
    windows_dir().write(name, std::string(input.file));
    return input.script;
}

}  // namespace fuzz
