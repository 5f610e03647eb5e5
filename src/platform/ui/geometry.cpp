/*
 * Inverts affine maps and finds the upright bounds of what they transform.
 */
#include "platform/ui/geometry.h"

namespace hm::ui {

Vec2 Affine::Undo(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {};
    const Vec2 offset = point - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant;
}

// Absolute values keep the size positive under flips and turns: a 10 by 10 square turned by 45
// degrees gets bounds about 14.1 wide.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::Around(Apply(rect.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace hm::ui
