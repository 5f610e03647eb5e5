#pragma once

#include "platform/scene/object.h"

namespace hm {

class GameManager;

/// A pick-up that a slain enemy has left. It gives courage when it is tapped, and is gone after a while if not.
class LootCouragePoint : public Component {
public:
    explicit LootCouragePoint(GameManager& manager) : gm(manager) {}

    void CollectLoot();
    void YokEtLoot() { object().Destroy(); }

private:
    void Awake() override;
    Routine YokEtLootEnum();

    GameManager& gm;
    Object* token_ = nullptr;
};

}  // namespace hm
