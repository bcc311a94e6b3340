// What KERNEL and USER tell of the system: the version and free memory and resources.
#include <sys/sysinfo.h>

#include <algorithm>

#include "platform/win16/kernel.h"

DWORD GetVersion() {
    constexpr DWORD windows = 0x0A03;  // 3.10: major in the low byte, minor in the high
    constexpr DWORD dos = 0x0616;      // 6.22: major in the high byte
    return (dos << 16) | windows;
}

// The host's free memory (free RAM and swap), kept below 2 GiB so that the figure stays
// positive where it is read as a signed 32-bit number.
DWORD GetFreeSpace(UINT) {
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return 16u << 20;
    uint64_t bytes = (uint64_t(info.freeram) + info.freeswap + info.bufferram) * info.mem_unit;
    return DWORD(std::min<uint64_t>(bytes, 0x7FFFFC00u));
}

// Windows 3.1 shared a 64 KB heap per module among all programs; the layer has no such
// limit, so it answers the figures of a lightly loaded system.
UINT GetFreeSystemResources(UINT kind) {
    switch (kind) {
        case GFSR_GDIRESOURCES: return 88;
        case GFSR_USERRESOURCES: return 84;
        default: return 84;  // the smaller of the two
    }
}
