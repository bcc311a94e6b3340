// Shared helpers of the application's tests: a scratch Windows directory with the saver's
// profile files, a command line and a seeded run generator for the life of an object.
#pragma once

#include <string>

#include "platform/kernel/scratch_windows_dir.h"
#include "utility/random.h"
#include "winlayer/app.h"

namespace test {

// Gives app a command line and a freshly seeded run generator; puts both back afterwards.
class RunSetup {
public:
    explicit RunSetup(const char* cmd_line = "", int32_t seed = 1) : saved_cmd_(app.cmd_line), saved_rand_(app.rand) {
        app.cmd_line = cmd_line;
        app.rand.set_seed(seed);
    }
    ~RunSetup() {
        app.cmd_line = saved_cmd_;
        app.rand = saved_rand_;
    }
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;

private:
    const char* saved_cmd_;
    Random saved_rand_;
};

}  // namespace test
