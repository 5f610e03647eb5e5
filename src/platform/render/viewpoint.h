#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/model/mesh.h"

namespace hm {

/// Where a picture is taken from.
class Viewpoint {
public:
    Viewpoint(const Mat4& view, const Mat4& projection, int heightInPixels);

    /// False only when the box lies wholly out of sight.
    bool Sees(const MeshBounds& box) const;
    /// How wide a pixel is, in world units, as far away as `point`.
    float PixelSizeAt(Vec3 point) const { return glm::distance(point, eye) * pixelSizeAtUnitDistance_; }

    Mat4 viewProjection;
    Vec3 eye;
    Vec3 right;
    Vec3 up;

private:
    std::array<Vec4, 6> planes_;
    float pixelSizeAtUnitDistance_;
};

/// The box around a transformed box.
MeshBounds Transformed(const MeshBounds& box, const Mat4& matrix);
MeshBounds Joined(const MeshBounds& a, const MeshBounds& b);
/// The box grown to hold the shadow that it throws on the ground.
MeshBounds WithShadow(const MeshBounds& box);

}  // namespace hm
