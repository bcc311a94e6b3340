// The list instances of the program, each with every operation its element type allows.
// Instances over types of later libraries (String, the 3-D points) live with those types.
#include "platform/win16/gdi.h"
#include "utility/float_point.h"
#include "utility/int_range.h"
#include "utility/list.h"
#include "utility/point.h"

struct Pane;

template class List<Pane*>;
template class ListIter<Pane*>;
template class List<IntRange>;
template class ListIter<IntRange>;
template class List<Point>;
template class ListIter<Point>;
template class List<LOGFONT>;
template class ListIter<LOGFONT>;
template class List<TEXTMETRIC>;
template class ListIter<TEXTMETRIC>;
template class List<int16_t>;
template class ListIter<int16_t>;
template class List<float>;
template class ListIter<float>;
template class List<FloatPoint>;
template class ListIter<FloatPoint>;
