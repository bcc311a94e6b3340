/*
 * Reads and writes the saver's texts through the Windows profile calls. Reads pass through one
 * bounded buffer, and writes and deletions share one call, where a null value means deletion. The
 * first-run import reads the other section with the same reader and stores through the ordinary
 * writer.
 */
#include "app/settings.h"

#include <cstring>

#include "platform/win16/kernel.h"

const char settings_file[] = "control.ini";
const char settings_section[] = "Screen Saver.Mirovant";

namespace {

const char import_section[] = "Screen Saver.Kalvique";

String read_profile(const char* section, const char* key, const char* def, int16_t size) {
    char buffer[2 * setting_buffer];
    // The size is held to the 2048 characters of the buffer, so a caller asking for more gets a
    // cut text, not an overrun.
    if (size > int16_t(sizeof buffer)) size = int16_t(sizeof buffer);
    GetPrivateProfileString(section, key, def, buffer, size, settings_file);
    return String(buffer);
}

}  // namespace

String read_setting(const char* key, const char* def, int16_t size) {
    return read_profile(settings_section, key, def, size);
}

int16_t setting_is(const char* key, const char* value, const char* def) {
    return std::strcmp(read_setting(key, def).c_str(), value) == 0 ? 1 : 0;
}

int16_t write_setting(const char* key, const char* value) {
    return WritePrivateProfileString(settings_section, key, value, settings_file) ? 1 : 0;
}

int16_t delete_setting(const char* key) { return write_setting(key, nullptr); }

void write_setting_or_delete(const char* key, const char* value) {
    // An empty text stored as such would hide the caller's default at the next read; deleting the
    // key brings the default back.
    write_setting(key, value && *value ? value : nullptr);
}

void flush_settings() { WritePrivateProfileString(nullptr, nullptr, nullptr, settings_file); }

void import_first_run_settings() {
    if (read_profile(import_section, "version", "", setting_buffer).length() == 0) return;
    // The bitmap keys are read into longer buffers, as the saver reads them.
    static const struct {
        const char* key;
        int16_t size;
    } keys[] = {{"speed", setting_buffer},       {"hide mouse", setting_buffer},
                {"text", setting_buffer},        {"bitmaps dir", 2 * setting_buffer},
                {"bitmaps often", 2 * setting_buffer}, {"trace", setting_buffer}};
    for (const auto& k : keys) {
        // An empty or missing source value is skipped, so it cannot delete or blank a key already
        // in the saver's section.
        const String value = read_profile(import_section, k.key, "", k.size);
        if (value.length()) write_setting(k.key, value.c_str());
    }
}
