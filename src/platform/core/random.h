#pragma once

#include <cstdint>
#include <iterator>

namespace hm {

/// A stream of random numbers that repeats exactly from its seed, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From `min` up to, but without, `limit`; `min` when that range is empty.
    int Range(int min, int limit) {
        if (limit <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) / 16777215.f); }

    /// A percentage roll: 1 to 100.
    int Percent() { return Range(1, 101); }

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace hm
