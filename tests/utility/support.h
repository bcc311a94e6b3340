// Shared helpers of the library's tests: captured reports, a scratch directory, a scoped
// environment variable, a scoped saver window, the default array shape put back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/user/message_box.h"
#include "utility/app_hooks.h"
#include "utility/array.h"
#include "utility/trace.h"

namespace test {

// Records every message box and beep while it lives; each box answers IDOK.
class ReportCapture {
public:
    ReportCapture() {
        user::set_message_box_hook([this](const user::MessageBoxCall& c) {
            boxes.push_back(c);
            return int16_t(1);
        });
        user::set_message_beep_hook([this](UINT) { ++beeps; });
    }
    ~ReportCapture() {
        user::set_message_box_hook(nullptr);
        user::set_message_beep_hook(nullptr);
    }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    std::vector<user::MessageBoxCall> boxes;
    int beeps = 0;
};

// A fresh directory, removed with everything in it afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirovant-util-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Tracing on with a saver window in place, both undone afterwards.
class ScopedTracing {
public:
    explicit ScopedTracing(bool window = true) {
        saved_ = app_hooks;
        app_hooks.saver_window = window ? +[] { return true; } : nullptr;
        trace_on = 1;
    }
    ~ScopedTracing() {
        app_hooks = saved_;
        trace_on = 0;
    }
    ScopedTracing(const ScopedTracing&) = delete;
    ScopedTracing& operator=(const ScopedTracing&) = delete;

private:
    AppHooks saved_;
};

// The default array shape is process-wide: each test starts from 1 element at index 0.
class DefaultShapeTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        array_default_count = 1;
        array_default_base = 0;
    }
};

template <class T>
std::string text_of(const T& v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace test
