#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace hm {

/// The most bones that one model may have, its root included.
inline constexpr int kMaxBones = 32;

/// A corner of a triangle, in the model's space and rest pose. It follows exactly one bone.
struct Vertex {
    glm::vec3 position{};
    glm::vec3 normal{};
    std::uint8_t colour[3]{};   ///< sRGB.
    std::uint8_t emissive = 0;  ///< 0 is lit as usual, 255 shows the colour at full strength whatever the light.
    std::uint8_t bone = 0;      ///< Index into the model's bones; 0 is the root.
};

/// An axis-aligned box.
struct MeshBounds {
    glm::vec3 min{};
    glm::vec3 max{};

    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

/// Indexed triangles. For a triangle (a, b, c), cross(b - a, c - a) points outwards: in our left-handed
/// world the front of a face is the side from which its corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    MeshBounds bounds;  ///< Of the rest pose; a moving limb can leave it.

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace hm
