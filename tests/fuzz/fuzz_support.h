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

// The headless screen on the virtual clock, a block list and the window layer's statics,
// app with the program's instance and an empty command line, and a Windows directory of
// the target's own (removed at exit): once, before the first input.
inline const kernel::ScratchWindowsDir& program_environment() {
    ::setenv("MIROVANT_BACKEND", "headless", 1);
    ::setenv("MIROVANT_CLOCK", "virtual", 1);
    platform::reload_layer_settings();
    static const kernel::ScratchWindowsDir windows;
    user_testing::reset(128, 96);
    block_list = new BlockList;
    build_module_statics();
    app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
    return windows;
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

}  // namespace fuzz
