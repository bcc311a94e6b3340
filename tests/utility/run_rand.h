// Installs a seeded generator as the run's generator (and, optionally, a waiting message)
// for the life of the object.
#pragma once

#include "utility/app_hooks.h"
#include "utility/random.h"

namespace test {

class RunRand {
public:
    explicit RunRand(int32_t seed, bool message_waiting = false) : rand(seed) {
        saved_ = app_hooks;
        app_hooks.rand = &rand;
        app_hooks.message_waits = message_waiting ? +[] { return true; } : nullptr;
    }
    ~RunRand() { app_hooks = saved_; }
    RunRand(const RunRand&) = delete;
    RunRand& operator=(const RunRand&) = delete;

    Random rand;

private:
    AppHooks saved_;
};

// The number of draws between two generators of the same seed (at most limit).
inline int draws_between(const Random& from, const Random& to, int limit = 100000) {
    Random probe(from);
    for (int n = 0; n <= limit; ++n) {
        if (probe.inext == to.inext && probe.inextp == to.inextp && probe.table == to.table) return n;
        probe.next();
    }
    return -1;
}

}  // namespace test
