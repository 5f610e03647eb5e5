#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

/// How the castle grows: one change at every third wall level index from 3 to 228.
namespace hm {

struct CastleChange {
    enum class Kind { WallModel, WallDecoration, Tower, Catapult, CatapultDecoration, Tavern, Bank };

    Kind kind;
    /// Which tower or catapult.
    int slot = 0;
    /// The new model, tier or decoration.
    int step = 0;
    /// The decoration that goes to make room, or -1.
    int replaces = -1;
};

struct Milestone {
    int wallIndex;
    CastleChange change;
    /// The camera slides sideways towards the change.
    bool glides = false;
};

/// What stands on one building site.
struct BuildingPlan {
    /// Which of the site's models; -1 is nothing yet, or a ruin.
    int tier = -1;
    std::set<int> decorations;
};

struct CastlePlan {
    BuildingPlan wall{0, {}};
    std::array<BuildingPlan, 4> towers;
    std::array<BuildingPlan, 2> catapults;
    BuildingPlan tavern;
    BuildingPlan bank;
};

/// Both give null when there is none.
const Milestone* MilestoneAt(int wallIndex);
const Milestone* MilestoneAfter(int wallIndex);

/// The castle that the milestones up to that index add up to.
CastlePlan CastlePlanAt(int wallIndex);

/// `BuildingModel("bank", 3)` is "bank_3", and tier -1 is "bank_ruin".
std::string BuildingModel(std::string_view stem, int tier);

}  // namespace hm
