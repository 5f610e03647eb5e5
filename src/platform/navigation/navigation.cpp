/*
 * Runs all agents of a scene through one shared crowd, in three passes: every agent prepares its
 * walker, the crowd steps them together, and every agent follows.
 */
#include "platform/navigation/navigation.h"

#include <utility>

#include "platform/navigation/nav_agent.h"

namespace hm {

void Navigation::SetField(NavField field) {
    field_ = std::move(field);
    if (!crowd_) return;
    // Slots are indices into the old crowd, so each walker must give its slot up before that crowd
    // goes.
    for (NavAgent* agent : agents_) crowd_->Remove(agent->walker_);
    crowd_.reset();
}

void Navigation::Leave(NavAgent& agent) {
    if (crowd_) crowd_->Remove(agent.walker_);
    std::erase(agents_, &agent);
}

void Navigation::AfterUpdate() {
    const float seconds = scene_.time().delta;
    if (agents_.empty() || seconds <= 0) return;
    if (!crowd_) crowd_ = std::make_unique<Crowd>(field_);

    walkers_.clear();
    for (NavAgent* agent : agents_) walkers_.push_back(&agent->Prepare(*crowd_));
    crowd_->Step(walkers_, seconds);
    for (NavAgent* agent : agents_) agent->Follow(seconds);
}

}  // namespace hm
