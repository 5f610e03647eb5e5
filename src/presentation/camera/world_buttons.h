#pragma once

#include "platform/scene/component.h"

namespace hm {

class GameManager;

/// Shows the buttons that float over the kingdom only while the kingdom is in view, and adds those of the buildings
/// that produce nothing.
class WorldButtons : public Component {
public:
    explicit WorldButtons(GameManager& manager) : gm(manager) {}

private:
    void Awake() override;
    void Update() override;

    GameManager& gm;
    Object* entrances_ = nullptr;
};

}  // namespace hm
