// The array instances of the program whose elements read from text, each with every member
// of the template. Arrays of the other element types instantiate where they are used: an
// explicit instance of one would name its text members, which some compilers then build
// in spite of their unmet constraints. Instances over types of later libraries (the 3-D
// point, the matrix, the wave function) live with those types.
#include "utility/array.h"
#include "utility/array_text.h"

template class Array<int16_t>;
template class Array<float>;
template class Array<Array<float>>;
template class Array<Array<int16_t>>;
template class Array<uint16_t>;
template class Array<Array<uint16_t>>;

template std::istream& operator>>(std::istream&, Array<int16_t>&);
template std::istream& operator>>(std::istream&, Array<float>&);
template std::istream& operator>>(std::istream&, Array<uint16_t>&);
template std::istream& operator>>(std::istream&, Array<Array<float>>&);
template std::istream& operator>>(std::istream&, Array<Array<int16_t>>&);
template std::istream& operator>>(std::istream&, Array<Array<uint16_t>>&);
