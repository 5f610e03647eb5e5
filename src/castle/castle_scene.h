#pragma once

#include <array>

#include "state/concern.h"

namespace hm {

class Animator;
class FriendTowerManager;
struct BuildingPlan;
struct CastleChange;
struct CastlePlan;

/// The buildings that the wall level decides: the wall, the towers, the catapults, the tavern and the bank. Loading
/// and upgrading both bring the scene into line with the index's `CastlePlan`, and touch only what differs from it.
class CastleScene : public Concern {
public:
    using Concern::Concern;

    /// Builds and announces the milestone that the wall has just reached, if there is one.
    void SetWall();

    /// Each is empty until its milestone. A catapult carries an Animator.
    std::array<Handle<FriendTowerManager>, 4> Towers;
    std::array<Handle<Object>, 2> Catapults;
    /// Both leaves of the present wall's gate.
    Animator* gateLeaves = nullptr;
    /// The present wall with its gate, or null before it is loaded.
    const Object* wall() const { return currentWall.get(); }

private:
    void Build() override;
    void Yukle() override { LoadWall(); }
    void LoadWall();
    void ShowWall(const BuildingPlan& plan);
    void ShowSiegeEngines(const CastlePlan& plan);
    /// What the change was made to, or null.
    const Object* BuildingOf(const CastleChange& change) const;
    /// Puts a model on a site in place of what stood there. Returns null if it stands there already.
    Object* Erect(Handle<Object>& site, const std::string& model, std::string_view place, int slot = 0);

    Object* castle_ = nullptr;
    Handle<Object> currentWall;
    std::array<Handle<Object>, 4> towerSites_;
    Handle<Object> CurrentTavern;
    Handle<Object> CurrentBank;
};

}  // namespace hm
