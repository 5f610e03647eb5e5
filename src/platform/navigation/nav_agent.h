#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/navigation/crowd.h"
#include "platform/scene/component.h"

namespace hm {

/// Walks its object over the scene's navigation field, around obstacles and other agents, facing where it goes.
///
/// Agents move after the frame's updates. A standing agent never turns its object, but can be jostled; a disabled one
/// is out of everybody's way. Setting the object's position moves the agent there.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 30;
    /// In degrees a second; 0 leaves the rotation alone.
    float angularSpeed = 540;
    /// The agent stands once it is this close to its destination.
    float stoppingDistance = 0;
    /// At most 2.
    float radius = 0.45f;
    /// How high above the ground the object is carried.
    float baseOffset = 0;
    /// Halts at once and keeps the destination.
    bool isStopped = false;

    /// Cheap enough to call every frame. For a point that cannot be reached, the agent gets as close as it can.
    void SetDestination(Vec3 point);
    void ClearDestination() { destination_.reset(); }
    /// Puts the agent down elsewhere, at rest and without a destination.
    void Warp(Vec3 point);

    Vec3 velocity() const { return {walker_.velocity.x, 0, walker_.velocity.y}; }
    /// As the crow flies, on the ground; 0 without a destination.
    float RemainingDistance() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Tells the crowd what this agent wants in the coming step.
    Walker& Prepare(Crowd& crowd);
    /// Moves and turns the object as the crowd has decided.
    void Follow(float seconds);

    std::optional<Vec2> destination_;
    Walker walker_;
    Vec2 placedAt_{};
};

}  // namespace hm
