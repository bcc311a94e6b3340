// The sink for diagnostics and internal error messages. The caption "trace" appends the
// text as one line to the trace file; any other caption beeps and shows the text in a
// message box titled with the caption.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win16/wvsprintf.h"

// Delivers an already formatted text under the caption; returns 0.
int16_t report_text(const char* caption, const std::string& text);

// Formats as wvsprintf does and delivers the text; returns 0. A trace line is kept whole;
// a message box shows at most the 1023 characters of wvsprintf's buffer.
template <class... A>
int16_t report(const char* caption, const char* format, const A&... args) {
    return report_text(caption, wvsprintf_text(format, args...));
}

// The directory of the trace file: TEMP; when TEMP is unset or empty, the user's own
// $XDG_RUNTIME_DIR, else the Windows directory.
std::string trace_directory();

// The trace file, "trace.txt" in that directory.
std::string trace_file_path();
