/*
 * Looks up and changes values in two separate stores and counts the changes, so that whoever keeps
 * a copy need only compare revisions.
 */
#include "platform/storage/preferences.h"

#include <utility>

namespace hm {

// The pointer holds until the key is erased; a later Set changes the value behind it.
const PreferenceValue* Preferences::Find(Store store, std::string_view key) const {
    const Entries& values = entries(store);
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Preferences::Set(Store store, std::string_view key, PreferenceValue value) {
    Entries& values = stores_[static_cast<std::size_t>(store)];
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(key, std::move(value));
    } else if (found->second != value) {
        // The type counts too: int 1 stored over float 1.0 is a change.
        found->second = std::move(value);
    } else {
        return;
    }
    ++revision_;
}

void Preferences::Remove(Store store, std::string_view key) {
    Entries& values = stores_[static_cast<std::size_t>(store)];
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    ++revision_;
}

void Preferences::DeleteAll() {
    stores_ = {};
    ++revision_;
}

}  // namespace hm
