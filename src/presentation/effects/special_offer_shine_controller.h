#pragma once

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace hm {

/// Sweeps a band of light over the image on its object every few seconds, also while the game is paused.
class SpecialOfferShineController : public Component {
    static constexpr float kSweepSeconds = 0.5f;
    static constexpr float kRestSeconds = 5;
    static constexpr float kBandWidth = 0.25f;

    void OnEnable() override { StartRoutine(Sweep()); }

    Routine Sweep() {
        ui::Shine& shine = object().Get<ui::Image>()->shine;
        while (true) {
            for (shine = {0, kBandWidth}; shine.location <= 1; shine.location += time().realDelta / kSweepSeconds) {
                co_await NextFrame();
            }
            shine = {};
            co_await WaitRealtime(kRestSeconds);
        }
    }
};

}  // namespace hm
