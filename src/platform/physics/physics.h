#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/scene.h"

namespace hm {

class Collider;

struct RaycastHit {
    Vec3 point{};
    float distance = 0;
    /// The object that carries the collider; empty for the ground.
    Handle<Object> object;
};

/// Finds what a ray meets first in a scene: a Collider or the ground at y = 0.
class Physics : public SceneSystem {
public:
    explicit Physics(Scene& scene) : scene_(scene) {}

    std::optional<RaycastHit> Raycast(const Ray& ray) const;
    /// Casts the main camera's ray through a pixel, counted from the top left.
    std::optional<RaycastHit> RaycastFromScreen(Vec2 pixel) const;

private:
    friend class Collider;

    Scene& scene_;
    std::vector<Collider*> colliders_;
};

}  // namespace hm
