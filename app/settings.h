// The saver's settings: texts in the section "Screen Saver.Mirovant" of the Windows file
// control.ini, "yes"/"no" for switches (compared exactly), a missing key meaning the
// default. A null value deletes a key; several keys are deleted instead of being written
// with their default.
#pragma once

#include <cstdint>

#include "utility/string.h"

extern const char settings_file[];     // "control.ini"
extern const char settings_section[];  // "Screen Saver.Mirovant"

// Values are read into buffers of this many characters unless said otherwise; a longer
// value is cut to the buffer.
constexpr int16_t setting_buffer = 1024;

// The key's value, def when the key is missing (a key present but empty gives "").
String read_setting(const char* key, const char* def = "", int16_t size = setting_buffer);
// 1 when the key's value (def when missing) is exactly value.
int16_t setting_is(const char* key, const char* value, const char* def = "no");
// Writes key = value; a null value deletes the key. 1 when the file holds the change.
int16_t write_setting(const char* key, const char* value);
int16_t delete_setting(const char* key);
// Writes the value, or deletes the key when the value is empty.
void write_setting_or_delete(const char* key, const char* value);
// Flushes the profile cache of control.ini.
void flush_settings();

// The first run's import from the section "Screen Saver.Kalvique": when that section holds
// a non-empty "version", each of "speed", "hide mouse", "text", "bitmaps dir", "bitmaps
// often" and "trace" that is not empty there is written with its value into the saver's
// section. Nothing changes in the other section.
void import_first_run_settings();
