#pragma once

#include <span>
#include <string_view>

#include "platform/model/mesh.h"
#include "platform/render/gl_objects.h"

namespace hm {

/// The vertex inputs that a GpuMesh feeds.
inline constexpr std::string_view kMeshInputsGlsl = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPaint;
layout(location = 3) in float aBone;)";

/// A mesh that the driver holds.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Returns the number of triangles.
    int Draw() const;
    /// From now on draws these triangles of its vertices.
    void SetIndices(std::span<const std::uint32_t> indices);

private:
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    GLsizei indexCount_;
};

}  // namespace hm
