/*
 * Puts the economy's countdowns into words and lowers them.
 */
#include "economy/countdown.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "state/language/zet_localization.h"

namespace hm {

std::string TimeLeftText(Scene& scene, float hours) {
    // Exactly 1 hour still counts as minutes and reads 60, 0.5 reads 30, and 1.2 hours rounds to
    // 1.
    const bool inHours = hours > 1;
    return std::to_string(RoundToInt(inHours ? hours : hours * 60)) + " " +
           scene.System<ZetLocalization>().Get(inHours ? "Hours" : "Minutes");
}

void CountDown(Saves saves, Key<float> countdown, float hours) {
    const float left = saves.Get(countdown);
    if (left > 0) saves.Set(countdown, std::max(left - hours, 0.f));
}

}  // namespace hm
