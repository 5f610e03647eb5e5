#pragma once

#include "platform/core/math.h"

namespace hm {

struct CameraPose {
    Vec3 position{};
    Quat rotation = kNoRotation;
};

/// The pose of battle angle 1, 2 or 3. The camera stands higher as the wall grows.
CameraPose BattleAnglePose(int angle, int wallSeviyeIndeksi);

}  // namespace hm
