#pragma once

#include <glm/mat4x4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/mesh.h"

namespace hm {

/// A joint of a model. Clips move and turn it within its own rest frame.
struct Bone {
    std::string name;
    int parent = -1;       ///< Always an earlier bone; -1 for the root.
    glm::mat4 rest{1.0f};  ///< From the bone's frame to the model's space.
    glm::mat4 inverseRest{1.0f};
};

/// A named point that follows a bone: a muzzle, a hand, a place to stand.
struct Socket {
    std::string name;
    int bone = 0;
    glm::vec3 position{};  ///< In the model's space and rest pose.
};

/// One finished model: a single mesh on a rig. Once made it never changes,
/// so its address can key a cache.
struct Model {
    std::string id;
    Mesh mesh;
    std::vector<Bone> bones;  ///< Never empty: the first is "root".
    std::vector<Socket> sockets;
    std::vector<std::string> controllers;  ///< What animates it; a mounted unit has the horse's, then the rider's.

    /// The index of the bone, or -1.
    int FindBone(std::string_view name) const;
    /// The first socket of that name, or null.
    const Socket* FindSocket(std::string_view name) const;
};

/// How far a bone has left its rest, in its own frame.
struct BonePose {
    glm::vec3 offset{0.0f};
    glm::vec3 euler{0.0f};  ///< Degrees, applied in the order z, x, y.
    glm::vec3 scale{1.0f};
};

/// Scales, then turns, then moves.
glm::mat4 ToMatrix(const BonePose& pose);

/// Fills `matrices` with one matrix a bone, which carries its vertices from the rest pose to `pose`.
void ComputeBoneMatrices(const Model& model, std::span<const BonePose> pose, std::vector<glm::mat4>& matrices);

}  // namespace hm
