/*
 * Turns the polygon faces of a shape into coloured vertices and triangles at the end of a mesh.
 * AddShape works on its own copy of the shape: it pushes the corners about, drops what has no
 * area, measures the height for the colour run and then writes face after face. Chance comes from
 * hashing a position together with the paint's seed, so corners at the same place get the same
 * result in whichever face they stand.
 */
#include "platform/model/paint.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <unordered_map>

namespace hm::modelling {
namespace {

// Held against the length of AreaNormal, which is twice the area of a flat face.
constexpr float kLeastArea = 1e-8f;
constexpr float kSameCorner = 1e-5f;
/// Faces that meet at more than about 65 degrees keep their edge even on a smooth shape.
constexpr float kCreaseCosine = 0.42f;

/// The same for corners that coincide.
std::uint32_t CornerKey(glm::vec3 corner) {
    // Rounding to steps of 1/997 hides small float errors: 0.1 and 0.10001 both give 100.
    std::uint32_t key = 0;
    for (int axis = 0; axis < 3; ++axis)
        key = MixSeed(key, static_cast<std::uint32_t>(std::lround(corner[axis] * 997)));
    return key;
}

// Merges neighbouring corners that coincide, so a quad at the tip of a cone becomes a triangle.
// AddShape normalizes the normal of whatever is left, and one of zero length would give NaN.
void DropEmptyFaces(Shape& shape) {
    const auto same = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < kSameCorner; };
    for (Face& face : shape) {
        face.erase(std::unique(face.begin(), face.end(), same), face.end());
        if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
    }
    std::erase_if(shape, [](const Face& face) { return glm::length(AreaNormal(face)) < kLeastArea; });
}

void Roughen(Shape& shape, const Paint& paint) {
    for (Face& face : shape) {
        for (glm::vec3& corner : face) {
            // The key is taken before the corner moves, so faces that share a corner push it the
            // same way and no gap opens between them.
            const std::uint32_t seed = MixSeed(paint.seed, CornerKey(corner));
            corner += paint.rough * glm::vec3(SeededNoise(seed, 0), SeededNoise(seed, 1), SeededNoise(seed, 2));
        }
    }
}

/// The normals of the faces that meet at each corner of a shape.
class CornerNormals {
public:
    void Add(const Face& face) {
        const glm::vec3 normal = glm::normalize(AreaNormal(face));
        for (const glm::vec3 corner : face) normals_.emplace(CornerKey(corner), normal);
    }

    glm::vec3 Smoothed(glm::vec3 corner, glm::vec3 faceNormal) const {
        glm::vec3 sum{0.0f};
        for (auto [each, end] = normals_.equal_range(CornerKey(corner)); each != end; ++each) {
            // The face's own normal passes this test and the others lean its way, so the sum
            // cannot cancel out. It is not of unit length; AddShape normalizes it.
            if (glm::dot(each->second, faceNormal) > kCreaseCosine) sum += each->second;
        }
        return sum;
    }

private:
    std::unordered_multimap<std::uint32_t, glm::vec3> normals_;
};

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void AddVertex(Mesh& mesh, const Vertex& vertex) {
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    if (mesh.vertices.empty()) mesh.bounds = {vertex.position, vertex.position};
    mesh.bounds = {glm::min(mesh.bounds.min, vertex.position), glm::max(mesh.bounds.max, vertex.position)};
    mesh.vertices.push_back(vertex);
}

}  // namespace

std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t value) {
    std::uint32_t mixed = seed * 0x9E3779B1u + value + 0x7F4A7C15u;
    mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
    mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
    return mixed ^ (mixed >> 16);
}

float SeededNoise(std::uint32_t seed, std::uint32_t value) {
    // The low 16 bits map 0 to -1 and 65535 to 1.
    return static_cast<float>(MixSeed(seed, value) & 0xFFFF) / 32767.5f - 1.0f;
}

void AddShape(Mesh& mesh, Shape shape, const glm::mat4& placement, int bone, const Paint& paint) {
    if (paint.rough > 0.0f) Roughen(shape, paint);
    DropEmptyFaces(shape);

    float low = std::numeric_limits<float>::max(), high = -low;
    CornerNormals cornerNormals;
    for (const Face& face : shape) {
        if (paint.smooth) cornerNormals.Add(face);
        for (const glm::vec3 corner : face) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    }

    // The inverse transpose keeps normals at right angles to their faces when the placement scales
    // the axes unevenly.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
    for (Face& face : shape) {
        const glm::vec3 faceNormal = glm::normalize(AreaNormal(face));
        // A mirroring placement turns the winding round, and (a, d, c, b) instead of (a, b, c, d)
        // turns it back. The normal is taken before this, and face[0] stays first for the
        // brightness below.
        if (mirrored) std::reverse(face.begin() + 1, face.end());
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const float brightness =
            1.0f + paint.jitter * SeededNoise(paint.seed, CornerKey(faceNormal) + CornerKey(face[0]));
        for (const glm::vec3 corner : face) {
            // Height is measured before placement. A level shape has no range to divide by and
            // takes the bottom colour.
            const float height = high > low ? (corner.y - low) / (high - low) : 0.0f;
            const glm::vec3 colour = glm::mix(paint.bottom, paint.top, height) * brightness;
            const glm::vec3 normal = paint.smooth ? cornerNormals.Smoothed(corner, faceNormal) : faceNormal;
            AddVertex(mesh, {placement * glm::vec4(corner, 1.0f),
                             glm::normalize(turnNormal * normal),
                             {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b)},
                             ToByte(paint.glow),
                             static_cast<std::uint8_t>(bone)});
        }
        // A fan round the first corner: four corners give (0, 1, 2) and (0, 2, 3). Faces share no
        // vertices, so each keeps its own colour and edge.
        for (std::uint32_t i = 1; i + 1 < face.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
        }
    }
}

}  // namespace hm::modelling
