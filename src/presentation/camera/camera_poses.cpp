#include "presentation/camera/camera_poses.h"

#include <cassert>
#include <glm/gtc/quaternion.hpp>

namespace hm {
namespace {

struct BattleAngle {
    /// For a low, a middling and a high wall.
    Vec3 positions[3];
    Quat rotation;
    /// Degrees by which the lens looks up, which brings the road and the top of the wall out from under the bars.
    /// Angle 2 stands over the road, where troops meet the enemy right below it, so it keeps its full pitch.
    float framingTilt;
};

/// Angles 2 and 3.
constexpr BattleAngle kBattleAngles[] = {
    {{{-89.6f, 16, 2.5f}, {-89.6f, 16, 2.5f}, {-89.6f, 16, 2.5f}}, {-0.7f, -0.2f, 0.7f, -0.2f}, 0},
    {{{-121.7f, 10.7f, 35.6f}, {-121.7f, 11.5f, 36}, {-121.7f, 12.2f, 34}}, {-0.1f, 0, -1, 0.3f}, 8},
};

}  // namespace

CameraPose BattleAnglePose(int angle, int wallSeviyeIndeksi, float fieldOfView) {
    assert(angle == 2 || angle == 3);
    const BattleAngle& row = kBattleAngles[angle - 2];
    const int band = wallSeviyeIndeksi < 15 ? 0 : wallSeviyeIndeksi < 132 ? 1 : 2;
    return {row.positions[band], glm::normalize(row.rotation) * Euler(-row.framingTilt, 0, 0), fieldOfView};
}

}  // namespace hm
