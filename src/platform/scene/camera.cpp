/*
 * Turns the object's position and rotation into view and projection matrices, and converts between
 * pixels and world points. Both conversions share PixelsPerUnitAtUnitDepth, which uses the same
 * widened field of view as Projection, so picking matches the picture.
 */
#include "platform/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace hm {

void Camera::Awake() {
    scene().camera = this;
}

Mat4 Camera::View() const {
    // The inverse of the object's pose; the conjugate inverts a rotation only while the quaternion
    // has unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

float Camera::VerticalFieldOfView(float aspect) const {
    if (aspect <= 0 || aspect >= narrowestAspect) return fieldOfView;
    // Keeps the width seen at `narrowestAspect`: 60 degrees with a limit of 1.6 becomes about 98
    // on an aspect of 0.8.
    return Degrees(2 * std::atan(std::tan(Radians(fieldOfView) / 2) * narrowestAspect / aspect));
}

Mat4 Camera::Projection(float aspect) const {
    return glm::perspective(Radians(VerticalFieldOfView(aspect)), aspect, nearPlane, farPlane);
}

float Camera::PixelsPerUnitAtUnitDepth() const {
    const Screen& screen = platform().screen;
    return screen.size().y / (2 * std::tan(Radians(VerticalFieldOfView(screen.aspect())) / 2));
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 offset = (pixel - platform().screen.size() / 2.f) / PixelsPerUnitAtUnitDepth();
    // Pixels count downwards and the world's y upwards, hence the minus.
    return {object().position(), glm::normalize(object().rotation() * Vec3(offset.x, -offset.y, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (world - object().position());
    // The absolute depth keeps points behind the camera on their own side, and the floor avoids a
    // division by zero.
    const float scale = PixelsPerUnitAtUnitDepth() / std::max(std::abs(seen.z), 1e-4f);
    return {platform().screen.size() / 2.f + Vec2(seen.x, -seen.y) * scale, seen.z};
}

}  // namespace hm
