/*
 * Exercises Array, whose valid indices run from base to base + count - 1 and whose storage is
 * either owned or borrowed. A typical test builds an array with ints, changes it through one
 * operation and compares its text form or its count, base and data pointer. Default-constructed
 * arrays, including the elements of nested ones, take their shape from the globals
 * array_default_count and array_default_base. A change to these therefore affects only arrays
 * constructed afterwards.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "support.h"
#include "utility/array.h"
#include "utility/complex.h"
#include "utility/list.h"

namespace {

using ArrayTest = test::DefaultShapeTest;

// Puts the values at first, first + 1 and so on. The running index is wider than first, so it does
// not overflow near the top of the 16-bit range.
Array<int16_t> ints(std::initializer_list<int16_t> values, int16_t first = 0) {
    Array<int16_t> a(uint16_t(values.size()), first);
    int32_t i = first;
    for (int16_t v : values) a[i++] = v;
    return a;
}

TEST_F(ArrayTest, DefaultShapeComesFromTheGlobals) {
    Array<float> a;
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.base, 0);
    EXPECT_EQ(a.owns, 1);
    array_default_count = 10;
    array_default_base = 3;
    // Must come after the globals are set, since the two inner arrays take their shape when they
    // are constructed.
    Array<Array<int16_t>> rows(2);
    EXPECT_EQ(rows[0].count, 10);
    EXPECT_EQ(rows[1].base, 3);
}

TEST_F(ArrayTest, SetGrowsAnOwningArrayToExactlyTheIndex) {
    Array<int16_t> a = ints({1, 2, 3}, 2);
    a.set(5, 4);  // base + count: one more element
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(test::text_of(a), "[1, 2, 3, 4]");
    // With base 2, index 8 needs 8 - 2 + 1 = 7 elements.
    a.set(8, 9);  // farther: new elements in between
    EXPECT_EQ(a.count, 7);
    EXPECT_EQ(a[8], 9);
    EXPECT_EQ(a[2], 1);
    // Growth goes upward only: an index under base changes neither count nor base.
    a.set(1, 7);  // below the first index
    EXPECT_EQ(a.count, 7);
    EXPECT_EQ(a.base, 2);
}

TEST_F(ArrayTest, SetWithOneOfItsOwnElementsSurvivesTheGrowth) {
    Array<Array<int16_t>> nested(1);
    nested[0] = ints({1, 2, 3});
    nested.set(3, nested[0]);  // the source storage is freed by the growth
    // Elements 1 and 2 were created by the growth and have the default shape, a single zero. The
    // last must hold what nested[0] held before its storage moved.
    EXPECT_EQ(test::text_of(nested), "[[1, 2, 3], [0], [0], [1, 2, 3]]");
}

TEST_F(ArrayTest, ANonOwningArrayReportsGrowthAndStaysUnchanged) {
    test::ReportCapture capture;
    int16_t storage[10] = {};
    Array<int16_t> view = Array<int16_t>::borrow(storage, 10, 0);
    // Index 12 from base 0 needs 13 elements where 10 are borrowed, hence "13 to 10" in the
    // report.
    view.set(12, 5);
    ASSERT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(capture.boxes[0].caption, "Array");
    EXPECT_EQ(capture.boxes[0].text, "Cannot extend non-deletable array: 13 to 10");
    EXPECT_EQ(capture.beeps, 1);
    EXPECT_EQ(view.count, 10);
    EXPECT_EQ(view.data, storage);
    // Unlike growth, the refused shrink is silent: the number of boxes stays at one.
    view.resize(4, 1, 1);  // never shrinks either
    EXPECT_EQ(view.count, 10);
    EXPECT_EQ(capture.boxes.size(), 1u);
}

// Without exact, a smaller n leaves the array at five elements; with it, the array is cut to n.
// Growing with keep holds on to the old values and adds zeros behind them.
TEST_F(ArrayTest, ResizeRules) {
    struct Case {
        uint16_t n;
        int16_t keep, exact;
        const char* result;
    } cases[] = {
        {3, 1, 0, "[1, 2, 3, 4, 5]"},
        {3, 1, 1, "[1, 2, 3]"},
        {8, 1, 0, "[1, 2, 3, 4, 5, 0, 0, 0]"},
        {0, 0, 1, "[]"},
    };
    for (const Case& c : cases) {
        Array<int16_t> a = ints({1, 2, 3, 4, 5});
        a.resize(c.n, c.keep, c.exact);
        EXPECT_EQ(test::text_of(a), c.result) << c.n << " " << c.keep << " " << c.exact;
        EXPECT_EQ(a.owns, 1);
    }
}

TEST_F(ArrayTest, CopyOfASubRangeKeepsTheSourceFirstIndex) {
    const Array<int16_t> src = ints({10, 11, 12, 13, 14}, 1);
    // The start is given in the source's own indices: src begins at 1, so index 3 is the value 12.
    // The copy begins at 1 again, which makes it part[1].
    Array<int16_t> part(src, 3, 2);
    EXPECT_EQ(part.base, 1);
    EXPECT_EQ(part.count, 2);
    EXPECT_EQ(part[1], 12);
    EXPECT_EQ(part[2], 13);
    Array<int16_t> whole(src);
    EXPECT_EQ(whole == src, 1);
    EXPECT_NE(whole.data, src.data);
}

// With equal counts only the elements are copied, and base and storage stay, so src[1] arrives at
// same_count[0]. With different counts the target takes over count and base as well.
TEST_F(ArrayTest, AssignmentKeepsOrTakesTheShape) {
    const Array<int16_t> src = ints({1, 2, 3, 4}, 1);
    Array<int16_t> same_count(4, 0);
    int16_t* storage = same_count.data;
    same_count = src;
    EXPECT_EQ(same_count.base, 0);
    EXPECT_EQ(same_count.data, storage);
    EXPECT_EQ(same_count[0], 1);
    Array<int16_t> other_count(3, 0);
    other_count = src;
    EXPECT_EQ(other_count.count, 4);
    EXPECT_EQ(other_count.base, 1);
    EXPECT_EQ(other_count == src, 1);

    int16_t borrowed[2] = {7, 8};
    Array<int16_t> view = Array<int16_t>::borrow(borrowed, 2, 0);
    view = src;  // becomes an owning copy, leaving the storage to its owner
    EXPECT_EQ(view.owns, 1);
    EXPECT_EQ(borrowed[0], 7);
    // Assigns the array to itself through a reference; its four elements must not be lost by being
    // freed first.
    Array<int16_t>& same = view;
    view = same;
    EXPECT_EQ(view.count, 4);
}

// Count, base and values must all agree. Even two empty arrays differ when their bases do.
TEST_F(ArrayTest, Equality) {
    EXPECT_EQ(ints({1, 2}) == ints({1, 2}), 1);
    EXPECT_EQ(ints({1, 2}) == ints({1, 2}, 1), 0);
    EXPECT_EQ(ints({1, 2}) == ints({1, 3}), 0);
    EXPECT_EQ(ints({}) == ints({}), 1);
    EXPECT_EQ(ints({}, 0) == ints({}, 2), 0);
    EXPECT_EQ(ints({1}) == ints({1, 1}), 0);
}

TEST_F(ArrayTest, FillAndFillRangeStayInside) {
    Array<int16_t> a = ints({1, 2, 3, 4, 5}, 2);
    a.fill_range(3, 2, 9);
    EXPECT_EQ(test::text_of(a), "[1, 9, 9, 4, 5]");
    // The range covers indices 0 to 3, but the array starts at 2, so only 2 and 3 are filled. The
    // part below base uses up length and is not shifted upward.
    a.fill_range(0, 4, 7);  // starts below the first index
    EXPECT_EQ(test::text_of(a), "[7, 7, 9, 4, 5]");
    // Filling stops at index 6, the last one; unlike set, fill_range does not grow the array.
    a.fill_range(5, 100, 6);  // runs past the end
    EXPECT_EQ(test::text_of(a), "[7, 7, 9, 6, 6]");
    EXPECT_EQ(a.count, 5);
    a.fill(0);
    EXPECT_EQ(test::text_of(a), "[0, 0, 0, 0, 0]");
}

TEST_F(ArrayTest, TextForms) {
    Array<Array<int16_t>> nested(2);
    nested[0] = ints({1, 2});
    nested[1] = ints({3});
    EXPECT_EQ(test::text_of(nested), "[[1, 2], [3]]");
    EXPECT_EQ(test::text_of(ints({})), "[]");

    Array<complex> c(2);
    c[0] = complex(1.5, -2);
    c[1] = complex(0, 0.25);
    EXPECT_EQ(test::text_of(c), "[(1.5, -2), (0, 0.25)]");

    Array<char> chars(2);
    chars[0] = 'o';
    chars[1] = 'k';
    EXPECT_EQ(test::text_of(chars), "[o, k]");

    Array<float> f(2);
    f[0] = 0.1f;
    f[1] = 1e10f;
    EXPECT_EQ(test::text_of(f), "[0.1, 1e+10]");

    Array<uint16_t> u(1);
    u[0] = 65535;
    Array<int32_t> l(1);
    l[0] = -2000000000;
    EXPECT_EQ(test::text_of(u) + test::text_of(l), "[65535][-2000000000]");

    // A List inside an Array keeps its own form, with round brackets and no blank after the comma,
    // and an empty one still prints its brackets.
    Array<List<int16_t>> lists(2);
    lists[0].append(1);
    lists[0].append(2);
    EXPECT_EQ(test::text_of(lists), "[( 1,2 ), ( )]");
}

}  // namespace
