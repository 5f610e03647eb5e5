#pragma once

#include "state/concern.h"

namespace hm {

/// The wall's level, which measures the whole castle, and its upgrade for gold.
class Wall : public Concern {
public:
    using Concern::Concern;

    void UpgradeWall();

private:
    void Build() override;
    void Yukle() override { SetCameraPosition(); }
    /// Raises the battle camera over a taller wall.
    void SetCameraPosition();
    /// Moves those who stand on the wall, and the battle view, to suit a new wall model.
    void MoveOntoNewWall();

    /// The level that the player sees, less one.
    Saved<int> wallSeviyeIndeksi{saves, keys::wallSeviyeIndeksi};
};

}  // namespace hm
