// The design's print line.
#include <gtest/gtest.h>

#include <string>

#include "app/whole_number.h"
#include "core/spread/spread.h"
#include "core/saver_construction_fixture.h"

namespace core_test {
namespace {

class SaverPrintTest : public DesignTest {};

class NumberedSaver : public Saver {
public:
    int16_t number() const override { return 19; }
};

// The text right after the last occurrence of a label.
std::string after(const std::string& line, const std::string& label) {
    const size_t at = line.rfind(label);
    return at == std::string::npos ? std::string() : line.substr(at + label.size());
}

TEST_F(SaverPrintTest, LabelsAndTail) {
    NumberedSaver s;
    s.view.reset();
    s.x_adj = 0.5f;
    s.y_adj = -0.125f;
    s.cr[0] = 0.25f;
    s.ic = -7;
    s.decr = 123456789;
    s.dt = 33;
    s.mfbw = 12.5f;
    spread_seed = 987654321;
    spread_life = -42;
    const std::string line = print_line(s);
    EXPECT_EQ(line.rfind(" s 19 gdi ", 0), 0u) << line;
    EXPECT_NE(line.find(" ic -7 decr 123456789 dt 33 "), std::string::npos) << line;
    EXPECT_NE(line.find(" mfbw 12.5 mfbh "), std::string::npos) << line;
    EXPECT_NE(line.find(" srw 2 srh 2 x_adj       0.5 \ty_adj    -0.125 \t cr0 0.25 dep "), std::string::npos) << line;
    // The seed and life read back as the switches take them.
    EXPECT_EQ(whole_number(after(line, " -b").c_str()), 987654321);
    EXPECT_EQ(whole_number(after(line, " -u").c_str()), -42);
    EXPECT_TRUE(line.ends_with(" -b987654321 -u-42")) << line;
}

}  // namespace
}  // namespace core_test
