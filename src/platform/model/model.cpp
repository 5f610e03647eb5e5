/*
 * Looks up a model's bones and sockets by name, and turns bone poses into the matrices that carry
 * its vertices along.
 */
#include "platform/model/model.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace hm {

int Model::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const Socket* Model::FindSocket(std::string_view name) const {
    const auto found = std::ranges::find(sockets, name, &Socket::name);
    return found == sockets.end() ? nullptr : &*found;
}

glm::mat4 ToMatrix(const BonePose& pose) {
    // The product of the three turns, written out by columns. A turn of 90 degrees about y alone
    // takes forward to (1, 0, 0) and right to (0, 0, -1).
    const glm::vec3 s = glm::sin(glm::radians(pose.euler));
    const glm::vec3 c = glm::cos(glm::radians(pose.euler));
    const glm::vec3 right{c.y * c.z + s.y * s.x * s.z, c.x * s.z, c.y * s.x * s.z - s.y * c.z};
    const glm::vec3 up{s.y * s.x * c.z - c.y * s.z, c.x * c.z, s.y * s.z + c.y * s.x * c.z};
    const glm::vec3 forward{s.y * c.x, -s.x, c.y * c.x};
    return {glm::vec4(right * pose.scale.x, 0.0f), glm::vec4(up * pose.scale.y, 0.0f),
            glm::vec4(forward * pose.scale.z, 0.0f), glm::vec4(pose.offset, 1.0f)};
}

void ComputeBoneMatrices(const Model& model, std::span<const BonePose> pose, std::vector<glm::mat4>& matrices) {
    matrices.resize(model.bones.size());
    for (std::size_t i = 0; i < model.bones.size(); ++i) {
        const Bone& bone = model.bones[i];
        // Goes into the bone's rest frame, applies the pose there and comes back, so a default
        // pose leaves the vertices where they are. `pose` needs an entry for each bone, and a
        // parent must precede its children because its finished matrix is read here.
        const glm::mat4 own = bone.rest * ToMatrix(pose[i]) * bone.inverseRest;
        matrices[i] = bone.parent < 0 ? own : matrices[bone.parent] * own;
    }
}

}  // namespace hm
