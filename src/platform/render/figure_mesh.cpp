/*
 * Works out one plane per triangle at construction, then before each draw gathers the corners of
 * the triangles that have the viewer in front into one index list and uploads just that.
 */
#include "platform/render/figure_mesh.h"

#include <cstring>

namespace hm {

FigureMesh::FigureMesh(const Mesh& mesh) : mesh_(mesh), facing_(mesh.indices.size()) {
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::uint32_t* corners = &mesh.indices[first];
        const Vertex& a = mesh.vertices[corners[0]];
        const Vec3 normal = glm::cross(mesh.vertices[corners[1]].position - a.position,
                                       mesh.vertices[corners[2]].position - a.position);
        // The first corner's bone stands for the whole triangle.
        faces_.push_back({Vec4(normal, -glm::dot(normal, a.position)), {corners[0], corners[1], corners[2]}, a.bone});
    }
}

int FigureMesh::Draw(std::span<const Vec4> viewers) {
    size_t count = 0;
    for (const Face& face : faces_) {
        // Written first and kept or not, which spares a branch that cannot be predicted.
        std::memcpy(&facing_[count], face.corners, sizeof face.corners);
        // A rejected face leaves the count alone, so the next one overwrites it.
        count += 3 * static_cast<size_t>(glm::dot(face.plane, viewers[face.bone]) > 0);
    }
    mesh_.SetIndices({facing_.data(), count});
    return mesh_.Draw();
}

}  // namespace hm
