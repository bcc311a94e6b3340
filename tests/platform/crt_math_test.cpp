/*
 * Checks the run-time's maths functions and their error reports through the matherr hook. An error
 * fills an _exception record and calls the hook; a nonzero answer makes the record's retval the
 * result, and zero keeps the default and sets errno. The fixture installs a hook that logs each
 * report in shared globals, which the tests reset and then read.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/win16/crt.h"

namespace {

struct Seen {
    int16_t type;
    std::string name;
    double arg1, arg2, retval;
};
std::vector<Seen> seen;
// What the hook returns: 1 says the error is handled, 0 leaves it to the run-time.
int16_t answer = 1;

// Records each report and, when it handles the error, leaves 42 as the result.
int16_t recording_hook(_exception* e) {
    // Copied before retval is overwritten, so the log holds the default result that the run-time
    // offered.
    seen.push_back({e->type, e->name, e->arg1, e->arg2, e->retval});
    if (answer) e->retval = 42;
    return answer;
}

class Maths : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        answer = 1;
        crt::set_matherr_hook(recording_hook);
    }
    // Takes the hook out again, so tests outside this fixture meet the default matherr.
    void TearDown() override { crt::set_matherr_hook(nullptr); }
};

const double inf = std::numeric_limits<double>::infinity();
const double nan_ = std::numeric_limits<double>::quiet_NaN();

TEST_F(Maths, ReportsDomainSingularityAndOverflowWithTheirDefaults) {
    // Functions of one argument report 0 as arg2. The defaults do not follow from the type alone:
    // log(-1) is a domain error yet gives -HUGE_VAL, where sqrt(-4) gives 0. In pow(-10, 401) the
    // odd exponent keeps the minus sign on the overflow.
    struct Case {
        double (*call)();
        int16_t type;
        const char* name;
        double arg1, arg2, default_result;
    } cases[] = {
        {[] { return crt::sqrt(-4); }, DOMAIN, "sqrt", -4, 0, 0},
        {[] { return crt::log(0); }, SING, "log", 0, 0, -HUGE_VAL},
        {[] { return crt::log(-1); }, DOMAIN, "log", -1, 0, -HUGE_VAL},
        {[] { return crt::log10(0); }, SING, "log10", 0, 0, -HUGE_VAL},
        {[] { return crt::exp(1000); }, OVERFLOW, "exp", 1000, 0, HUGE_VAL},
        {[] { return crt::pow(-8, 0.5); }, DOMAIN, "pow", -8, 0.5, 0},
        {[] { return crt::pow(0, -1); }, DOMAIN, "pow", 0, -1, 0},
        {[] { return crt::pow(10, 400); }, OVERFLOW, "pow", 10, 400, HUGE_VAL},
        {[] { return crt::pow(-10, 401); }, OVERFLOW, "pow", -10, 401, -HUGE_VAL},
        {[] { return crt::asin(1.5); }, DOMAIN, "asin", 1.5, 0, 0},
        {[] { return crt::acos(-2); }, DOMAIN, "acos", -2, 0, 0},
        {[] { return crt::atan2(0, 0); }, DOMAIN, "atan2", 0, 0, 0},
    };
    for (const Case& c : cases) {
        seen.clear();
        // The case before left this at 0, so it has to be set again for the handled call.
        answer = 1;
        EXPECT_EQ(c.call(), 42) << c.name;  // the value matherr leaves
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].type, c.type) << c.name;
        EXPECT_EQ(seen[0].name, c.name);
        EXPECT_EQ(seen[0].arg1, c.arg1) << c.name;
        EXPECT_EQ(seen[0].arg2, c.arg2) << c.name;
        EXPECT_EQ(seen[0].retval, c.default_result) << c.name;
        // Not handled: the default result, and errno tells the kind.
        answer = 0;
        errno = 0;
        EXPECT_EQ(c.call(), c.default_result) << c.name;
        // Singularity and overflow share ERANGE; a domain error alone gives EDOM.
        EXPECT_EQ(errno, c.type == DOMAIN ? EDOM : ERANGE) << c.name;
    }
}

TEST_F(Maths, UnderflowLossOfSignificanceAndOrdinaryValuesReportNothing) {
    // The result is too small for a double and becomes 0 without a report, unlike an overflow.
    EXPECT_EQ(crt::exp(-1000), 0.0);
    EXPECT_EQ(crt::pow(10, -400), 0.0);
    EXPECT_TRUE(std::isfinite(crt::sin(1e300)));
    EXPECT_TRUE(std::isnan(crt::cos(inf)));
    // A NaN argument passes through as NaN and is not taken for a domain error.
    EXPECT_TRUE(std::isnan(crt::sqrt(nan_)));
    EXPECT_TRUE(std::isnan(crt::log(nan_)));
    EXPECT_EQ(crt::exp(inf), inf);  // exact, no overflow
    // A negative base is fine with a whole exponent; with 0.5 it was a domain error above.
    EXPECT_EQ(crt::pow(-8, 3), -512);
    EXPECT_EQ(crt::pow(0, 0), 1);
    EXPECT_EQ(crt::sqrt(-0.0), 0.0);
    EXPECT_EQ(crt::atan2(0, -1), std::atan2(0, -1));
    EXPECT_EQ(crt::asin(1), std::asin(1.0));
    EXPECT_EQ(crt::fmod(5.5, 2), 1.5);
    EXPECT_EQ(crt::fmod(5.5, 0), 0.0);  // the run-time's result, no error
    EXPECT_EQ(crt::floor(-1.5), -2);
    EXPECT_EQ(crt::ceil(-1.5), -1);
    EXPECT_EQ(crt::fabs(-3), 3);
    EXPECT_EQ(crt::tan(0.5), std::tan(0.5));
    EXPECT_EQ(crt::atan(1), std::atan(1.0));
    EXPECT_EQ(crt::sqrt(2), std::sqrt(2.0));
    // The hook is still installed here, so an empty log proves that none of the calls above
    // reported.
    EXPECT_TRUE(seen.empty());
}

TEST(MathsDefaultHook, TheLayersMatherrLeavesTheDefault) {
    // Nothing of this test names matherr, so the layer's weak one answers and the
    // run-time's result stands.
    EXPECT_EQ(crt::sqrt(-1), 0.0);
}

}  // namespace
