/*
 * Builds the table of saved keys from keys.def and checks stored values against it. Each key gets
 * one row and a series one row per element, in the order of keys.def, on which lookup by Key::row
 * depends. KeyInfo::Validate turns a stored value into one that fits its key.
 */
#include "state/save/key_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "platform/core/saturate.h"
#include "state/save/keys.h"

namespace hm {
namespace {

/// In hours. No countdown of the game comes near it.
constexpr double kLongestCountdown = 24 * 30;
/// What a new player finds in the first inventory slot.
constexpr int kStarterItem = 23;

constexpr ValidRange Within(double lowest, double highest) {
    return {lowest, highest, false};
}

constexpr ValidRange AtLeast(double lowest) {
    return Within(lowest, FLT_MAX);
}

// The bounds are finite, so infinities and NaN are still refused.
constexpr ValidRange Any() {
    return AtLeast(-FLT_MAX);
}

constexpr ValidRange Clamped(double lowest, double highest) {
    return {lowest, highest, true};
}

/// `model` carries the pattern as its name and the record place of the first key.
void AddSeries(std::vector<KeyInfo>& table, const KeyInfo& model, int first, int rows, int columns) {
    for (int index = 0; index < rows * columns; ++index) {
        KeyInfo& key = table.emplace_back(model);
        // With first 1 and 3 columns, index 4 gives the numbers 2 and 1. A record place of 10
        // becomes 14, while 0 stays 0 for the whole series.
        key.name = fmt::format(fmt::runtime(model.name), first + index / columns, index % columns);
        if (model.recordPlace != 0) key.recordPlace += index;
    }
}

std::vector<KeyInfo> BuildTable() {
    std::vector<KeyInfo> table;
// The cast to `type` fixes which alternative the default holds, and Validate compares stored
// values with that.
#define HM_KEY(name, type, store, fallback, range, record) \
    table.push_back({#name, Preferences::Store::store, type(fallback), range, record});
#define HM_SERIES(name, type, store, fallback, range, record, pattern, first, rows, columns) \
    AddSeries(table, {pattern, Preferences::Store::store, type(fallback), range, record}, first, rows, columns);
#include "state/save/keys.def"
#undef HM_KEY
#undef HM_SERIES
    // A series shares one default, so the first slot is changed after the expansion.
    table[keys::Inventory[0].row].fallback = kStarterItem;
    return table;
}

}  // namespace

PreferenceValue KeyInfo::Validate(const PreferenceValue* stored) const {
    // A value of another type is not converted: an int stored under a float key reads as the
    // default.
    if (!stored || stored->index() != fallback.index()) return fallback;
    const int* whole = std::get_if<int>(stored);
    const float* real = std::get_if<float>(stored);
    if (!whole && !real) return *stored;

    const double number = whole ? static_cast<double>(*whole) : *real;
    if (number >= range.lowest && number <= range.highest) return *stored;
    // For a clamped range of 0 to 1, a stored 1.5 becomes 1, but infinity or NaN gives the
    // default.
    if (!range.clamps || !std::isfinite(number)) return fallback;
    const double nearest = std::clamp(number, range.lowest, range.highest);
    return whole ? PreferenceValue(TruncateToInt(nearest)) : PreferenceValue(static_cast<float>(nearest));
}

std::span<const KeyInfo> KeyTable() {
    // Built on the first call and unchanged afterwards, so spans and the pointers from FindKey
    // stay valid.
    static const std::vector<KeyInfo> table = BuildTable();
    return table;
}

const KeyInfo* FindKey(std::string_view name) {
    const auto key = std::ranges::find(KeyTable(), name, &KeyInfo::name);
    return key == KeyTable().end() ? nullptr : &*key;
}

}  // namespace hm
