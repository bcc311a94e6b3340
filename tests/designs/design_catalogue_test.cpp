// The catalogue: each design number builds its own design, any number outside 1..27 the
// default design, and designs this build lacks build nothing.
#include <gtest/gtest.h>

#include <memory>

#include "design_fixture.h"
#include "designs/design_catalogue.h"

namespace {

using design_test::DesignTest;

class DesignCatalogue : public DesignTest {};

TEST_F(DesignCatalogue, EachNumberBuildsItsDesign) {
    for (int16_t d = 1; d <= 27; ++d) {
        std::unique_ptr<Saver> s(make_design(d));
        EXPECT_EQ(s != nullptr, design_built(d) != 0) << d;
        if (s) {
            EXPECT_EQ(s->number(), d);
        }
    }
    for (int16_t d : {3, 4, 8}) EXPECT_TRUE(design_built(d)) << d;
}

TEST_F(DesignCatalogue, NumbersOutsideTheCatalogueStandForTheDefaultDesign) {
    for (int16_t d : {0, 28, 99, -1, -32768}) {
        EXPECT_EQ(design_built(d), design_built(default_design)) << d;
        std::unique_ptr<Saver> s(make_design(d));
        if (s) {
            EXPECT_EQ(s->number(), default_design);
        }
    }
}

}  // namespace
