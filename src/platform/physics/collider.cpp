/*
 * Tests rays against spheres and boxes in the object's own space, where the shapes are neither
 * turned nor scaled. Intersect carries the ray there and leaves the rest to IntersectLocal.
 * Enabled colliders are listed in the scene's Physics, which casts the rays.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/physics.h"

namespace hm {

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4 toWorld = object().WorldMatrix();
    // An object scaled to nothing along an axis has no inverse matrix, so it cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    // The direction is deliberately not normalized: in an object scaled by 2 it becomes half as
    // long, and the distance counted in its lengths stays the same as in the world.
    return IntersectLocal(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
}

void Collider::OnEnable() {
    scene().System<Physics>().colliders_.push_back(this);
}

void Collider::OnDisable() {
    std::erase(scene().System<Physics>().colliders_, this);
}

std::optional<float> SphereCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
    const float squaredLength = glm::dot(direction, direction);
    const float closest = glm::dot(centre_ - origin, direction) / squaredLength;
    const Vec3 miss = origin + closest * direction - centre_;
    const float squaredHalfChord = radius_ * radius_ - glm::dot(miss, miss);
    if (squaredHalfChord < 0) return std::nullopt;
    // Steps back from the nearest approach by half the chord. Radius 1 at the origin, a ray from z
    // = -5 with direction z = 2: closest is 2.5, entry 2.
    const float entry = closest - std::sqrt(squaredHalfChord / squaredLength);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> BoxCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    // Narrows the stretch of the ray that lies between each pair of faces; the box is met where
    // all three stretches overlap.
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = centre_[axis] - origin[axis];
        const float half = size_[axis] / 2;
        // A ray parallel to these faces would divide by zero; it is either between them all along
        // or never.
        if (direction[axis] == 0) {
            if (std::abs(offset) > half) return std::nullopt;
            continue;
        }
        const float first = (offset - half) / direction[axis];
        const float second = (offset + half) / direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace hm
