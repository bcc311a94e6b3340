// A scripted message queue for the design tests: installed as the message test of the run,
// a message waits from the poll numbered message_at on (0: never).
#pragma once

#include <cstdint>

namespace design_test {

inline int32_t polls = 0;
inline int32_t message_at = 0;
inline bool scripted_poll() { return message_at != 0 && ++polls >= message_at; }

}  // namespace design_test
