#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/storage/preferences.h"

namespace hm {

/// The values that a number may take, and what a stored number outside them reads as.
struct ValidRange {
    double lowest;
    double highest;
    /// The nearest valid value when true, else the key's default.
    bool clamps;
};

/// Everything there is to know about one saved key.
struct KeyInfo {
    std::string name;
    Preferences::Store store;
    /// The default, which also gives the type.
    PreferenceValue fallback;
    ValidRange range;
    /// The field's place in the cloud record, from 1; 0 for a value that stays on the device.
    int recordPlace;

    /// What `stored` reads as: itself when it has the right type and lies in range. Null stands for an absent key.
    PreferenceValue Validate(const PreferenceValue* stored) const;
    PreferenceValue Read(const Preferences& preferences) const { return Validate(preferences.Find(store, name)); }
};

/// Indexed by `Key::row`.
std::span<const KeyInfo> KeyTable();
/// Null when no key has that stored name.
const KeyInfo* FindKey(std::string_view name);

}  // namespace hm
