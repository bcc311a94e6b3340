/*
 * Routes << to the object's own print through virtual dispatch.
 */
#include "utility/printable.h"

void Printable::print(std::ostream&) const {}

std::ostream& operator<<(std::ostream& out, const Printable& p) {
    p.print(out);
    return out;
}
