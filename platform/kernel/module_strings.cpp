// Module handles by name and the string resources of modules.
#include <string_view>

#include "platform/kernel/resources.h"
#include "platform/kernel/text_buffer.h"
#include "platform/win16/kernel.h"

namespace {

bool same_module(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

// A module is named by its file name ("user.exe", "C:\WINDOWS\SYSTEM\USER.EXE") or its
// module name ("USER"), without regard to case.
HMODULE GetModuleHandle(const char* name) {
    if (!name) return 0;
    std::string_view n(name);
    size_t slash = n.find_last_of("\\/:");
    if (slash != std::string_view::npos) n.remove_prefix(slash + 1);
    n = n.substr(0, n.find('.'));
    if (same_module(n, "USER")) return kernel::user_module;
    if (same_module(n, "KERNEL")) return kernel::kernel_module;
    if (same_module(n, "GDI")) return kernel::gdi_module;
    if (same_module(n, "MIROVANT")) return kernel::program_instance;
    return 0;
}

int16_t LoadString(HINSTANCE instance, UINT id, char* buf, int16_t size) {
    auto text = kernel::find_string(instance, uint16_t(id));
    return kernel::copy_to_buffer(text ? std::string_view(*text) : std::string_view(), buf, size);
}
