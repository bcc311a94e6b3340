// The array instances of the program, each with every member of the template.
// Instances over types of later libraries (the 3-D point, the matrix, the wave function)
// live with those types.
#include "utility/array.h"
#include "utility/array_text.h"
#include "utility/complex.h"
#include "utility/list.h"

template class Array<int32_t>;
template class Array<Array<int32_t>>;
template class Array<char>;
template class Array<complex>;
template class Array<List<int16_t>>;
template class Array<List<float>>;
template class Array<void*>;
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
