#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_mesh.h"

namespace hm {

/// A rigged mesh that sends the driver only the triangles that face the viewer.
///
/// A software driver poses and lights every corner on one thread before it finds that half the triangles face away.
/// Since each triangle follows one bone, one product tells the same here.
class FigureMesh {
public:
    explicit FigureMesh(const Mesh& mesh);

    /// `viewers` holds, for each bone, the viewer in the rest pose's space: a point (w = 1) or a direction (w = 0).
    /// Returns the number of triangles drawn.
    int Draw(std::span<const Vec4> viewers);

private:
    struct Face {
        Vec4 plane;
        std::uint32_t corners[3];
        std::uint32_t bone;
    };

    GpuMesh mesh_;
    std::vector<Face> faces_;
    std::vector<std::uint32_t> facing_;
};

}  // namespace hm
