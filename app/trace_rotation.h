// The trace file's life at the saver window: an old trace moved aside when a traced run
// starts, and the file deleted when it is not kept.
#pragma once

// When trace.txt exists in the trace directory, renames it to the first of tr0.txt,
// tr1.txt, ... there that does not exist; a failed rename leaves it in place.
void move_old_trace();

// Deletes trace.txt; a failure is not reported.
void delete_trace_file();
