#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hm {

using PreferenceValue = std::variant<int, float, bool, std::string>;

/// Everything the game remembers: two key-value stores with separate name spaces, held in memory.
/// A SaveFile watches them and keeps them on disk.
class Preferences {
public:
    enum class Store { Plain, Second };
    using Entries = std::map<std::string, PreferenceValue, std::less<>>;

    /// The stored value, or null when the key has never been written.
    const PreferenceValue* Find(Store store, std::string_view key) const;
    void Set(Store store, std::string_view key, PreferenceValue value);
    void Remove(Store store, std::string_view key);
    /// Erases every key of both stores.
    void DeleteAll();
    /// Asks for both stores to be written as soon as the current frame ends.
    void Flush() { ++flushCount_; }

    const Entries& entries(Store store) const { return stores_[static_cast<std::size_t>(store)]; }
    /// Rises with every call that really changes something.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t flushCount() const { return flushCount_; }

    /// Two preferences are equal when they hold the same values.
    bool operator==(const Preferences& other) const { return stores_ == other.stores_; }

private:
    std::array<Entries, 2> stores_;
    std::uint64_t revision_ = 0;
    std::uint64_t flushCount_ = 0;
};

}  // namespace hm
