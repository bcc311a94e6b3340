// A GDI region owned by USER: created empty or from a rectangle, deleted with the object.
// USER computes visible and update regions with it, through GDI's public region calls.
#pragma once

#include "platform/win16.h"

namespace user {

class Region {
public:
    Region();
    explicit Region(const RECT& r);
    ~Region();
    Region(Region&& other) noexcept : h_(other.h_) { other.h_ = 0; }
    Region& operator=(Region&& other) noexcept;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    HRGN handle() const { return h_; }
    // Gives up ownership of the handle.
    HRGN release();

    void set(const RECT& r);
    void copy_from(HRGN other);
    void unite(HRGN other);
    void intersect(HRGN other);
    void intersect(const RECT& r);
    void subtract(HRGN other);
    void subtract(const RECT& r);
    void offset(int16_t dx, int16_t dy);
    bool is_empty() const;
    RECT box() const;

private:
    HRGN h_ = 0;
};

}  // namespace user
