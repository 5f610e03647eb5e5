#pragma once

#include "platform/scene/object.h"

namespace hm {

class EnemySwordsmanManager;
class GameManager;

/// A ballista tower. It does nothing until the volley fires it; then it turns its turret to the nearest enemy, shoots
/// one bolt and turns back.
class FriendTowerManager : public Component {
public:
    /// The turret is a child that carries a model with a muzzle and an animator.
    FriendTowerManager(GameManager& manager, Object& turretObject) : gm(manager), turret(turretObject) {}

    /// False, and nothing happens, when there is no enemy.
    bool Shoot();

private:
    Routine ShootEnum(Handle<EnemySwordsmanManager> Hedef);
    /// The level rotation from the turret to the point.
    Quat HeadingTo(Vec3 point) const;
    /// Eases the turret round for one frame. False once it points there closely enough.
    bool TurnTowards(Quat heading);
    void Fire(EnemySwordsmanManager& target);

    GameManager& gm;
    Object& turret;
    RoutineId shot_ = 0;
};

}  // namespace hm
