#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_field.h"
#include "platform/scene/scene.h"

namespace hm {

class NavAgent;

/// Moves a scene's NavAgents, once a frame in game time. The ground is open until `SetField` says otherwise.
class Navigation : public SceneSystem {
public:
    explicit Navigation(Scene& scene) : scene_(scene) {}

    /// May be called at any time; agents keep their destinations.
    void SetField(NavField field);

    void AfterUpdate() override;

private:
    friend class NavAgent;

    void Join(NavAgent& agent) { agents_.push_back(&agent); }
    void Leave(NavAgent& agent);

    Scene& scene_;
    NavField field_;
    std::unique_ptr<Crowd> crowd_;  ///< Built when the first agent needs it.
    std::vector<NavAgent*> agents_;
    std::vector<Walker*> walkers_;
};

}  // namespace hm
