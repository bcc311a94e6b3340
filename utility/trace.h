// Trace lines: while tracing is on and the saver window exists, a module writes its name,
// " line ", a line number, an expression's text (" : ... = ") and the value's text form
// as one line of the trace file.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "utility/report.h"

// Non-zero while tracing is on (switched by the saver window).
extern int16_t trace_on;

// Nesting depth of list printing, raised by every list print while it writes its elements.
extern uint16_t print_depth;

// The shared buffer in which a trace line is built; it grows to hold any line whole.
extern std::string trace_buffer;

// Fills trace_buffer with four spaces per level of print_depth (at most 409 levels).
const char* indent();

// Whether a trace statement writes: the saver window exists and tracing is on.
bool tracing();

// Writes "<module> line <line><expr><value>" when tracing; expr is " : text = ". The line
// is written as built: a "%" in the value is no conversion.
template <class V>
void trace_value(const char* module, int line, const char* expr, const V& value) {
    if (!tracing()) return;
    std::ostringstream s;
    s << module << " line " << line << expr << value;
    trace_buffer = s.str();
    report_text("trace", trace_buffer);
}

// The position-only form: "<module> line <line>".
void trace_position(const char* module, int16_t line);

// A trace statement that evaluates its value only while tracing.
#define TRACE(module, line, expr, value)                                   \
    do {                                                                  \
        if (tracing()) trace_value((module), (line), (expr), (value));     \
    } while (0)
