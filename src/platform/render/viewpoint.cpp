/*
 * Derives from the camera matrices what culling and level-of-detail choices need: the eye, the
 * picture's axes, six clip planes and the size of a pixel. The free functions move, join and
 * extend boxes, which Sees can then test.
 */
#include "platform/render/viewpoint.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/render/daylight.h"

namespace hm {

Viewpoint::Viewpoint(const Mat4& view, const Mat4& projection, int heightInPixels)
    : viewProjection(projection * view),
      pixelSizeAtUnitDistance_(2 / (std::abs(projection[1][1]) * static_cast<float>(heightInPixels))) {
    const Mat4 pose = glm::inverse(view);
    right = pose[0];
    up = pose[1];
    eye = pose[3];
    // A point is in view while x, y and z lie between -w and w, so each plane is the last row plus
    // or minus another. They are not normalized, so only the sign of a result has meaning.
    const Mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Viewpoint::Sees(const MeshBounds& box) const {
    const Vec4 centre(box.centre(), 1);
    const Vec3 half = box.size() / 2.f;
    // Tests the box's farthest point along each plane's normal. A box outside near a corner of the
    // view may still pass.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

MeshBounds Transformed(const MeshBounds& box, const Mat4& matrix) {
    const Vec3 centre = matrix * Vec4(box.centre(), 1);
    Vec3 half(0);
    // Summing absolute axes gives the reach of the farthest corner without visiting all eight. The
    // matrix must be affine, as w is dropped.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * (box.size()[axis] / 2);
    return {centre - half, centre + half};
}

MeshBounds Joined(const MeshBounds& a, const MeshBounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

MeshBounds WithShadow(const MeshBounds& box) {
    const Vec3 shift = ShadowOf(box.max) - box.max;
    // The minimum's own height cancels out, which puts the shadow's base at y = 0.
    return Joined(box, {box.min + Vec3(shift.x, -box.min.y, shift.z), box.max + shift});
}

}  // namespace hm
