/*
 * Owns the GDI objects through raw pointers in one global array indexed by handle. add_object
 * takes an object over, destroy_object frees it, and the counts follow both, leaving stock objects
 * out.
 */
#include "platform/gdi/handle_table.h"

namespace gdi {

GdiObject* g_handle_slots[0x10000] = {};

namespace {

constexpr uint32_t kSlots = 0x10000;

struct Table {
    GdiObject** slots = g_handle_slots;
    uint32_t next = 1;
    int32_t counts[kObjectKinds] = {};
    int32_t total = 0;
};

Table g_table;

Table& table() { return g_table; }

void count(const GdiObject& o, int32_t delta) {
    if (o.stock) return;
    table().counts[int(o.kind)] += delta;
    table().total += delta;
}

}  // namespace

int16_t GdiObject::describe(int16_t, void*) const { return 0; }

HGDIOBJ add_object(std::unique_ptr<GdiObject> object) {
    Table& t = table();
    // At most 65535 tries visit each slot except 0 once. After handle 0xFFFF the search goes on at
    // 1, since 0 means failure.
    for (uint32_t tries = 0; tries < kSlots - 1; ++tries) {
        const uint32_t h = t.next;
        t.next = t.next + 1 < kSlots ? t.next + 1 : 1;
        if (t.slots[h]) continue;
        object->handle = HGDIOBJ(h);
        count(*object, 1);
        t.slots[h] = object.release();
        return HGDIOBJ(h);
    }
    return 0;
}

void destroy_object(HGDIOBJ handle) {
    Table& t = table();
    GdiObject* o = t.slots[handle];
    if (!o || handle == 0) return;
    // The slot is emptied before the delete, so the object's destructor can no longer find it by
    // handle.
    t.slots[handle] = nullptr;
    count(*o, -1);
    delete o;
}

void make_stock(HGDIOBJ handle) {
    GdiObject* o = find_object(handle);
    if (!o || o->stock) return;
    // This must come before the flag is set, because count ignores stock objects.
    count(*o, -1);
    o->stock = true;
}

int32_t live_objects() { return table().total; }
int32_t live_objects(ObjectKind kind) { return table().counts[int(kind)]; }

}  // namespace gdi
