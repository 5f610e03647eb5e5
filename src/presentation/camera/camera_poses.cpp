#include "presentation/camera/camera_poses.h"

#include <glm/gtc/quaternion.hpp>

namespace hm {
namespace {

struct BattleAngle {
    /// For a low, a middling and a high wall.
    Vec3 positions[3];
    Quat rotation;
};

/// The lens looks up by this many degrees, which brings the road and the top of the wall out from under the bars.
constexpr float kFramingTilt = 8;

constexpr BattleAngle kBattleAngles[] = {
    {{{-121.7f, 10.7f, -18.6f}, {-121.7f, 11.5f, -18.6f}, {-121.7f, 12.2f, -18.6f}}, {0.9f, 0.3f, 0, 0}},
    {{{-89.6f, 16, 2.5f}, {-89.6f, 16, 2.5f}, {-89.6f, 16, 2.5f}}, {-0.7f, -0.2f, 0.7f, -0.2f}},
    {{{-121.7f, 10.7f, 35.6f}, {-121.7f, 11.5f, 36}, {-121.7f, 12.2f, 34}}, {-0.1f, 0, -1, 0.3f}},
};

}  // namespace

CameraPose BattleAnglePose(int angle, int wallSeviyeIndeksi) {
    const BattleAngle& row = kBattleAngles[angle - 1];
    const int band = wallSeviyeIndeksi < 15 ? 0 : wallSeviyeIndeksi < 132 ? 1 : 2;
    return {row.positions[band], glm::normalize(row.rotation) * Euler(-kFramingTilt, 0, 0)};
}

}  // namespace hm
