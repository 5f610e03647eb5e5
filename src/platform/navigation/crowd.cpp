#include "platform/navigation/crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <new>

#include "platform/navigation/nav_mesh.h"

namespace hm {
namespace {

constexpr int kSmallestCapacity = 64;
constexpr float kLargestRadius = 2;
constexpr float kLongestStep = 0.075f;   // Beyond this a fast walker could pass through another.
constexpr float kReplanDistance = 0.3f;  // A moving goal is followed in hops of this length.
// Detour weighs only the first 32 agents in the grid cells around a walker, so cells and range must stay small.
constexpr float kGridRadius = 0.4f;
constexpr float kLookAroundRadii = 3.5f;

struct MeshPoint {
    dtPolyRef polygon = 0;
    float position[3] = {};
};

MeshPoint NearestWalkable(const dtCrowd& crowd, glm::vec2 point) {
    const float centre[] = {point.x, 0, point.y};
    constexpr float kAnywhere[] = {2000, 2, 2000};
    MeshPoint nearest;
    crowd.getNavMeshQuery()->findNearestPoly(centre, kAnywhere, crowd.getFilter(0), &nearest.polygon, nearest.position);
    return nearest;
}

/// Walkers that start on exactly one point would have no direction to part in.
glm::vec2 Scatter(unsigned arrival) {
    constexpr float kStride = 0.004f;
    return kStride * glm::vec2(static_cast<float>(arrival % 5) - 2, static_cast<float>(arrival % 7) - 3);
}

dtCrowdAgentParams ParametersOf(const Walker& walker) {
    dtCrowdAgentParams parameters{};
    parameters.radius = std::min(walker.radius, kLargestRadius);
    parameters.height = 2;
    parameters.maxAcceleration = walker.acceleration;
    parameters.maxSpeed = walker.speed;
    parameters.collisionQueryRange = parameters.radius * kLookAroundRadii;
    parameters.pathOptimizationRange = 30;
    if (walker.goal) {
        parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    return parameters;
}

/// Few samples, a short look ahead and a strong wish to get on: soldiers shoulder past each other and do not queue.
void TuneAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.weightToi = 1;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

}  // namespace

Crowd::Crowd(const NavField& field) : mesh_(BuildNavMesh(field)) {}

Crowd::~Crowd() = default;

void Crowd::Step(std::span<Walker* const> walkers, float seconds) {
    if (walkers.empty() || seconds <= 0) return;
    MakeRoom(walkers);
    for (Walker* walker : walkers) Steer(*walker);

    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int step = 0; step < steps; ++step) crowd_->update(seconds / static_cast<float>(steps), nullptr);

    for (Walker* walker : walkers) {
        const dtCrowdAgent& agent = *crowd_->getAgent(walker->slot);
        walker->position = {agent.npos[0], agent.npos[2]};
        walker->velocity = {agent.vel[0], agent.vel[2]};
    }
}

void Crowd::Remove(Walker& walker) {
    if (walker.slot != Walker::kNoSlot) crowd_->removeAgent(walker.slot);
    walker.slot = Walker::kNoSlot;
    walker.velocity = {};
}

void Crowd::MakeRoom(std::span<Walker* const> walkers) {
    const int count = static_cast<int>(walkers.size());
    if (2 * count <= capacity_) return;  // The spare slots pay for large walkers' extra grid cells.
    capacity_ = std::max(kSmallestCapacity, 4 * count);
    crowd_ = std::make_unique<dtCrowd>();
    if (!crowd_->init(capacity_, kGridRadius, mesh_.get())) throw std::bad_alloc();
    TuneAvoidance(*crowd_);
    for (Walker* walker : walkers) walker->slot = Walker::kNoSlot;
}

void Crowd::Steer(Walker& walker) {
    const dtCrowdAgentParams parameters = ParametersOf(walker);
    if (walker.slot == Walker::kNoSlot) {
        const glm::vec2 start = walker.position + Scatter(arrivals_++);
        walker.slot = crowd_->addAgent(NearestWalkable(*crowd_, start).position, &parameters);
        walker.plannedGoal.reset();
        dtVset(crowd_->getEditableAgent(walker.slot)->vel, walker.velocity.x, 0, walker.velocity.y);
    } else {
        crowd_->updateAgentParameters(walker.slot, &parameters);
    }

    if (!walker.goal) {
        crowd_->resetMoveTarget(walker.slot);
        dtVset(crowd_->getEditableAgent(walker.slot)->vel, 0, 0, 0);
        walker.plannedGoal.reset();
    } else if (!walker.plannedGoal || glm::distance(*walker.plannedGoal, *walker.goal) > kReplanDistance) {
        const MeshPoint target = NearestWalkable(*crowd_, *walker.goal);
        crowd_->requestMoveTarget(walker.slot, target.polygon, target.position);
        walker.plannedGoal = walker.goal;
    }
}

}  // namespace hm
