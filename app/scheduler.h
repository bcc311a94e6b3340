// What the saver window's construction and its scheduler share: the test for a message
// waiting anywhere in the task, and the replay of the run's generator to a traced value
// ("-b" at construction, "-t" at the first design change).
#pragma once

#include <cstdint>

// 1 when any message waits for the task (PeekMessage with no window, nothing removed).
int16_t task_message_waits();

// 1 when a replay is asked for ("-b" or "-t").
int16_t replay_asked();

// Draws App::rand until a draw equals the target. It stops early when a message waits for
// the task (a key or the mouse: the saver window is shown before a replay so that input
// reaches it), or after two thousand million draws (some seconds). A target outside
// 0..999999999, which no draw can equal, is refused without a draw. Returns the last draw,
// or -1 when refused.
int32_t replay_run_rand(int32_t target);

// Set once the "-t" replay of this run has been made (the saver window clears it).
extern int16_t time_replay_done;
