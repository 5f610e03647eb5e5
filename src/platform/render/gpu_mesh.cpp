/*
 * Uploads a mesh's vertices and indices once and draws them through a vertex array, whose index
 * list can be replaced before a draw.
 */
#include "platform/render/gpu_mesh.h"

namespace hm {

GpuMesh::GpuMesh(const Mesh& mesh) : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    const auto upload = [](GLenum target, const gl::Buffer& buffer, const auto& list) {
        glBindBuffer(target, buffer.id());
        glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), GL_STATIC_DRAW);
    };
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(layout_.id());
    upload(GL_ARRAY_BUFFER, vertices_, mesh.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.indices);
    static_assert(offsetof(Vertex, emissive) == offsetof(Vertex, colour) + 3, "aPaint reads them as one");
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
    // Four bytes from the colour on, so the emissive byte arrives as alpha, with 255 read as 1.
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, colour));
    // Not normalized, so bone 5 reaches the shader as 5.0 and can serve as an index.
    gl::SetAttribute(3, 1, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, bone));
    glBindVertexArray(0);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // This also brings back the mesh's own index buffer, which the next call refills.
    glBindVertexArray(layout_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    indexCount_ = static_cast<GLsizei>(indices.size());
}

int GpuMesh::Draw() const {
    glBindVertexArray(layout_.id());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    return indexCount_ / 3;
}

}  // namespace hm
