// The doubly linked list of the library, holding its elements by value in nodes that come
// from a pool per element type. The next links form a ring (last->next is the first node);
// the prev links form a chain that ends at the first node. An iterator walks the list from
// either end and is null past either end: it never follows the ring round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "utility/pool.h"
#include "utility/trace.h"

// What a list does with its elements beyond copying and destroying them: only some
// element types compare and print (those lists offer operator==, index_of, find, print).
template <class T>
struct ListElement {
    static constexpr bool comparable = false;
};

// Integers and floats compare by value and print as the stream writes them.
template <class T>
struct PlainListElement {
    static constexpr bool comparable = true;
    static bool equal(const T& a, const T& b) { return a == b; }
    static void print(std::ostream& out, const T& v) { out << v; }
};
template <>
struct ListElement<int16_t> : PlainListElement<int16_t> {};
template <>
struct ListElement<float> : PlainListElement<float> {};

template <class T>
struct ListNode {
    explicit ListNode(const T& v) : value(v) {}

    // A request of the node's size comes from the pool; null when no memory is left.
    static void* operator new(size_t size) noexcept { return pool.allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { pool.release(p, size); }

    ListNode* prev = nullptr;  // null at the first node
    ListNode* next = nullptr;  // at the last node, the first node
    T value;

    static Pool<ListNode> pool;
};

template <class T>
Pool<ListNode<T>> ListNode<T>::pool;

template <class T>
class List {
public:
    using Node = ListNode<T>;

    constexpr List() = default;
    List(const List& other) { append_all(other); }
    ~List() { clear(); }
    // Unless other is this list: clear, then a copy of each of other's elements appended.
    List& operator=(const List& other);

    // The element at index i, or null when i is negative or not below count.
    T* at(int16_t i);

    // 1 when both lists hold equal elements in the same order.
    int16_t operator==(const List& other) const
        requires ListElement<T>::comparable;
    // Index of the first element equal to v, or -1.
    int16_t index_of(const T& v) const
        requires ListElement<T>::comparable;
    // The first element equal to v, or null.
    T* find(const T& v)
        requires ListElement<T>::comparable;
    // "( " then the elements, "," between them and " " after the last, then ")".
    void print(std::ostream& out) const
        requires ListElement<T>::comparable;

    void clear();
    // Removes element i; a negative i removes the first, an i past the end nothing.
    void remove_at(int16_t i);
    // Remove the last or the first element; an empty list stays as it is.
    void pop_back();
    void pop_front();
    // Copies of all of other's elements, in their order, before or after this list's.
    void prepend_all(const List& other);
    void append_all(const List& other);
    // A copy of v at index i: appended when i is not below count, prepended when i <= 0.
    void insert(int16_t i, const T& v);
    // A copy of v before node m of this list.
    void insert_before(const T& v, Node* m);
    void append(const T& v);
    void prepend(const T& v);

    Node* last = nullptr;
    int32_t count = 0;

private:
    Node* first_node() const { return last ? last->next : nullptr; }
    static Node* after(const Node* n, const Node* end) { return n == end ? nullptr : n->next; }
};

template <class T>
std::ostream& operator<<(std::ostream& out, const List<T>& list)
    requires ListElement<T>::comparable
{
    list.print(out);
    return out;
}

// Lists of lists compare and print as their inner lists do.
template <class U>
struct ListElement<List<U>> {
    static constexpr bool comparable = ListElement<U>::comparable;
    static bool equal(const List<U>& a, const List<U>& b) { return a == b; }
    static void print(std::ostream& out, const List<U>& v) { out << v; }
};

template <class T>
class ListIter {
public:
    explicit ListIter(List<T>& l) : list(&l) {}

    void to_first() { cur = list->count ? list->last->next : nullptr; }
    void to_last() { cur = list->count ? list->last : nullptr; }
    // To the next node; null after the last.
    void operator++(int) {
        if (cur) cur = cur == list->last ? nullptr : cur->next;
    }
    // To the previous node; null before the first.
    void operator--(int) {
        if (cur) cur = cur->prev;
    }
    // Removes the current node: the iterator then stands on the node that followed it,
    // or on the new last node when the last was removed.
    void remove();
    // A copy of v just before the current node; the iterator stays on its node.
    void insert(const T& v) {
        if (cur) list->insert_before(v, cur);
    }

    List<T>* list;
    ListNode<T>* cur = nullptr;
};

template <class T>
List<T>& List<T>::operator=(const List& other) {
    if (this == &other) return *this;
    clear();
    append_all(other);
    return *this;
}

template <class T>
T* List<T>::at(int16_t i) {
    if (i < 0 || i >= count) return nullptr;
    Node* n = first_node();
    for (int16_t k = 0; k < i; ++k) n = n->next;
    return &n->value;
}

template <class T>
int16_t List<T>::operator==(const List& other) const
    requires ListElement<T>::comparable
{
    if (count != other.count) return 0;
    for (const Node *a = first_node(), *b = other.first_node(); a; a = after(a, last), b = b->next)
        if (!ListElement<T>::equal(a->value, b->value)) return 0;
    return 1;
}

template <class T>
int16_t List<T>::index_of(const T& v) const
    requires ListElement<T>::comparable
{
    int16_t k = 0;
    for (const Node* n = first_node(); n; n = after(n, last), ++k)
        if (ListElement<T>::equal(n->value, v)) return k;
    return -1;
}

template <class T>
T* List<T>::find(const T& v)
    requires ListElement<T>::comparable
{
    for (Node* n = first_node(); n; n = n == last ? nullptr : n->next)
        if (ListElement<T>::equal(n->value, v)) return &n->value;
    return nullptr;
}

template <class T>
void List<T>::print(std::ostream& out) const
    requires ListElement<T>::comparable
{
    out << "( ";
    ++print_depth;
    for (const Node* n = first_node(); n; n = after(n, last)) {
        ListElement<T>::print(out, n->value);
        out << (n == last ? " " : ",");
    }
    --print_depth;
    out << ")";
}

template <class T>
void List<T>::clear() {
    while (count) pop_back();
}

template <class T>
void List<T>::remove_at(int16_t i) {
    ListIter<T> it(*this);
    it.to_first();
    for (int16_t k = 0; k < i && it.cur; ++k) it++;
    it.remove();
}

template <class T>
void List<T>::pop_back() {
    if (!last) return;
    Node* p = last;
    if (count == 1) {
        last = nullptr;
    } else {
        last = p->prev;
        last->next = p->next;
    }
    --count;
    delete p;
}

template <class T>
void List<T>::pop_front() {
    if (!last) return;
    Node* p = last->next;
    if (count == 1) {
        last = nullptr;
    } else {
        last->next = p->next;
        p->next->prev = nullptr;
    }
    --count;
    delete p;
}

template <class T>
void List<T>::prepend_all(const List& other) {
    if (&other == this) {
        const List copy(other);
        prepend_all(copy);
        return;
    }
    for (const Node* n = other.last; n; n = n->prev) prepend(n->value);
}

template <class T>
void List<T>::append_all(const List& other) {
    if (&other == this) {
        const List copy(other);
        append_all(copy);
        return;
    }
    for (const Node* n = other.first_node(); n; n = after(n, other.last)) append(n->value);
}

template <class T>
void List<T>::insert(int16_t i, const T& v) {
    if (i >= count) {
        append(v);
    } else if (i <= 0) {
        prepend(v);
    } else {
        Node* m = first_node();
        for (int16_t k = 0; k < i; ++k) m = m->next;
        insert_before(v, m);
    }
}

template <class T>
void List<T>::insert_before(const T& v, Node* m) {
    if (m == first_node()) {
        prepend(v);
        return;
    }
    Node* n = new Node(v);
    if (!n) return;
    n->prev = m->prev;
    n->next = m;
    m->prev->next = n;
    m->prev = n;
    ++count;
}

template <class T>
void List<T>::append(const T& v) {
    Node* n = new Node(v);
    if (!n) return;
    if (!last) {
        n->next = n;
    } else {
        n->next = last->next;
        n->prev = last;
        last->next = n;
    }
    last = n;
    ++count;
}

template <class T>
void List<T>::prepend(const T& v) {
    Node* n = new Node(v);
    if (!n) return;
    if (!last) {
        n->next = n;
        last = n;
    } else {
        Node* first = last->next;
        n->next = first;
        first->prev = n;
        last->next = n;
    }
    ++count;
}

template <class T>
void ListIter<T>::remove() {
    if (!cur) return;
    if (cur == list->last->next) {
        list->pop_front();
        to_first();
    } else if (cur == list->last) {
        list->pop_back();
        cur = list->last;
    } else {
        ListNode<T>* p = cur;
        p->prev->next = p->next;
        p->next->prev = p->prev;
        cur = p->next;
        --list->count;
        delete p;
    }
}
