// The GDI handle table: every GDI object (DCs included) behind a 16-bit handle, with counts
// of the live objects of each kind. Handles are given out round-robin, so that a deleted
// handle stays invalid for as long as possible instead of naming the next object at once.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win16/types.h"

namespace gdi {

enum class ObjectKind : uint8_t { Free = 0, Dc, Pen, Brush, Font, Bitmap, Region, Palette };
constexpr int kObjectKinds = 8;

class GdiObject {
public:
    explicit GdiObject(ObjectKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    // GetObject's answer: writes at most size bytes to out, returns the bytes written.
    virtual int16_t describe(int16_t size, void* out) const;

    const ObjectKind kind;
    HGDIOBJ handle = 0;
    bool stock = false;      // never deleted, not counted
    int32_t selections = 0;  // how many DCs hold it selected
};

// The table itself: one slot per 16-bit handle, slot 0 always empty.
extern GdiObject* g_handle_slots[0x10000];

// Takes ownership; returns the new handle, 0 (the object deleted) when the table is full.
HGDIOBJ add_object(std::unique_ptr<GdiObject> object);
inline GdiObject* find_object(HGDIOBJ handle) { return g_handle_slots[handle]; }
template <class T>
T* find(HGDIOBJ handle) {
    GdiObject* o = find_object(handle);
    return o && o->kind == T::kKind ? static_cast<T*>(o) : nullptr;
}
// Removes the object from the table and deletes it (callers check stock and selections).
void destroy_object(HGDIOBJ handle);
// Marks an object as stock: permanent and left out of the counts.
void make_stock(HGDIOBJ handle);

// Live objects that are not stock objects: all of them, or of one kind.
int32_t live_objects();
int32_t live_objects(ObjectKind kind);

}  // namespace gdi
