#pragma once

#include <string>

#include "state/save/saves.h"

/// What the economy's countdowns share. Each is a saved number of hours.
namespace hm {

class Scene;

/// "5 Hours" above one hour, and otherwise "30 Minutes".
std::string TimeLeftText(Scene& scene, float hours);

/// Lowers a running countdown by the hours that have passed, and stops it at 0.
void CountDown(Saves saves, Key<float> countdown, float hours);

}  // namespace hm
