#pragma once

namespace hm {

/// Who counters whom: javelinmen beat spearmen, spearmen beat cavalry and cavalry beat javelinmen. Enemy archers and
/// mages count as javelinmen.
enum class UnitType { Untyped = -1, Swordsman, Spearman, Cavalry, Javelinman };

constexpr bool Beats(UnitType attacker, UnitType defender) {
    using enum UnitType;
    return (attacker == Javelinman && defender == Spearman) || (attacker == Spearman && defender == Cavalry) ||
           (attacker == Cavalry && defender == Javelinman);
}

/// What the attacker's damage is multiplied by.
constexpr float TriangleFactor(UnitType attacker, UnitType defender) {
    return Beats(attacker, defender) ? 1.25f : Beats(defender, attacker) ? 0.75f : 1.0f;
}

}  // namespace hm
