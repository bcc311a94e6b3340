// The root of every object that writes its text form to an output stream.
#pragma once

#include <ostream>

class Printable {
public:
    virtual ~Printable() = default;
    // Writes the text form; the root writes nothing.
    virtual void print(std::ostream& out) const;
};

std::ostream& operator<<(std::ostream& out, const Printable& p);
