#pragma once

#include "platform/scene/object.h"

namespace hm {

class EnemySwordsmanManager;
class GameManager;

/// A dragon's fiery breath. It is only a sight; the dragon's blows do the damage.
class DragonAttackManager : public Component {
public:
    DragonAttackManager(GameManager& manager, EnemySwordsmanManager& dragon) : gm(manager), dragon_(dragon) {}

private:
    void Awake() override;
    void DragonAttackEvent();
    /// Keeps the fire at the mouth until the breath is spent.
    Routine SondurEjderhaAtesiniEnum();

    GameManager& gm;
    EnemySwordsmanManager& dragon_;
};

}  // namespace hm
