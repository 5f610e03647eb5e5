/*
 * Keeps named recipes of build steps and turns one at a time into the running scene. A request
 * only fills in `load_`; the building waits for `ContinueLoad` near the start of a frame, so a
 * scene that asks for its own replacement is not destroyed while its code runs.
 */
#include "platform/scene/engine.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/cloud_services.h"

namespace hm {

Engine::Engine(Platform& platform) : platform_(platform) {}

Engine::~Engine() = default;

void Engine::RegisterScene(std::string name, std::vector<BuildStep> steps) {
    recipes_[std::move(name)] = std::move(steps);
}

void Engine::LoadScene(const std::string& name) {
    BeginLoad(name, false);
}

void Engine::LoadSceneAsync(const std::string& name) {
    BeginLoad(name, true);
}

void Engine::BeginLoad(const std::string& name, bool gradual) {
    const auto recipe = recipes_.find(name);
    if (recipe == recipes_.end()) return Log::Error("unknown scene {}", name);
    // Overwriting `load_` also drops the half-built scene of an earlier request.
    load_ = {.name = name, .steps = &recipe->second, .gradual = gradual};
}

float Engine::loadProgress() const {
    if (!load_.steps || load_.steps->empty()) return 1;
    return static_cast<float>(load_.stepsDone) / static_cast<float>(load_.steps->size());
}

void Engine::ContinueLoad() {
    if (!load_.gradual) scene_.reset();
    if (!load_.scene) load_.scene = std::make_unique<Scene>(*this, load_.name);
    while (load_.stepsDone < load_.steps->size()) {
        (*load_.steps)[load_.stepsDone++](*load_.scene);
        // With three steps, two frames return here at 1/3 and 2/3 progress; the third falls
        // through and swaps in the same frame.
        if (load_.gradual && load_.stepsDone < load_.steps->size()) return;
    }
    scene_.reset();
    scene_ = std::exchange(load_, {}).scene;
}

void Engine::Step(float realSeconds) {
    platform_.cloud.Poll();
    if (load_.steps) ContinueLoad();
    platform_.input.BeginFrame();
    if (scene_) scene_->Step(realSeconds);
}

void Engine::NotifyApplicationPause(bool paused) {
    if (scene_) scene_->NotifyApplicationPause(paused);
}

}  // namespace hm
