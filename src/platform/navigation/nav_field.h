#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace hm {

/// An axis-aligned rectangle on the ground, as (x, z) corners.
struct GroundRect {
    glm::vec2 min{0};
    glm::vec2 max{0};
};

/// Where agents may walk: a flat rectangle less the footprints of what stands on it. The default is wide open ground.
struct NavField {
    GroundRect walkable{{-400, -400}, {400, 400}};
    std::vector<GroundRect> obstacles;
};

}  // namespace hm
