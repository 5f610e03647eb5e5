#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>

#include "platform/model/mesh.h"
#include "platform/model/shapes.h"

namespace hm::modelling {

/// How a shape is coloured and finished.
struct Paint {
    glm::vec3 bottom{1.0f};  ///< The colour runs from this at the shape's lowest point...
    glm::vec3 top{1.0f};     ///< ...to this at its highest.
    float glow = 0.0f;
    float jitter = 0.0f;  ///< How much the brightness differs from face to face.
    float rough = 0.0f;   ///< How far the corners are pushed about.
    bool smooth = false;
    std::uint32_t seed = 0;
};

/// Mixes `value` into `seed`. Models look the same on every run, so they take their chance from here.
std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t value);
/// A number from -1 to 1 that depends only on the arguments.
float SeededNoise(std::uint32_t seed, std::uint32_t value);

/// Appends a shape to the mesh, without the faces that have no area, and widens the bounds.
void AddShape(Mesh& mesh, Shape shape, const glm::mat4& placement, int bone, const Paint& paint);

}  // namespace hm::modelling
