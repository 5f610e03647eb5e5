#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

/// Integer arithmetic that stops at the limits of `int` instead of overflowing.
namespace hm {

constexpr int Saturate(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

/// Cuts towards zero. Not-a-number gives 0.
constexpr int TruncateToInt(double value) {
    if (value != value) return 0;
    return value >= INT_MAX ? INT_MAX : value <= INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// Rounds to the nearest whole number, halves away from zero.
inline int RoundToInt(double value) {
    return TruncateToInt(std::round(value));
}

}  // namespace hm
