/*
 * Offers each enabled collider's hit and then the ground's to one lambda that keeps the nearest.
 * Distances are counted in lengths of the ray's direction.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider.h"
#include "platform/scene/camera.h"

namespace hm {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray) const {
    std::optional<RaycastHit> nearest;
    const auto offer = [&](float distance, Object* object) {
        // At equal distances the earlier offer stays, so a collider lying on the ground wins over
        // the ground.
        if (nearest && nearest->distance <= distance) return;
        nearest = RaycastHit{ray.origin + distance * ray.direction, distance, object};
    };
    for (const Collider* collider : colliders_) {
        if (const auto distance = collider->Intersect(ray)) offer(*distance, &collider->object());
    }
    // Only a descending ray from above meets the ground: height 10 and slope -0.5 give 20.
    if (ray.origin.y >= 0 && ray.direction.y < 0) offer(-ray.origin.y / ray.direction.y, nullptr);
    return nearest;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(Vec2 pixel) const {
    if (!scene_.camera) return std::nullopt;
    return Raycast(scene_.camera->ScreenPointToRay(pixel));
}

}  // namespace hm
