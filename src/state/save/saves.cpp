/*
 * Reads and writes typed values by way of the key table row that a key names, which supplies the
 * store, the stored name and the valid range.
 */
#include "state/save/saves.h"

#include <algorithm>

#include "platform/core/log.h"
#include "state/save/key_table.h"

namespace hm {
namespace {

const KeyInfo& InfoOf(int row) {
    // KeySeries answers a bad index with row -1, which would otherwise read before the start of
    // the table.
    if (row < 0) Log::Fatal("a series of saved keys was indexed out of range");
    return KeyTable()[row];
}

}  // namespace

template <class T>
T Saves::Get(Key<T> key) const {
    return std::get<T>(InfoOf(key.row).Read(*preferences_));
}

template <class T>
void Saves::Set(Key<T> key, std::type_identity_t<T> value) const {
    const KeyInfo& info = InfoOf(key.row);
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        // NaN compares false with both bounds, so the clamp would let it through; the old value
        // stays instead.
        if (std::isnan(value)) return Log::Error("{} was set to something that is not a number", info.name);
        value = static_cast<T>(std::clamp<double>(value, info.range.lowest, info.range.highest));
    }
    preferences_->Set(info.store, info.name, std::move(value));
}

template <class T>
bool Saves::Has(Key<T> key) const {
    const KeyInfo& info = InfoOf(key.row);
    return preferences_->Find(info.store, info.name) != nullptr;
}

// The templates are defined here, out of sight of their callers, so a new value type needs its own
// line below to link.
#define HM_INSTANTIATE(T)                         \
    template T Saves::Get(Key<T>) const;          \
    template void Saves::Set<T>(Key<T>, T) const; \
    template bool Saves::Has(Key<T>) const;
HM_INSTANTIATE(int)
HM_INSTANTIATE(float)
HM_INSTANTIATE(bool)
HM_INSTANTIATE(std::string)
#undef HM_INSTANTIATE

}  // namespace hm
