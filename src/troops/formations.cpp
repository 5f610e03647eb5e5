/*
 * Works out from a troop's level how many units stand ready, their tiers, their posts and the next
 * level that changes any of this. Melee troops read tables of level thresholds, while the wall
 * troops follow a formula that changes one slot every four levels. The functions keep no state, so
 * callers can compare two levels to find out what an upgrade did.
 */
#include "troops/formations.h"

#include <algorithm>

namespace hm {
namespace {

// Within a troop no level appears in both lists, so one upgrade either adds a unit or improves the
// garrison, not both.
struct MeleeFormation {
    std::array<int, 4> addLevels;
    /// Unused entries are 0.
    std::array<int, 8> improveLevels;
    // The tier before the first improvement. Swordsmen start at 1 and reach 2 at level 16.
    int firstTier;
    float postX;
    /// The posts lie in pairs on both sides of the road, from this far out.
    float postZ;
    int levelsPerSentTier;
    int topTier;
};

/// In the order of Troop.
constexpr MeleeFormation kMeleeFormations[] = {
    {{13, 27, 39, 52}, {16, 21, 26, 31, 36, 41, 46, 51}, 1, -8, 5, 5, 9},
    {{10, 20, 30, 40}, {11, 16, 21, 26, 31, 36}, 0, -4, 1, 5, 6},
    {{13, 21, 29, 37}, {17, 25, 33, 41}, 0, -8, 1, 8, 4},
    {{15, 25, 35, 45}, {21, 31, 41}, 0, -4, 5, 10, 3},
};

/// On the wall one slot changes at every fourth level, each in its turn.
constexpr int kWallStep = 4;
constexpr int kTopWallTier = 3;

// Only for melee troops: the table has four rows, and the wall troops' enum values lie past its
// end.
const MeleeFormation& FormationOf(Troop troop) {
    return kMeleeFormations[static_cast<int>(troop)];
}

// Skips the zeros that pad the shorter lists, which would otherwise count as reached.
int CountReached(const auto& levels, int level) {
    return static_cast<int>(std::ranges::count_if(levels, [level](int at) { return at > 0 && at <= level; }));
}

}  // namespace

int SlotCount(Troop troop) {
    return troop == Troop::Archer ? 7 : troop == Troop::Wizard ? 6 : 4;
}

int UnitCount(Troop troop, int level) {
    // One unit stands there from level 0 and another joins every four levels, so archers number 2
    // at level 4 and all 7 at level 24.
    if (StandsOnWall(troop)) return std::min(level / kWallStep + 1, SlotCount(troop));
    return CountReached(FormationOf(troop).addLevels, level);
}

int UnitTier(Troop troop, int level, int slot) {
    // Each full round over the slots is worth one tier. Archers at level 28 have made 7 steps:
    // slot 0 gets 7 / 7 = 1 and slot 1 gets 6 / 7 = 0. For a slot not yet reached the negative
    // quotient truncates to 0.
    if (StandsOnWall(troop)) return std::min((level / kWallStep - slot) / SlotCount(troop), kTopWallTier);
    return FormationOf(troop).firstTier + CountReached(FormationOf(troop).improveLevels, level);
}

std::optional<int> NextChangeLevel(Troop troop, int level) {
    if (StandsOnWall(troop)) {
        // The step at which the last slot reaches the top tier: 4 * (4 * 7 - 1) = 108 for archers
        // and 92 for wizards.
        const int last = kWallStep * ((kTopWallTier + 1) * SlotCount(troop) - 1);
        return level < last ? std::optional(kWallStep * (level / kWallStep + 1)) : std::nullopt;
    }
    std::optional<int> next;
    const auto consider = [&](int at) {
        // Keeps the smallest threshold above the level, whichever list it is in. The padding zeros
        // never pass, as levels are not negative.
        if (at > level && (!next || at < *next)) next = at;
    };
    std::ranges::for_each(FormationOf(troop).addLevels, consider);
    std::ranges::for_each(FormationOf(troop).improveLevels, consider);
    return next;
}

Vec3 PostOffset(Troop troop, int slot) {
    const MeleeFormation& formation = FormationOf(troop);
    // Slots 0 and 1 form the inner pair and 2 and 3 stand two units further out. Swordsmen get z
    // offsets of 5, -5, 7 and -7.
    const float distance = formation.postZ + (slot < 2 ? 0.0f : 2.0f);
    return {formation.postX, 0, slot % 2 == 0 ? distance : -distance};
}

int SentTier(Troop troop, int level) {
    // Independent of the garrison's thresholds and firstTier. Swordsmen go up a tier every 5
    // levels: level 5 gives 0, level 6 gives 1, and from level 46 it stays at 9.
    return std::min((level - 1) / FormationOf(troop).levelsPerSentTier, FormationOf(troop).topTier);
}

}  // namespace hm
