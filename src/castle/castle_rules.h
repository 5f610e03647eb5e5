#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

/// What follows from the wall level index, which is the level that the player sees less one.
namespace hm {

/// The indices from which the skills of the siege engines can be used.
inline constexpr int kBallistaWallIndex = 6;
inline constexpr std::array<int, 2> kCatapultWallIndex{12, 30};

/// The index at which each wall model is built.
inline constexpr std::array<int, 5> kWallModelIndex{0, 15, 78, 132, 159};

/// Also the band of the places on the wall.
constexpr int WallModelAt(int wallIndex) {
    return static_cast<int>(std::ranges::upper_bound(kWallModelIndex, wallIndex) - kWallModelIndex.begin()) - 1;
}

constexpr std::int64_t WallUpgradePrice(int wallIndex) {
    return 128 * std::int64_t{wallIndex} + 15;
}

constexpr float GateHitPoints(int wallIndex, int talentLevel, int stancePercent) {
    return (1000 + 50 * static_cast<float>(wallIndex)) *
           (1 + 0.04f * static_cast<float>(talentLevel) + 0.01f * static_cast<float>(stancePercent));
}

}  // namespace hm
