// Texts handed back to the program in its own buffers, as the KERNEL calls do.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kernel {

// Copies text into buf cut to size - 1 characters and a zero; returns the characters copied.
inline int16_t copy_to_buffer(std::string_view text, char* buf, int16_t size) {
    if (!buf || size <= 0) return 0;
    size_t n = text.size() < size_t(size - 1) ? text.size() : size_t(size - 1);
    if (n) std::memcpy(buf, text.data(), n);
    buf[n] = 0;
    return int16_t(n);
}

}  // namespace kernel
