/*
 * Holds the table of what the castle gains at which wall index, and answers questions about it.
 * `CastlePlanAt` starts from a bare plan and replays the changes up to an index through `Apply`,
 * so no state is kept and the same index always gives the same castle. `MilestoneAt` and
 * `MilestoneAfter` look up single entries in the same table.
 */
#include "castle/milestones.h"

#include <fmt/core.h>

#include <algorithm>

namespace hm {
namespace {

using Kind = CastleChange::Kind;

constexpr CastleChange WallModel(int model) {
    return {.kind = Kind::WallModel, .step = model};
}
// The default of -1 is never a decoration's number, so erasing it in `Apply` removes nothing.
constexpr CastleChange WallDecoration(int decoration, int replaces = -1) {
    return {.kind = Kind::WallDecoration, .step = decoration, .replaces = replaces};
}
constexpr CastleChange Tower(int slot, int tier) {
    return {Kind::Tower, slot, tier};
}
// Leaves the step at 0; `Apply` takes the tier from the slot.
constexpr CastleChange Catapult(int slot) {
    return {Kind::Catapult, slot};
}
constexpr CastleChange CatapultDecoration(int slot, int decoration) {
    return {Kind::CatapultDecoration, slot, decoration};
}
constexpr CastleChange Tavern(int tier) {
    return {.kind = Kind::Tavern, .step = tier};
}
constexpr CastleChange Bank(int tier) {
    return {.kind = Kind::Bank, .step = tier};
}

constexpr bool kGlide = true;

// Must stay in rising order of index: `MilestoneAfter` searches it by halves, and the replay lets
// later entries override earlier ones. Decoration numbers begin anew with each wall model. The
// wall models and the first ballista and catapults also have their indices in castle_rules.h, so
// the two must be changed together.
constexpr Milestone kMilestones[] = {
    {3, WallDecoration(0)},
    {6, Tower(0, 0), kGlide},
    {9, WallDecoration(1)},
    {12, Catapult(0), kGlide},
    {15, WallModel(1)},
    {18, Tavern(0), kGlide},
    {21, Tower(1, 0), kGlide},
    {24, WallDecoration(0)},
    {27, Bank(0), kGlide},
    {30, Catapult(1), kGlide},
    {33, WallDecoration(1)},
    {36, Tower(2, 0), kGlide},
    {39, Bank(1)},
    {42, WallDecoration(2)},
    {45, Tavern(1)},
    {48, Tower(3, 0), kGlide},
    {51, WallDecoration(3)},
    {54, CatapultDecoration(0, 0)},
    {57, Bank(2)},
    {60, WallDecoration(5, /*replaces=*/4)},
    {63, Tower(0, 1)},
    {66, CatapultDecoration(1, 0)},
    {69, WallDecoration(6)},
    {72, Tavern(2)},
    {75, Bank(3)},
    {78, WallModel(2)},
    {81, Tower(1, 1)},
    {84, CatapultDecoration(0, 1)},
    {87, WallDecoration(0)},
    {90, Bank(4)},
    {93, Tower(2, 1)},
    {96, WallDecoration(1)},
    {99, Tavern(3)},
    {102, CatapultDecoration(1, 1)},
    {105, WallDecoration(2)},
    {108, Tower(3, 1)},
    {111, Bank(5)},
    {114, WallDecoration(3)},
    {117, Tower(0, 2)},
    {120, CatapultDecoration(0, 2)},
    {123, WallDecoration(4)},
    {126, Tower(1, 2)},
    {129, Bank(6)},
    {132, WallModel(3)},
    {135, Tower(2, 2)},
    {138, Bank(7)},
    {141, WallDecoration(0)},
    {144, Bank(8)},
    {147, Tower(3, 2)},
    {150, WallDecoration(1)},
    {153, Bank(9)},
    {156, CatapultDecoration(1, 2)},
    {159, WallModel(4)},
    {162, Bank(10)},
    {165, Bank(11)},
    {168, WallDecoration(1)},
    {171, Tower(0, 3)},
    {174, Bank(12)},
    {177, WallDecoration(2)},
    {180, Tavern(4)},
    {183, Bank(13)},
    {186, WallDecoration(3)},
    {189, CatapultDecoration(0, 3)},
    {192, Tower(1, 3)},
    {195, WallDecoration(4, /*replaces=*/5)},
    {198, Bank(14)},
    {201, Bank(15)},
    {204, Tower(2, 3)},
    {207, Bank(16)},
    {210, Bank(17)},
    {213, Tavern(5)},
    {216, Bank(18)},
    {219, Tower(3, 3)},
    {222, CatapultDecoration(1, 3), kGlide},
    {225, Bank(19), kGlide},
    {228, Bank(20), kGlide},
};

/// The decorations that a wall model is built with.
std::set<int> FirstDecorations(int wallModel) {
    // Model 1 starts with decoration 4, which index 60 swaps for 5. Model 4 starts with 0 and 5,
    // and index 195 swaps 5 for 4.
    if (wallModel == 1) return {4};
    if (wallModel == 4) return {0, 5};
    return {};
}

void Apply(const CastleChange& change, CastlePlan& plan) {
    switch (change.kind) {
        case Kind::WallModel:
            // Replaces the whole wall plan, so the decorations of the previous model are dropped.
            plan.wall = {change.step, FirstDecorations(change.step)};
            break;
        case Kind::WallDecoration:
            plan.wall.decorations.erase(change.replaces);
            plan.wall.decorations.insert(change.step);
            break;
        case Kind::Tower:
            plan.towers[change.slot].tier = change.step;
            break;
        case Kind::Catapult:
            // Each slot has a model of its own, "catapult_0" and "catapult_1", which later
            // milestones only decorate.
            plan.catapults[change.slot].tier = change.slot;
            break;
        case Kind::CatapultDecoration:
            plan.catapults[change.slot].decorations.insert(change.step);
            break;
        case Kind::Tavern:
            plan.tavern.tier = change.step;
            break;
        case Kind::Bank:
            plan.bank.tier = change.step;
            break;
    }
}

}  // namespace

// Matches the exact index: 18 gives the first tavern, 19 gives null.
const Milestone* MilestoneAt(int wallIndex) {
    const auto* found = std::ranges::find(kMilestones, wallIndex, &Milestone::wallIndex);
    return found == std::end(kMilestones) ? nullptr : found;
}

const Milestone* MilestoneAfter(int wallIndex) {
    // Finds the first entry strictly above the index, so 18 gives the one at 21, and 228, the
    // last, gives null.
    const auto* found = std::ranges::upper_bound(kMilestones, wallIndex, {}, &Milestone::wallIndex);
    return found == std::end(kMilestones) ? nullptr : found;
}

// For index 60 the wall is model 1: it starts with {4}, gains 0, 1, 2 and 3, then swaps 4 for 5,
// ending with {0, 1, 2, 3, 5}. Below 3 the default plan comes back unchanged.
CastlePlan CastlePlanAt(int wallIndex) {
    CastlePlan plan;
    for (const Milestone& milestone : kMilestones) {
        if (milestone.wallIndex <= wallIndex) Apply(milestone.change, plan);
    }
    return plan;
}

std::string BuildingModel(std::string_view stem, int tier) {
    return tier < 0 ? fmt::format("{}_ruin", stem) : fmt::format("{}_{}", stem, tier);
}

}  // namespace hm
