/*
 * Moves and limits points held as four coordinates, and instantiates the array and list templates
 * for them. A rotation is built as a Transform and applied to the point; a translation multiplies
 * by its matrix here.
 */
#include "utility/float_vector.h"

#include <istream>

#include "utility/array_text.h"
#include "utility/transform.h"

FloatVector::FloatVector(float x, float y, float z) : coords(4, 0) {
    coords[0] = x;
    coords[1] = y;
    coords[2] = z;
    coords[3] = 1.0f;
}

FloatVector& FloatVector::operator=(const FloatVector& other) {
    coords = other.coords;
    return *this;
}

void FloatVector::rotate(float ax, float ay, float az) {
    Transform t;
    t.rotate(ax, ay, az);
    t.apply(*this);
}

void FloatVector::translate(float dx, float dy, float dz) {
    const float move[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {dx, dy, dz, 1}};
    // The sums go to a separate array because each column still needs the old coordinates. Moving
    // (1, 2, 3, 1) by dx = 5 gives a first sum of 1 + 5 * 1 = 6.
    Array<float> result(4, 0);
    for (int32_t j = 0; j < 4; ++j) {
        float sum = 0;
        for (int32_t i = 0; i < 4; ++i) sum += move[i][j] * coords[i];
        result[j] = sum;
    }
    coords = result;
}

void FloatVector::clamp() {
    for (int32_t i = 0; i < coords.count; ++i) {
        float& c = coords.data[i];
        c = c < -1.0f ? -1.0f : c > 1.0f ? 1.0f : c;
    }
}

void FloatVector::scale(float k) {
    for (int32_t i = 0; i < coords.count; ++i) coords.data[i] *= k;
}

void FloatVector::print(std::ostream& out) const { coords.print(out); }

template class Array<FloatVector>;
template std::istream& operator>>(std::istream&, Array<FloatVector>&);
template class List<FloatVector>;
template class ListIter<FloatVector>;
template class List<List<FloatVector>>;
template class ListIter<List<FloatVector>>;
