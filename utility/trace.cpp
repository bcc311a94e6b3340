/*
 * Holds the state shared by trace statements and nested printing.
 */
#include "utility/trace.h"

#include "utility/app_hooks.h"

int16_t trace_on = 0;
uint16_t print_depth = 0;
std::string trace_buffer;

const char* indent() {
    const uint16_t levels = print_depth < 409 ? print_depth : 409;
    // The returned pointer is good only until trace_buffer next changes, such as by another
    // indent() or trace_value().
    trace_buffer.assign(size_t(levels) * 4, ' ');
    return trace_buffer.c_str();
}

bool tracing() { return trace_on && saver_window_exists(); }

void trace_position(const char* module, int16_t line) {
    if (tracing()) report("trace", "%s line %d", module, line);
}
