/*
 * Checks a linked list that holds only a count and a pointer to its last node, whose next leads
 * round to the first. The contents are mostly compared as text, and expect_well_linked then walks
 * the nodes, because the text alone would not reveal a wrong prev link. An iterator points at one
 * node and becomes null past either end. Node memory comes from a global block list, which one
 * test replaces to make allocation fail, and nested printing uses a global depth; both are put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support.h"
#include "utility/block_list.h"
#include "utility/float_point.h"
#include "utility/int_range.h"
#include "utility/list.h"

namespace {

List<int16_t> make(std::initializer_list<int16_t> values) {
    List<int16_t> l;
    for (int16_t v : values) l.append(v);
    return l;
}

std::string text(const List<int16_t>& l) { return test::text_of(l); }

// The links themselves: a ring through next, a chain through prev ending at the first.
void expect_well_linked(const List<int16_t>& l) {
    // An empty list has no node to start from, so the walk below would follow a null pointer.
    if (!l.count) {
        EXPECT_EQ(l.last, nullptr);
        return;
    }
    // prev does not close the ring: the first node's prev is null, which is how a backward walk
    // knows where to end.
    const ListNode<int16_t>* first = l.last->next;
    EXPECT_EQ(first->prev, nullptr);
    int32_t n = 1;
    // Comparing the number of nodes with count catches an operation that relinked nodes but missed
    // the counter, or the reverse.
    for (const ListNode<int16_t>* p = first; p != l.last; p = p->next, ++n) EXPECT_EQ(p->next->prev, p);
    EXPECT_EQ(n, l.count);
}

TEST(List, EmptyList) {
    List<int16_t> l;
    EXPECT_EQ(l.at(0), nullptr);
    EXPECT_EQ(l.index_of(1), -1);
    EXPECT_EQ(l.find(1), nullptr);
    ListIter<int16_t> it(l);
    it.to_first();
    EXPECT_EQ(it.cur, nullptr);
    it.to_last();
    EXPECT_EQ(it.cur, nullptr);
    // The removals are harmless on an empty list and must not take count below 0.
    l.clear();
    l.remove_at(0);
    l.pop_back();
    l.pop_front();
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(text(l), "( )");
    EXPECT_EQ(l == List<int16_t>(), 1);
}

TEST(List, OneElementLinksToItself) {
    for (bool back : {true, false}) {
        List<int16_t> l = make({4});
        // The only node is first and last at once, so its next is itself. Removing it from either
        // end must also reset last, or the list would keep pointing at a released node.
        EXPECT_EQ(l.last->next, l.last);
        EXPECT_EQ(l.last->prev, nullptr);
        if (back) l.pop_back();
        else l.pop_front();
        EXPECT_EQ(l.last, nullptr);
        EXPECT_EQ(l.count, 0);
    }
}

TEST(List, AppendAndAt) {
    List<int16_t> l = make({1, 2, 3});
    expect_well_linked(l);
    EXPECT_EQ(l.last->next->value, 1);
    EXPECT_EQ(*l.at(2), 3);
    EXPECT_EQ(l.at(3), nullptr);
    EXPECT_EQ(l.at(-1), nullptr);
    EXPECT_EQ(l.index_of(3), 2);
    EXPECT_EQ(l.find(2), l.at(1));
    EXPECT_EQ(text(l), "( 1,2,3 )");
}

TEST(List, InsertAtAnIndex) {
    // Positions out of range are not refused: those below 0 insert at the front and those past the
    // end append.
    struct Case {
        int16_t at;
        const char* result;
    } cases[] = {{0, "( 9,1,2,3 )"}, {-5, "( 9,1,2,3 )"}, {1, "( 1,9,2,3 )"},
                 {2, "( 1,2,9,3 )"}, {3, "( 1,2,3,9 )"}, {40, "( 1,2,3,9 )"}};
    for (const Case& c : cases) {
        List<int16_t> l = make({1, 2, 3});
        l.insert(c.at, 9);
        EXPECT_EQ(text(l), c.result) << c.at;
        expect_well_linked(l);
    }
}

TEST(List, RemoveAtAnIndex) {
    // Removal treats the two sides differently: -1 takes the first element, while an index past
    // the end removes nothing.
    struct Case {
        int16_t at;
        const char* result;
    } cases[] = {{-1, "( 2,3 )"}, {0, "( 2,3 )"}, {1, "( 1,3 )"}, {2, "( 1,2 )"}, {3, "( 1,2,3 )"}};
    for (const Case& c : cases) {
        List<int16_t> l = make({1, 2, 3});
        l.remove_at(c.at);
        EXPECT_EQ(text(l), c.result) << c.at;
        expect_well_linked(l);
    }
}

TEST(List, IteratorRemovalMovesToTheNeighbour) {
    // After a removal the iterator stands on the following element, so a loop that removes must
    // not step as well. At the last element there is no following one and it falls back to the one
    // before.
    struct Case {
        int16_t at;
        const char* result;
        int16_t stands_on;
    } cases[] = {{0, "( 2,3 )", 2}, {1, "( 1,3 )", 3}, {2, "( 1,2 )", 2}};
    for (const Case& c : cases) {
        List<int16_t> l = make({1, 2, 3});
        ListIter<int16_t> it(l);
        it.to_first();
        for (int16_t k = 0; k < c.at; ++k) it++;
        it.remove();
        EXPECT_EQ(text(l), c.result);
        ASSERT_NE(it.cur, nullptr);
        EXPECT_EQ(it.cur->value, c.stands_on);
        expect_well_linked(l);
    }
    List<int16_t> one = make({5});
    ListIter<int16_t> it(one);
    it.to_first();
    it.remove();
    EXPECT_EQ(it.cur, nullptr);
    it.remove();  // nothing to remove
    EXPECT_EQ(one.count, 0);
}

TEST(List, IteratorStopsAtBothEnds) {
    List<int16_t> l = make({1, 2});
    ListIter<int16_t> it(l);
    it.to_last();
    // The last node's next is the first node, so the step has to compare with last to stop.
    // Following the link blindly would start again at 1.
    it++;
    EXPECT_EQ(it.cur, nullptr);
    it++;
    EXPECT_EQ(it.cur, nullptr);
    it.to_first();
    it--;
    EXPECT_EQ(it.cur, nullptr);
    it.to_last();
    it--;
    EXPECT_EQ(it.cur->value, 1);
}

TEST(List, IteratorInsertOnTheFirstNodePrepends) {
    List<int16_t> l = make({1, 2});
    ListIter<int16_t> it(l);
    it.to_first();
    // Insertion goes before the current node and the iterator stays where it was. On the first
    // node the ring has to close on the new one, or the list would still begin at 1.
    it.insert(0);
    EXPECT_EQ(text(l), "( 0,1,2 )");
    EXPECT_EQ(it.cur->value, 1);
    it++;
    it.insert(7);
    EXPECT_EQ(text(l), "( 0,1,7,2 )");
    expect_well_linked(l);
}

TEST(List, PrependAllAndAppendAll) {
    List<int16_t> l = make({3});
    // The argument keeps its own order at the front; prepending its elements one by one from the
    // start would give 2, 1, 3.
    l.prepend_all(make({1, 2}));
    EXPECT_EQ(text(l), "( 1,2,3 )");
    l.append_all(make({4, 5}));
    EXPECT_EQ(text(l), "( 1,2,3,4,5 )");
    // Without the copy the walk would keep meeting the nodes it had just added.
    l.append_all(l);  // a copy of itself, taken first
    EXPECT_EQ(text(l), "( 1,2,3,4,5,1,2,3,4,5 )");
    List<int16_t> m = make({1, 2});
    m.prepend_all(m);
    EXPECT_EQ(text(m), "( 1,2,1,2 )");
    expect_well_linked(m);
}

TEST(List, CopyAndAssignment) {
    List<int16_t> a = make({1, 2, 3});
    List<int16_t> b(a);
    EXPECT_EQ(b == a, 1);
    EXPECT_NE(b.last, a.last);
    b = make({9});
    EXPECT_EQ(text(b), "( 9 )");
    auto& same = a;
    // Self-assignment must not clear first, because the source would be gone before it was copied.
    a = same;
    EXPECT_EQ(text(a), "( 1,2,3 )");
    b = a;
    EXPECT_EQ(b == a, 1);
    b.append(4);
    EXPECT_EQ(b == a, 0);
}

TEST(List, ClearingAPointerListLeavesThePointeesAlive) {
    int16_t pointee = 5;
    List<int16_t*> l;
    l.append(&pointee);
    // The pointee is a local variable, so deleting it here would be an error in itself. clear
    // releases the nodes only.
    l.clear();
    EXPECT_EQ(pointee, 5);
}

TEST(List, AFailedRefillLeavesTheListUnchanged) {
    test::ReportCapture capture;
    BlockList* shared = block_list;
    // Free slots from earlier tests could still satisfy the appends. Dropping them first forces
    // the next node to ask the block list, whose heap returns null.
    PoolBase::forget_all_free_slots();
    BlockList own;
    own.heap = [](size_t) -> void* { return nullptr; };
    block_list = &own;
    List<int16_t> l;
    l.append(1);
    l.prepend(2);
    l.insert(0, 3);
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(l.last, nullptr);
    // One report for each of the three failed insertions, while last and count remain those of an
    // empty list.
    EXPECT_EQ(capture.boxes.size(), 3u);
    EXPECT_EQ(capture.boxes[0].text, "Out of memory");
    own.heap = nullptr;  // memory again
    l.append(1);
    EXPECT_EQ(text(l), "( 1 )");
    l.clear();
    // own ends with this function, so the global pointer has to go back to the shared block list
    // before that.
    block_list = shared;
}

TEST(List, ElementTextForms) {
    EXPECT_EQ(test::text_of(IntRange(-2, 5)), "[-2..5]");
    EXPECT_EQ(test::text_of(FloatPoint(0.5f, -1.0f)), "[0.5..-1]");
    List<FloatPoint> outline;
    outline.append(FloatPoint(0.25f, 0.0f));
    outline.append(FloatPoint(1.0f, 2.0f));
    EXPECT_EQ(test::text_of(outline), "( [0.25..0],[1..2] )");
    EXPECT_EQ(outline.index_of(FloatPoint(1.0f, 2.0f)), 1);
    List<float> floats;
    floats.append(1.5f);
    EXPECT_EQ(test::text_of(floats), "( 1.5 )");
}

TEST(List, PrintDepthRisesPerNestedList) {
    List<List<int16_t>> outer;
    outer.append(make({1, 2}));
    outer.append(make({3}));
    EXPECT_EQ(test::text_of(outer), "( ( 1,2 ),( 3 ) )");
    // The depth rises while a nested list is printed and must be back at 0, or later output would
    // be indented.
    EXPECT_EQ(print_depth, 0);
    print_depth = 2;
    EXPECT_EQ(std::string(indent()), "        ");
    print_depth = 0;
    EXPECT_EQ(std::string(indent()), "");
    // Four spaces per level would make 2000 here, but the indent stops at 1636, the width of 409
    // levels.
    print_depth = 500;
    EXPECT_EQ(std::string(indent()).size(), 1636u);
    // The depth is global and would carry over into later tests.
    print_depth = 0;
}

}  // namespace
