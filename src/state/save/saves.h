#pragma once

#include <type_traits>

#include "platform/core/saturate.h"
#include "state/save/keys.h"

namespace hm {

class Preferences;

/// Typed access to the saved state. A read is always valid: an absent or damaged value gives the key's default.
/// A write outside the key's range stores the nearest valid value.
class Saves {
public:
    explicit Saves(Preferences& preferences) : preferences_(&preferences) {}

    template <class T>
    T Get(Key<T> key) const;
    template <class T>
    void Set(Key<T> key, std::type_identity_t<T> value) const;
    /// Whether anything, valid or not, is stored.
    template <class T>
    bool Has(Key<T> key) const;

    /// Saturates.
    void Add(Key<int> key, int amount) const { Set(key, SaturatingAdd(Get(key), amount)); }
    void Add(Key<float> key, float amount) const { Set(key, Get(key) + amount); }

private:
    Preferences* preferences_;
};

/// A field that lives in the saved state: reading it reads its key, and assigning to it saves at once.
/// There is no second copy to load or to fall out of step.
template <class T>
class Saved {
public:
    Saved(Saves saves, Key<T> key) : saves_(saves), key_(key) {}
    Saved(const Saved&) = default;

    T get() const { return saves_.Get(key_); }
    operator T() const { return get(); }

    Saved& operator=(T value) {
        saves_.Set(key_, value);
        return *this;
    }
    Saved& operator=(const Saved& other) { return *this = other.get(); }
    Saved& operator+=(T amount) {
        saves_.Add(key_, amount);
        return *this;
    }
    Saved& operator-=(T amount) { return *this += -amount; }

private:
    Saves saves_;
    Key<T> key_;
};

}  // namespace hm
