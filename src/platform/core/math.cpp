/*
 * Builds rotations, limited steps and transform matrices on glm, with angles given and returned in
 * degrees.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace hm {

Quat AngleAxis(float degrees, Vec3 axis) {
    // The axis may have any length except zero, which cannot be normalized.
    return glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat Euler(float x, float y, float z) {
    // The rightmost factor acts first.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quat LookRotation(Vec3 direction) {
    // A positive turn about +x tips +z downwards, hence the minus: direction (0, 1, 1) needs a
    // pitch of -45 degrees.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // arc.
    return Degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For rotations 90 degrees apart and a limit of 30, a third of the arc is taken.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // The second test prevents a division by zero when the limit is negative.
    if (distance <= maxDistance || distance == 0) return target;
    return from + (target - from) * (maxDistance / distance);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: 1000 and 1000.0005 are equal, but 0 and 1e-9 are not.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies the scale along the object's own axes, before it
    // turns.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace hm
