/*
 * Replays the run's generator up to a traced value, looking for waiting messages between draws so
 * that input can end the replay.
 */
#include "app/scheduler.h"

#include "app/switches.h"
#include "platform/win16.h"
#include "winlayer/app.h"

int16_t time_replay_done = 0;

namespace {

constexpr int64_t replay_limit = 2000000000;

}  // namespace

int16_t task_message_waits() {
    MSG m;
    return PeekMessage(&m, 0, 0, 0, PM_NOREMOVE) ? 1 : 0;
}

int16_t replay_asked() { return int16_t(has_switch("-b") || has_switch("-t")); }

int32_t replay_run_rand(int32_t target) {
    if (target < 0 || target > 999999999) return -1;
    int32_t draw = app.rand.next();
    // The first draw precedes the loop, so counting from 1 makes replay_limit the total.
    for (int64_t n = 1; n < replay_limit && draw != target && !task_message_waits(); ++n) draw = app.rand.next();
    return draw;
}
