// The list instances of the program whose elements compare and print, each with every
// operation of the template. Lists of the other element types (panes, ranges, points, font
// records) instantiate where they are used: an explicit instance of one would name its
// comparing members, which some compilers then build in spite of their unmet constraints.
// Instances over types of later libraries (String, the 3-D points) live with those types.
#include "utility/float_point.h"
#include "utility/list.h"

template class List<int16_t>;
template class ListIter<int16_t>;
template class List<float>;
template class ListIter<float>;
template class List<FloatPoint>;
template class ListIter<FloatPoint>;
