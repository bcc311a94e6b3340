/*
 * Chooses the words of a text message from a number between 0 and 1. The number selects a band in
 * a table, and the band names either a fixed text or a kind whose text is made on the spot from
 * settings, counters, the clock or the system. choose_text_message() fills in the title first, and
 * a kind that finds nothing to say leaves it standing. Symbol fonts bypass the table.
 */
#include "designs/text/text_message.h"

#include <cstdio>
#include <cstring>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/settings.h"
#include "designs/text/text_tessivox.h"
#include "platform/win16.h"
#include "platform/win16/clock.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/kz_date.h"
#include "utility/list.h"
#include "utility/random.h"
#include "utility/string.h"
#include "winlayer/display.h"
#include "winlayer/font_choice.h"
#include "winlayer/palette.h"
#include "winlayer/statics.h"

const char text_title[] = "Mirovant ScreenSaver";

namespace {

// The publisher's lines: this build has no mail or web address to give, so the two
// contact lines say what the program is instead.
constexpr char contact_mail[] = "Mirovant ScreenSaver for Linux";
constexpr char contact_web[] = "Rebuilt from the Windows 3.1 original";
constexpr char origin[] = "Made on Earth";

// Each kind needs its own case in band_message(): the switch there has no default, so a kind
// without one would leave the title in place.
enum class Kind {
    fixed,
    random_character,
    user_message,
    version,
    speed_hint,
    organisation,
    designs_per_minute,
    eligible_designs,
    units_since_clear,
    designs_shown,
    date,
    screen,
    face,
    memory,
    gdi_resources,
    user_resources,
    running_time,
    loop_count,
};

// A band's share is the distance from the upper limit before it, so changing one limit also
// resizes the next band.
struct Band {
    double upper;  // the band holds the numbers below this and not below the one before
    Kind kind;
    const char* text;  // of a fixed band
    bool scramble;
};

// The limits must rise down the table, since band_of() takes the first one above the number. For
// example, 0.2 falls in the user's messages, which hold 0.33 - 0.04 = 0.29 of the range.
const Band bands[] = {
    {0.01, Kind::fixed, text_title, true},
    {0.04, Kind::random_character, nullptr, true},
    {0.33, Kind::user_message, nullptr, true},
    {0.595, Kind::random_character, nullptr, true},
    {0.6, Kind::fixed, "Press 's' for Settings screen", false},
    {0.605, Kind::fixed, "Press Shift+F5 to clear all votes", false},
    {0.61, Kind::fixed, "Press F5 to vote against the image", false},
    {0.615, Kind::fixed, "Press F4 to vote for the image", false},
    {0.62, Kind::fixed, "Press 'k' to keep using these colors", false},
    {0.63, Kind::fixed, "Press 'p' to pause & resume", false},
    {0.66, Kind::version, nullptr, false},
    {0.666, Kind::fixed, "Mirovant", true},
    {0.673, Kind::fixed, "Mirovant ScreenSaver", true},
    {0.69, Kind::speed_hint, nullptr, true},
    {0.7, Kind::fixed, "Press 'c' to restart Mirovant", false},
    {0.71, Kind::fixed, "Press 'f' to finish section", false},
    {0.74, Kind::organisation, nullptr, true},
    {0.78, Kind::designs_per_minute, nullptr, false},
    {0.8, Kind::eligible_designs, nullptr, true},
    {0.81, Kind::units_since_clear, nullptr, true},
    {0.815, Kind::designs_shown, nullptr, true},
    {0.93, Kind::date, nullptr, true},
    {0.935, Kind::screen, nullptr, true},
    {0.94, Kind::face, nullptr, true},
    {0.945, Kind::memory, nullptr, true},
    {0.955, Kind::gdi_resources, nullptr, true},
    {0.96, Kind::user_resources, nullptr, true},
    {0.966, Kind::fixed, contact_mail, false},
    {0.98, Kind::fixed, contact_web, false},
    {0.991, Kind::running_time, nullptr, true},
    {0.996, Kind::loop_count, nullptr, true},
    {1.0, Kind::fixed, origin, true},
};

const Band& band_of(float u) {
    for (const Band& b : bands)
        if (u < b.upper) return b;
    // Reached for a number of 1 or more, which lies below no limit; the last band takes it.
    return bands[sizeof bands / sizeof bands[0] - 1];
}

template <class... A>
std::string formatted(const char* format, A... args) {
    // snprintf cuts a longer result to 127 characters and the closing zero.
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// One character of the codes 33 to 254.
std::string random_character(Random& rand) {
    const double u = rand.uniform();
    return std::string(1, char(ftoi16(u * 222) + 33));
}

// One of the user's messages (the setting "text", split at ";"); one random character when
// the setting is empty; nothing for a text of separators only or a message that is too long.
void user_message(Random& rand, std::string& text) {
    const String setting = read_setting("text", "", 2048);
    if (setting.length() == 0) {
        text = random_character(rand);
        return;
    }
    List<String> messages;
    const int16_t count = setting.split(messages, ";");
    // Returning without touching the text leaves the title that choose_text_message() put there.
    if (count <= 0) return;
    const int16_t i = rand.range(uint16_t(count), 1);
    const String* chosen = messages.at(i);
    // The characters are copied into text because the list, and the message in it, end with this
    // function.
    if (chosen && chosen->length() <= text_message_limit) text = chosen->c_str();
}

// The organisation the installation is registered to, unless it reads as a placeholder.
void organisation(std::string& text) {
    char name[256] = {};
    if (LoadString(GetModuleHandle("user.exe"), 515, name, sizeof name) <= 0) return;
    // The first letter is left off so that the capitalised and lower-case spellings both match;
    // one match anywhere in the name rejects it.
    for (const char* placeholder : {"nknown", "ompany", "rganization", "rganisation"})
        if (std::strstr(name, placeholder)) return;
    text = name;
}

float minutes_running() {
    // The unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFF00 and a
    // reading of 0x100 give 0x200, or 512 ms. Read as signed, the difference holds for about 24.8
    // days.
    const int32_t ms = int32_t(uint32_t(crt::clock_ms()) - start_ms);
    return float(ms / 60000.0);
}

const char* colour_word() {
    // Without a palette the display counts as 8 bits per pixel and reads as 256 colours.
    switch (display.palette ? display.palette->bits_per_pixel : 8) {
    case 1: return "16";
    case 15: return "32K";
    case 16: return "64K";
    case 24: return "16M";
    default: return "256";
    }
}

// A larger unit is used only from two of it upwards, which avoids "1 hours": 1.5 minutes reads "90
// secs", 90 reads "90 minutes" and 180 reads "3 hours".
std::string running_time() {
    const float m = minutes_running();
    if (m >= 120) return formatted("%.0f hours", m / 60.0);
    if (m >= 2) return formatted("%.0f minutes", double(m));
    return formatted("%.0f secs", m * 60.0);
}

// How often a counter goes round in a second, or until a message waits.
uint32_t loop_count() {
    uint32_t count = 0;
    const int32_t start = crt::clock_ms();
    for (;;) {
        ++count;
        if (message_waits()) break;
        if (int32_t(uint32_t(crt::clock_ms()) - uint32_t(start)) > 1000) break;
    }
    return count;
}

// Writes into text only when it has something to show. The user's messages, the organisation and
// the rate per minute can leave it as it was.
void band_message(const Band& band, Random& rand, const FontChoice& font, std::string& text) {
    switch (band.kind) {
    case Kind::fixed: text = band.text; break;
    case Kind::random_character: text = random_character(rand); break;
    case Kind::user_message: user_message(rand, text); break;
    case Kind::version: text = formatted("Version %s", swin->version.c_str()); break;
    case Kind::speed_hint:
        if (swin->speed == 2) {
            // This extra draw happens only at speed 2, so the speed changes how many numbers the
            // generator gives out here.
            const double u = rand.uniform();
            text = ftoi16(u * 2) == 1 ? "Press 1 for less mess" : "Press 3 for Fast Mode";
        } else {
            text = "Press 1, 2 or 3 to change speed";
        }
        break;
    case Kind::organisation: organisation(text); break;
    case Kind::designs_per_minute: {
        const float m = minutes_running();
        // Just after the start m can be 0; the test avoids dividing by it.
        if (m > 0) text = formatted("(%.1f)", double(float(duration_total) / m));
        break;
    }
    case Kind::eligible_designs: text = formatted("<%d>", int(int16_t(swin->avail_savers.count))); break;
    case Kind::units_since_clear: text = formatted("[%lu]", static_cast<unsigned long>(units_since_clear)); break;
    case Kind::designs_shown: text = formatted("[[%lu]]", static_cast<unsigned long>(duration_total)); break;
    case Kind::date: text = kz_Date::now().format(); break;
    case Kind::screen:
        text = formatted("Screen %dx%d, %s colors", int(display.width), int(display.height), colour_word());
        break;
    // The face name may fill its whole array without a closing zero, so the length is limited to
    // LF_FACESIZE.
    case Kind::face: text.assign(font.log_font.lfFaceName, strnlen(font.log_font.lfFaceName, LF_FACESIZE)); break;
    // Bytes divided by 1024, so 2097152 free bytes read as 2048K.
    case Kind::memory: text = formatted("Memory Free %ldK", long(int32_t(GetFreeSpace(0)) / 1024)); break;
    case Kind::gdi_resources:
        text = formatted("GDI Resources Free %d%%", int(int16_t(GetFreeSystemResources(GFSR_GDIRESOURCES))));
        break;
    case Kind::user_resources:
        text = formatted("User Resources Free %d%%", int(int16_t(GetFreeSystemResources(GFSR_USERRESOURCES))));
        break;
    case Kind::running_time: text = running_time(); break;
    // The format is %lu followed by the letters mps, so a count of 5000 reads "5000mps".
    case Kind::loop_count: text = formatted("%lumps", static_cast<unsigned long>(loop_count())); break;
    }
}

}  // namespace

// The title and scramble = true are the starting values, so the result has a usable text even when
// the chosen band supplies none. scramble is then taken from the band, also in that case.
TextMessage choose_text_message(Random& rand, float band, const FontChoice& font) {
    TextMessage message{text_title, true};
    // A symbol font has no letters to spell words with, so it gets one random character whatever
    // the band, and scramble stays true.
    if (font.log_font.lfCharSet == SYMBOL_CHARSET) {
        message.text = random_character(rand);
        return message;
    }
    const Band& b = band_of(band);
    band_message(b, rand, font, message.text);
    message.scramble = b.scramble;
    return message;
}
