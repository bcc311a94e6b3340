// Each icon is a 32 x 32 picture made from a few shapes: a stop sign, a window, or a disc
// with a sign on it drawn from a small pixel font doubled in size.
#include "platform/user/dialog/system_icons.h"

#include <array>
#include <cmath>

namespace user::dialog {
namespace {

constexpr uint32_t black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, yellow = 0xFFFF00;
constexpr uint32_t blue = 0x0000FF, navy = 0x000080;

// Signs of 7 x 9 pixels, one string per row, '#' set; drawn with each pixel 2 x 2.
using Sign = std::array<const char*, 9>;
constexpr Sign question = {" ##### ", "##   ##", "##   ##", "    ## ", "   ##  ",
                           "   ##  ", "       ", "   ##  ", "   ##  "};
constexpr Sign exclamation = {"  ###  ", "  ###  ", "  ###  ", "  ###  ", "   #   ",
                              "   #   ", "       ", "  ###  ", "  ###  "};
constexpr Sign information = {"   ##  ", "   ##  ", "       ", " ####  ", "   ##  ",
                              "   ##  ", "   ##  ", "   ##  ", " ######"};

class Picture {
public:
    explicit Picture(uint16_t id) {
        image_.name = id;
        image_.and_mask.assign(32 * 32, 1);
        image_.colours.assign(32 * 32, 0);
    }
    void set(int x, int y, uint32_t colour) {
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
        image_.and_mask[size_t(y * 32 + x)] = 0;
        image_.colours[size_t(y * 32 + x)] = colour;
    }
    // A disc of radius r around (15.5, 15.5): outlined in `edge`, filled with `inside`.
    void disc(double r, uint32_t edge, uint32_t inside) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                double d = std::hypot(x - 15.5, y - 15.5);
                if (d < r) set(x, y, d >= r - 1.5 ? edge : inside);
            }
    }
    // The sign in the middle, each of its pixels 2 x 2.
    void sign(const Sign& s, uint32_t colour) {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                if (s[size_t(row)][col] == '#')
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) set(9 + col * 2 + dx, 7 + row * 2 + dy, colour);
    }
    const kernel::IconImage& image() const { return image_; }

private:
    kernel::IconImage image_;
};

kernel::IconImage application() {
    Picture p(32512);
    for (int y = 3; y < 29; ++y)
        for (int x = 2; x < 30; ++x) {
            bool edge = y == 3 || y == 28 || x == 2 || x == 29 || y == 8;
            p.set(x, y, edge ? black : (y < 8 ? navy : white));
        }
    return p.image();
}

kernel::IconImage hand() {
    Picture p(32513);
    // An octagonal stop sign: the disc cut at its corners, with a white bar across.
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            int dx = std::abs(2 * x - 31), dy = std::abs(2 * y - 31);
            if (dx + dy > 44) continue;
            bool edge = dx >= 27 || dy >= 27 || dx + dy >= 42;
            p.set(x, y, edge ? black : red);
        }
    for (int y = 13; y < 19; ++y)
        for (int x = 7; x < 25; ++x) p.set(x, y, white);
    return p.image();
}

kernel::IconImage sign_on_disc(uint16_t id, const Sign& s, uint32_t disc_colour, uint32_t sign_colour) {
    Picture p(id);
    p.disc(15.0, black, disc_colour);
    p.sign(s, sign_colour);
    return p.image();
}

}  // namespace

const kernel::IconImage* system_icon_picture(uint16_t id) {
    static const std::array<kernel::IconImage, 5> pictures = {
        application(), hand(), sign_on_disc(32514, question, white, blue),
        sign_on_disc(32515, exclamation, yellow, black), sign_on_disc(32516, information, white, navy)};
    if (id < 32512 || id > 32516) return nullptr;
    return &pictures[id - 32512];
}

}  // namespace user::dialog
