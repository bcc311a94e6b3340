// For tests: points the layer's Windows directory at a fresh temporary folder for the
// lifetime of the object, and removes the folder afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/layer_settings.h"

namespace kernel {

class ScratchWindowsDir {
public:
    ScratchWindowsDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirovant-test-XXXXXX").string();
        root_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
        dir_ = root_ + "/windows";
        ::setenv("MIROVANT_WINDOWS_DIR", dir_.c_str(), 1);
        platform::reload_layer_settings();
    }
    ~ScratchWindowsDir() {
        ::unsetenv("MIROVANT_WINDOWS_DIR");
        platform::reload_layer_settings();
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }
    ScratchWindowsDir(const ScratchWindowsDir&) = delete;
    ScratchWindowsDir& operator=(const ScratchWindowsDir&) = delete;

    // The Windows directory (not created yet) and a folder beside it for other files.
    const std::string& dir() const { return dir_; }
    const std::string& root() const { return root_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Writes a file (creating the Windows directory) and reads one back whole.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(dir_);
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string root_;
    std::string dir_;
};

}  // namespace kernel
