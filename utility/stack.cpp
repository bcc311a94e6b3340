/*
 * Instantiates the stack for float, complex and int16_t items.
 */
#include "utility/stack.h"

#include "utility/complex.h"

template class Stack<float>;
template class Stack<complex>;
template class Stack<int16_t>;
