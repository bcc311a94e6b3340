#include "winlayer/pattern.h"

#include <cstring>

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/decimal.h"
#include "utility/list.h"
#include "utility/matrix.h"
#include "utility/random.h"
#include "utility/string.h"

namespace {

// Draws of the cell size before a 1 x 1 cell is kept; none ever comes close.
constexpr int cell_size_tries = 1000;

// The section's key names in file order.
void read_pattern_names(List<String>& names) {
    constexpr int16_t size = 1024;
    char buf[size + 2] = {};  // two zeros past the buffer end the list however it was cut
    GetPrivateProfileString("Patterns", nullptr, "", buf, size, "control.ini");
    for (const char* p = buf; *p; p += std::strlen(p) + 1) names.append(String(p));
}

// The eight numbers of the pattern's value; false unless there are exactly eight.
bool read_pattern_rows(const char* name, uint16_t rows[8]) {
    char value[128] = {};
    GetPrivateProfileString("Patterns", name, "", value, sizeof value, "control.ini");
    List<String> parts;
    if (String(value).split(parts, " ") != 8) return false;
    ListIter<String> it(parts);
    it.to_first();
    for (int16_t y = 0; y < 8 && it.cur; ++y, it++) rows[y] = uint16_t(ftoi16(decimal_value(it.cur->value.c_str())));
    return true;
}

}  // namespace

void random_pattern(uint16_t rows[8]) {
    Random& rand = run_rand();
    int16_t w, h;
    int tries = 0;
    do {
        const double uw = rand.uniform();
        w = int16_t(ftoi16(8 * uw) + 1);
        const double uh = rand.uniform();
        h = int16_t(ftoi16(8 * uh) + 1);
    } while (w == 1 && h == 1 && ++tries < cell_size_tries);
    const float density = float(rand.uniform());

    Matrix<int16_t> cell(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    for (int16_t x = 0; x < w; ++x) {
        for (int16_t y = 0; y < h; ++y) {
            const double u = rand.uniform();
            cell(x, y) = u < density ? 1 : 0;
        }
    }
    for (int16_t y = 0; y < 8; ++y) {
        uint16_t row = 0x00FF;
        for (int16_t x = 0; x < 8; ++x)
            if (cell(x % w, y % h) == 1) row = uint16_t(row & ~(1u << x));
        rows[y] = row;
    }
}

void desktop_pattern(int16_t kind, uint16_t rows[8]) {
    if (kind != 4) {
        random_pattern(rows);
        return;
    }
    List<String> names;
    read_pattern_names(names);
    if (names.count < 2) {
        random_pattern(rows);
        return;
    }
    const double u = run_rand().uniform();
    const String* name = names.at(int16_t(ftoi32(u * names.count)));
    if (!name || std::strcmp(name->c_str(), "(none)") == 0 || !read_pattern_rows(name->c_str(), rows)) random_pattern(rows);
}
