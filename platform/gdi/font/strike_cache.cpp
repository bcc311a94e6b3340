/*
 * Keeps strikes in one list, which strike_for searches and reorders and trim_glyphs strips of
 * rendered glyphs once they exceed the budget.
 */
#include "platform/gdi/font/strike_cache.h"

#include <list>

namespace gdi::font {
namespace {

constexpr size_t kKeptUnused = 64;          // strikes kept though no font uses them
constexpr size_t kGlyphBudget = 32u << 20;  // bytes of rendered glyphs

// Most recently used first.
std::list<std::shared_ptr<Strike>>& strikes() {
    static std::list<std::shared_ptr<Strike>> list;
    return list;
}

void forget_unused() {
    auto& list = strikes();
    size_t unused = 0;
    for (auto it = list.begin(); it != list.end();) {
        // A count of 1 means that the list is the only owner; beyond the 64 most recent of those,
        // the strike goes.
        if (it->use_count() == 1 && ++unused > kKeptUnused) it = list.erase(it);
        else ++it;
    }
}

}  // namespace

std::shared_ptr<Strike> strike_for(const std::shared_ptr<Face>& face, const StrikeKey& key) {
    auto& list = strikes();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Comparing addresses works because a strike keeps its face alive, so the address cannot
        // be reused while the strike is listed.
        if (&(*it)->face() != face.get() || !((*it)->key() == key)) continue;
        list.splice(list.begin(), list, it);
        return list.front();
    }
    list.push_front(std::make_shared<Strike>(face, key));
    // The new strike counts as unused here, but it is first in the list and so within the limit.
    forget_unused();
    return list.front();
}

void trim_glyphs() {
    size_t bytes = 0;
    for (const auto& s : strikes()) bytes += s->glyph_bytes();
    if (bytes <= kGlyphBudget) return;
    for (const auto& s : strikes()) s->drop_glyphs();
}

}  // namespace gdi::font
