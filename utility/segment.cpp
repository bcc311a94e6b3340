/*
 * Holds a line as an array of two points and passes each movement, clamp or print on to that
 * array, so both ends get the same treatment.
 */
#include "utility/segment.h"

Segment::Segment(const FloatVector& a, const FloatVector& b) : ends(2, 0) {
    ends[0].coords = a.coords;
    ends[1].coords = b.coords;
}

Segment& Segment::operator=(const Segment& other) {
    ends = other.ends;
    return *this;
}

void Segment::rotate(float ax, float ay, float az) {
    for (int32_t i = 0; i < ends.count; ++i) ends.data[i].rotate(ax, ay, az);
}

void Segment::translate(float dx, float dy, float dz) {
    for (int32_t i = 0; i < ends.count; ++i) ends.data[i].translate(dx, dy, dz);
}

void Segment::clamp() {
    for (int32_t i = 0; i < ends.count; ++i) ends.data[i].clamp();
}

void Segment::print(std::ostream& out) const { ends.print(out); }

// ListElement<Segment> from the header must be visible before these instantiations.
template class List<Segment>;
template class ListIter<Segment>;
