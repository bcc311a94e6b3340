/*
 * Covers ordering arrays and reading them from text. The helper of builds the input, and ranking
 * runs sort_index and hands back the resulting indices as a vector for comparison. Parsing is
 * tested from a bracketed String and from a stream, which takes one line for each read. Results
 * are mostly compared through test::text_of, whose output is also fed back into the parser.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <vector>

#include "support.h"
#include "utility/array_text.h"
#include "utility/matrix.h"

namespace {

using ArrayTextTest = test::DefaultShapeTest;

// T is named at the call, so a list such as {3, 1, 2} can fill a float array.
template <class T>
Array<T> of(std::initializer_list<T> values, int16_t first = 0) {
    Array<T> a(uint16_t(values.size()), first);
    int32_t i = first;
    for (const T& v : values) a[i++] = v;
    return a;
}

// The index array starts with one element, so sort_index has to resize it, down to none for an
// empty input. Reading through data makes the result independent of index_base.
std::vector<int16_t> ranking(const Array<float>& a, int16_t ascending, int16_t index_base = 0) {
    Array<int16_t> index(1, index_base);
    a.sort_index(index, ascending);
    return std::vector<int16_t>(index.data, index.data + index.count);
}

// The ranks are indices of the sorted array, counted from its base: {1, 3, 2} from 3 has its
// largest value at 4, giving 4, 5, 3. The order of equal values is pinned too, so a stable sort
// would fail here: five equal values give 1, 2, 3, 4, 0.
TEST_F(ArrayTextTest, SortIndexRanksByValueWithTheHeapSortsTieOrder) {
    struct Case {
        Array<float> values;
        int16_t ascending;
        std::vector<int16_t> want;
    } cases[] = {
        {of<float>({3, 1, 2}), 0, {0, 2, 1}},
        {of<float>({3, 1, 2}), 1, {1, 2, 0}},
        {of<float>({5, 5, 5, 5, 5}), 0, {1, 2, 3, 4, 0}},
        {of<float>({5, 5}), 0, {1, 0}},
        {of<float>({2, 1, 2, 1}), 0, {0, 2, 3, 1}},
        {of<float>({7}, 5), 0, {5}},
        {of<float>({1, 3, 2}, 3), 0, {4, 5, 3}},
        {of<float>({}), 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ranking(c.values, c.ascending, 2), c.want) << test::text_of(c.values);
}

TEST_F(ArrayTextTest, SortIndexIntoAnIndexArrayThatCannotGrow) {
    test::ReportCapture capture;
    int16_t storage[2] = {-1, -1};
    Array<int16_t> index = Array<int16_t>::borrow(storage, 2, 0);
    // Three ranks do not fit into two borrowed elements. The call reports once and leaves the
    // first element at -1.
    of<float>({1, 2, 3}).sort_index(index, 1);
    EXPECT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(storage[0], -1);
    Array<int16_t> empty(0);
    of<float>({4}).sort_index(empty, 1);
    EXPECT_EQ(empty.count, 1);
    EXPECT_EQ(empty[0], 0);
}

TEST_F(ArrayTextTest, SortInPlace) {
    Array<int16_t> a = of<int16_t>({5, 3, 8, 1, 9, 2});
    a.sort(1);
    EXPECT_EQ(test::text_of(a), "[1, 2, 3, 5, 8, 9]");
    a.sort(0);
    EXPECT_EQ(test::text_of(a), "[9, 8, 5, 3, 2, 1]");
    // Compared as signed 16-bit numbers, 40000 and 65535 would be negative and come before 2.
    Array<uint16_t> u = of<uint16_t>({40000, 2, 65535});
    u.sort(1);
    EXPECT_EQ(test::text_of(u), "[2, 40000, 65535]");

    // Without an order every comparison is false: the first element moves to the end.
    Array<Array<int16_t>> rows(4);
    for (int16_t i = 0; i < 4; ++i) rows[i][0] = i;
    rows.sort(1);
    EXPECT_EQ(test::text_of(rows), "[[1], [2], [3], [0]]");
    Array<int16_t> index;
    // Descending gives the same result as ascending, because the comparison is false in both
    // directions.
    rows.sort_index(index, 0);
    EXPECT_EQ(test::text_of(index), "[1, 2, 3, 0]");
}

// Fractions are cut toward zero, so -3.9 gives -3. An entry that is empty or not a number reads as
// 0, and a comma inside inner brackets does not split the outer list.
TEST_F(ArrayTextTest, ConstructionFromBracketedText) {
    EXPECT_EQ(test::text_of(Array<int16_t>(String("[1, 2.7, -3.9]"))), "[1, 2, -3]");
    // Empty brackets give one zero element, so the text of an empty array does not read back as
    // empty.
    EXPECT_EQ(test::text_of(Array<int16_t>(String("[]"))), "[0]");
    // Text outside the brackets is skipped, and 70000 wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(test::text_of(Array<int16_t>(String("x = [70000, 1e2, abc] tail"))), "[4464, 100, 0]");
    EXPECT_EQ(test::text_of(Array<float>(String("[0.5,,-2e-1]"))), "[0.5, 0, -0.2]");
    EXPECT_EQ(test::text_of(Array<Array<float>>(String("[ [1, 2], [3] ]"))), "[[1, 2], [3]]");
    EXPECT_EQ(test::text_of(Array<int16_t>(String("no brackets"))), "[0]");
    EXPECT_EQ(test::text_of(Array<int16_t>(String("[4, 5"))), "[4, 5]");  // unclosed
    EXPECT_EQ(test::text_of(Array<float>(String("[0x10, inf, nan]"))), "[0, 0, 0]");
    const Array<int16_t> a(String("[1, 2]"));
    EXPECT_EQ(a.base, 0);
    EXPECT_EQ(a.owns, 1);
}

// Equality compares bases too, and parsed arrays start at the default base, so the sources here
// start at 0.
TEST_F(ArrayTextTest, TextFormsReadBackEqual) {
    const Array<float> f = of<float>({0.25f, -3, 1e-3f, 12345});
    EXPECT_EQ(Array<float>(String(test::text_of(f).c_str())) == f, 1);
    Array<Array<int16_t>> nested(2);
    nested[0] = of<int16_t>({1, -2});
    nested[1] = of<int16_t>({32767, -32768, 0});
    EXPECT_EQ(Array<Array<int16_t>>(String(test::text_of(nested).c_str())) == nested, 1);
}

TEST_F(ArrayTextTest, StreamInput) {
    std::istringstream one("4 5 6\n");
    Array<int16_t> a = of<int16_t>({9});
    one >> a;
    EXPECT_EQ(test::text_of(a), "[4, 5, 6]");

    std::istringstream longer("4\t5  6\r\n// no\n\n[1,2] [3]\n");
    Array<int16_t> b = of<int16_t>({1, 2, 3, 7, 8});
    // The line has three values, so only the first three elements are replaced; 7 and 8 stay.
    // Blanks, tabs and the carriage return all just separate.
    longer >> b;
    EXPECT_EQ(test::text_of(b), "[4, 5, 6, 7, 8]");
    // Each of these two reads uses up one line without touching the array, which brings the stream
    // to the bracketed line.
    longer >> b;  // a comment line
    longer >> b;  // an empty line
    EXPECT_EQ(test::text_of(b), "[4, 5, 6, 7, 8]");
    Array<Array<float>> rows(1);
    longer >> rows;
    EXPECT_EQ(test::text_of(rows), "[[1, 2], [3]]");

    std::istringstream based("1 2 3\n");
    Array<int16_t> c = of<int16_t>({0, 0}, 1);  // index 0 lies below the first index
    // Values are numbered from 0 whatever the base: the 1 falls on index 0 and is dropped, while 2
    // and 3 go to indices 1 and 2.
    based >> c;
    EXPECT_EQ(test::text_of(c), "[2, 3]");

    std::istringstream ended("");
    Array<int16_t> d = of<int16_t>({5});
    ended >> d;
    // Reading again after the end of the input must leave the array alone as well.
    ended >> d;
    EXPECT_EQ(test::text_of(d), "[5]");
}

TEST_F(ArrayTextTest, ElementsWithoutTextFormReadAsDefaults) {
    // Only the comma matters here: it makes two elements, and each stays as its default
    // constructor leaves it.
    Array<Matrix<float>> matrices(String("[anything, else]"));
    EXPECT_EQ(matrices.count, 2);
    EXPECT_EQ(matrices[1].m, 1);
    EXPECT_EQ(matrices[1].n, 1);
}

}  // namespace
