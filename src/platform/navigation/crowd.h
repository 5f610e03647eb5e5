#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>

#include "platform/navigation/nav_field.h"

class dtCrowd;
class dtNavMesh;

namespace hm {

/// One member of a Crowd. Points are (x, z).
struct Walker {
    static constexpr int kNoSlot = -1;

    // What its owner wants, read at every step.
    std::optional<glm::vec2> goal;  ///< Empty to stand.
    float speed = 0;
    float acceleration = 0;
    float radius = 0;

    // What the crowd makes of it. The owner sets the position only while the walker has no slot.
    glm::vec2 position{0};
    glm::vec2 velocity{0};
    int slot = kNoSlot;
    std::optional<glm::vec2> plannedGoal;
};

/// Walks any number of walkers over a field, around its obstacles and around each other.
class Crowd {
public:
    explicit Crowd(const NavField& field);
    ~Crowd();

    /// Moves everyone. `walkers` are all the members; one without a slot joins at the nearest walkable point.
    void Step(std::span<Walker* const> walkers, float seconds);
    void Remove(Walker& walker);

private:
    void MakeRoom(std::span<Walker* const> walkers);
    void Steer(Walker& walker);

    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    int capacity_ = 0;
    unsigned arrivals_ = 0;
};

}  // namespace hm
