#pragma once

#include "platform/core/math.h"

namespace hm {

struct CameraPose {
    Vec3 position{};
    Quat rotation = kNoRotation;
    /// Vertical, in degrees, on a screen of 16:9.
    float fieldOfView = 60;
};

/// The pose of battle angle 2 or 3, through the lens of the battle view. The camera stands higher as the wall grows.
/// Angle 1 is the battle view itself, which the castle places.
CameraPose BattleAnglePose(int angle, int wallSeviyeIndeksi, float fieldOfView);

}  // namespace hm
