#pragma once

#include "platform/scene/component.h"

namespace hm {

class GameManager;

/// Pans the camera that it is on with a dragging finger. While a panel is open, the drag turns the hero on show.
class SwipeInput : public Component {
public:
    explicit SwipeInput(GameManager& manager) : gm(manager) {}

    /// The hero that a drag turns; the Heroes Hall sets it.
    Handle<Object> gosterilenHero;

private:
    void LateUpdate() override;
    bool IsDragOnTheWorld() const;
    void Pan(float across, float upwards);

    GameManager& gm;
};

}  // namespace hm
