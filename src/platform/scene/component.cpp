/*
 * Carries a component through being enabled, started and stopped, and passes its routines on to
 * the scene. RefreshRunning compares the wanted state with the last one and calls the hooks only
 * on a change; StartNow enters the component in the scene's update lists.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace hm {

void FailOnEmptyHandle() {
    Log::Fatal("an empty handle was followed");
}

Platform& Component::platform() const {
    return scene_->platform();
}

const FrameTime& Component::time() const {
    return scene_->time();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = enabled_ && object_->activeInHierarchy();
    if (running == running_) return;
    // Set before the hooks, so they already see the new state.
    running_ = running;
    if (!running) return OnDisable();
    if (!started_) scene_->startsPending_ = true;
    OnEnable();
}

void Component::StartNow() {
    // Marked before `Start` runs, so a nested call returns at once and the lists hold the
    // component only once.
    if (!alive() || std::exchange(started_, true)) return;
    scene_->updating_.push_back(this);
    scene_->lateUpdating_.push_back(this);
    Start();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here: a disabled component can still start routines.
    return object_->activeInHierarchy() ? scene_->StartRoutine(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) {
    // The scene takes 0 to mean all routines, so an empty slot must not get through.
    if (id != 0) scene_->StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
    scene_->StopRoutines(*this, 0);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return scene_->IsRoutineRunning(id);
}

void Component::RestartRoutine(RoutineId& slot, Routine routine) {
    StopRoutine(slot);
    slot = StartRoutine(std::move(routine));
}

}  // namespace hm
