/*
 * Stands between a scene object and its Walker. In each step Prepare runs first and passes on what
 * the agent wants, then the crowd moves the walker, and Follow copies the result back to the
 * object.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation.h"

namespace hm {
namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr float kSlowestTurningSpeed = 0.3f;  // Below this the direction of travel is mere jostling.

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void NavAgent::SetDestination(Vec3 point) {
    // A point with a NaN or infinite x or z is ignored, and the earlier destination stays.
    if (std::isfinite(point.x) && std::isfinite(point.z)) destination_ = OnGround(point);
}

void NavAgent::Warp(Vec3 point) {
    object().SetPosition(point);
    destination_.reset();
    walker_.velocity = {};
}

float NavAgent::RemainingDistance() const {
    return destination_ ? glm::distance(OnGround(object().position()), *destination_) : 0;
}

void NavAgent::OnEnable() {
    scene().System<Navigation>().Join(*this);
}

void NavAgent::OnDisable() {
    scene().System<Navigation>().Leave(*this);
}

Walker& NavAgent::Prepare(Crowd& crowd) {
    const Vec2 position = OnGround(object().position());
    // A position other than the one Follow left means that something else moved the object. Giving
    // up the slot makes the crowd add the walker afresh at the new place.
    if (position != placedAt_) crowd.Remove(walker_);
    if (walker_.slot == Walker::kNoSlot) walker_.position = position;

    const bool walks = !isStopped && speed > 0 && RemainingDistance() > std::max(stoppingDistance, kArrivalDistance);
    walker_.goal = walks ? destination_ : std::nullopt;
    walker_.speed = speed;
    walker_.acceleration = acceleration;
    walker_.radius = radius;
    return walker_;
}

void NavAgent::Follow(float seconds) {
    object().SetPosition({walker_.position.x, baseOffset, walker_.position.y});
    // Read back from the object, because Prepare compares for exact equality.
    placedAt_ = OnGround(object().position());
    if (angularSpeed > 0 && glm::length(walker_.velocity) > kSlowestTurningSpeed) {
        object().SetRotation(RotateTowards(object().rotation(), LookRotation(velocity()), angularSpeed * seconds));
    }
}

}  // namespace hm
