/*
 * Projects the resting boxes of an object's models, and of those of its active descendants,
 * through a camera and merges the corners into one screen rectangle, which stays empty until a
 * first corner lies in front.
 */
#include "presentation/world_subject.h"

#include <algorithm>

#include "platform/model/model.h"
#include "platform/model/model_view.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace hm {
namespace {

/// Widens `seen` by the corners of each model's box at rest that lie in front of the camera.
void AddModels(const Object& object, const Camera& camera, std::optional<ui::Rect>& seen) {
    if (!object.activeInHierarchy()) return;
    const auto* view = object.Get<ModelView>();
    if (view && view->model() && !view->pictureOnly) {
        const MeshBounds& box = view->model()->mesh.bounds;
        const Mat4 toWorld = object.WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number pick max or min per axis: corner 5 is binary
            // 101, which gives max x, min y and max z.
            const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 pixel = camera.WorldToScreenPoint(Vec3(toWorld * glm::vec4(local, 1)));
            // A corner behind the camera would project to a misleading pixel and stretch the
            // rectangle.
            if (pixel.z <= 0) continue;
            const Vec2 point(pixel);
            seen = seen ? ui::Rect{glm::min(seen->min, point), glm::max(seen->max, point)} : ui::Rect{point, point};
        }
    }
    for (const Object* child : object.children()) AddModels(*child, camera, seen);
}

}  // namespace

std::optional<ui::Rect> WorldSubject::ScreenRect(const Camera& camera) const {
    const Object* subject = find_ ? find_() : nullptr;
    if (!subject) return std::nullopt;
    std::optional<ui::Rect> seen;
    AddModels(*subject, camera, seen);
    return seen;
}

}  // namespace hm
