#pragma once

#include <array>
#include <string>

#include "state/concern.h"

namespace hm {

class Animator;
class FriendTowerManager;
struct Milestone;

/// The buildings that the wall level decides: the wall, the towers, the catapults, the tavern and the bank.
class CastleScene : public Concern {
public:
    using Concern::Concern;

    /// Celebrates the milestone that the wall has just reached, if there is one.
    void SetWall();

    /// Each is empty until its milestone. A catapult carries an Animator.
    std::array<Handle<FriendTowerManager>, 4> Towers;
    std::array<Handle<Object>, 2> Catapults;
    /// Both leaves of the present wall's gate.
    Animator* gateLeaves = nullptr;
};

}  // namespace hm
