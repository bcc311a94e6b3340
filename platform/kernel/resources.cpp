/*
 * Keeps the program's strings, dialogs and icons in one process-wide registry and answers lookups
 * by instance handle and name or id. Registering a matching name overwrites the old entry in
 * place, so a lookup's scan meets at most one match. Dialog and icon lookups return pointers into
 * the registry's vectors, which a later registration or clear_resources may invalidate; strings
 * are returned as copies.
 */
#include "platform/kernel/resources.h"

#include <algorithm>
#include <map>

#include "platform/layer_settings.h"
#include "platform/win16/kernel.h"

namespace kernel {
namespace {

struct Registry {
    std::map<uint16_t, std::string> strings;
    std::vector<DialogTemplate> dialogs;
    std::vector<IconImage> icons;
};

// Built on first call, so it exists even when another file's static initialiser registers a
// resource.
Registry& registry() {
    static Registry r;
    return r;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

template <typename T>
void put(std::vector<T>& list, T item) {
    auto same = [&](const T& old) { return old.name.matches(item.name); };
    auto it = std::find_if(list.begin(), list.end(), same);
    if (it != list.end()) *it = std::move(item);
    else list.push_back(std::move(item));
}

template <typename T>
const T* get(const std::vector<T>& list, HINSTANCE instance, const char* name) {
    if (instance != program_instance || !name) return nullptr;
    for (const T& item : list)
        if (item.name.matches(name)) return &item;
    return nullptr;
}

}  // namespace

ResourceName::ResourceName(const char* name) {
    // MAKEINTRESOURCE(5) is a pointer with the value 5, not an address: it becomes number_ 5 and
    // must not be read as text. Null leaves number_ 0 and text_ empty.
    if (name && IS_INTRESOURCE(name)) number_ = uint16_t(reinterpret_cast<uintptr_t>(name));
    else if (name) text_ = name;
}

bool ResourceName::matches(const ResourceName& other) const {
    // A number matches only the same number, so 5 does not match the text "5"; texts are compared
    // when both numbers are 0.
    if (number_ || other.number_) return number_ == other.number_;
    return text_.size() == other.text_.size() &&
           std::equal(text_.begin(), text_.end(), other.text_.begin(),
                      [](char a, char b) { return upper(a) == upper(b); });
}

bool ResourceName::matches(const char* name) const { return matches(ResourceName(name)); }

void register_string(uint16_t id, std::string text) { registry().strings[id] = std::move(text); }
void register_dialog(DialogTemplate dialog) { put(registry().dialogs, std::move(dialog)); }
void register_icon(IconImage icon) { put(registry().icons, std::move(icon)); }
void clear_resources() { registry() = Registry(); }

std::optional<std::string> find_string(HINSTANCE instance, uint16_t id) {
    if (instance == user_module) {
        const platform::LayerSettings& s = platform::layer_settings();
        if (id == user_string_user_name) return s.user_name;
        if (id == user_string_organisation) return s.organisation;
        return std::nullopt;
    }
    if (instance != program_instance) return std::nullopt;
    auto it = registry().strings.find(id);
    if (it == registry().strings.end()) return std::nullopt;
    return it->second;
}

const DialogTemplate* find_dialog(HINSTANCE instance, const char* name) {
    return get(registry().dialogs, instance, name);
}

const IconImage* find_icon(HINSTANCE instance, const char* name) {
    return get(registry().icons, instance, name);
}

}  // namespace kernel
