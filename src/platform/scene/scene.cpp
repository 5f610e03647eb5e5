/*
 * Owns the objects of a scene and drives their components, routines and systems through each
 * frame. Work lists hold raw pointers to components, so destroyed objects stay allocated until
 * `FreeDestroyed` has cleaned those lists at the end of `Step`. Ended routines likewise keep their
 * entry, with a null owner, until then.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/actions.h"
#include "platform/scene/engine.h"

// Components, routines and systems may create more of their kind while they run, so the lists here are walked by
// index, and nothing leaves them except between those walks.
namespace hm {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      platform_(engine.platform()),
      name_(std::move(name)),
      actions_(std::make_unique<Actions>()),
      root_(&Allocate("")) {}

Scene::~Scene() {
    // Callbacks run first, while routines and systems still exist. The routines go before the
    // objects that their locals may refer to, and the systems go last.
    root_->Destroy();
    routines_.clear();
    while (!objects_.empty()) objects_.pop_back();
    systemsByType_.Clear();
}

Object& Scene::Allocate(std::string objectName) {
    // Plain `new`, because `std::make_unique` cannot reach the private constructor.
    return *objects_.emplace_back(new Object(*this, std::move(objectName)));
}

Object& Scene::Create(std::string objectName, Vec3 position, Quat rotation) {
    Object& object = root_->CreateChild(std::move(objectName));
    object.localPosition = position;
    object.localRotation = rotation;
    return object;
}

void Scene::Register(Component& component) {
    unstarted_.push_back(&component);
    ++hierarchyVersion_;
}

void Scene::Step(float realSeconds) {
    ++time_.frame;
    time_.realDelta = std::min(realSeconds, kLongestStep);
    // Real time takes the whole frame, while the deltas are capped: 0.5 s at scale 2 adds 0.5 to
    // `realNow` but 0.2 to `now`.
    time_.realNow += realSeconds;
    time_.delta = time_.realDelta * time_.scale;
    time_.now += time_.delta;

    RunStarts();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    RunStarts();
    RunUpdates(updating_, &Component::Update, &Component::updates_);
    for (std::size_t i = 0; i < routines_.size(); ++i) AdvanceRoutine(i);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    // Lets components added by updates, routines or systems start before the late updates.
    RunStarts();
    RunUpdates(lateUpdating_, &Component::LateUpdate, &Component::lateUpdates_);
    DestroyDueObjects();
    FreeDestroyed();
}

void Scene::RunStarts() {
    // A start may bring in further components, so this repeats until a pass leaves nothing
    // pending. Components that are not running stay in the list for later.
    while (std::exchange(startsPending_, false)) {
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            if (unstarted_[i]->running_) unstarted_[i]->StartNow();
        }
        std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
    }
}

void Scene::RunUpdates(std::vector<Component*>& components, void (Component::*update)(), bool Component::*wanted) {
    bool anyUnwanted = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.running_) continue;
        (component.*update)();
        anyUnwanted |= !(component.*wanted);
    }
    // Dropping a component during the walk would shift the next one into its place and skip it.
    if (anyUnwanted) std::erase_if(components, [wanted](const Component* component) { return !(component->*wanted); });
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    const RoutineId id = ++lastRoutineId_;
    ++owner.routineCount_;
    routines_.push_back({id, &owner, std::move(routine)});
    // Runs the routine up to its first wait at once, so the returned id may belong to one that has
    // already ended.
    AdvanceRoutine(routines_.size() - 1);
    return id;
}

void Scene::AdvanceRoutine(std::size_t index) {
    if (!routines_[index].owner || routines_[index].routine.Advance(time_)) return;
    // The routine may have stopped itself while it ran. Its owner is then null and the count
    // already lowered, so the owner is read afresh.
    if (Component* owner = std::exchange(routines_[index].owner, nullptr)) --owner->routineCount_;
}

void Scene::StopRoutines(Component& owner, RoutineId id) {
    for (auto started = routines_.begin(); owner.routineCount_ > 0 && started != routines_.end(); ++started) {
        if (started->owner != &owner || (id != 0 && started->id != id)) continue;
        // The coroutine itself is kept, since it may be the very one that is making this call.
        started->owner = nullptr;
        --owner.routineCount_;
    }
}

bool Scene::IsRoutineRunning(RoutineId id) const {
    return std::ranges::any_of(routines_, [id](const StartedRoutine& each) { return each.id == id && each.owner; });
}

void Scene::DestroyDueObjects() {
    for (std::size_t i = 0; i < delayedDestructions_.size(); ++i) {
        Object* object = delayedDestructions_[i].object.get();
        if (object && delayedDestructions_[i].due <= time_.now) object->Destroy();
    }
    // Destruction empties the handle, so this drops the entries just handled and those whose
    // object went earlier by other means.
    std::erase_if(delayedDestructions_, [](const DelayedDestruction& each) { return !each.object; });
}

void Scene::FreeDestroyed() {
    // Comes before the early return, because routines also end in frames that destroy nothing.
    std::erase_if(routines_, [](const StartedRoutine& each) { return !each.owner; });
    if (!std::exchange(hasDestroyed_, false)) return;
    // Must precede the freeing of the objects, which own the components that `alive` is asked of
    // here.
    for (auto* components : {&unstarted_, &updating_, &lateUpdating_}) {
        std::erase_if(*components, [](const Component* component) { return !component->alive(); });
    }
    std::erase_if(objects_, [](const auto& object) { return !object->alive(); });
}

void Scene::NotifyApplicationPause(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const auto& components = objects_[i]->components_;
        for (std::size_t j = 0; j < components.size(); ++j) {
            if (components[j]->running_) components[j]->OnApplicationPause(paused);
        }
    }
}

}  // namespace hm
