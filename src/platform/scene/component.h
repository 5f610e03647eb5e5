#pragma once

#include <cstdint>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace hm {

class Object;
class Scene;
struct Platform;

/// Names a started routine, so that it can be stopped. 0 names none.
using RoutineId = std::uint64_t;

/// A piece of behaviour on an object.
///
/// `Awake` runs when it is added, whether or not the object is active. `OnEnable` and `OnDisable` follow whether it
/// is running: enabled, on an object that is active with all its parents. `Start` runs once, before its first
/// `Update`. Components start in the order in which they were added, and update in the order in which they started.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// These are valid from `Awake` on, not in the constructor.
    Object& object() const { return *object_; }
    Scene& scene() const { return *scene_; }
    Platform& platform() const;
    const FrameTime& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool running() const { return running_; }

    /// Runs `Start` now instead of before the first update.
    void StartNow();

    /// Runs the routine up to its first wait. It ends when the object is hidden or destroyed, and on a hidden
    /// object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    /// Stops the routine that `slot` names, starts this one and leaves its id in `slot`.
    void RestartRoutine(RoutineId& slot, Routine routine);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// A component that overrides neither of these two costs nothing per frame. Overrides must not call them.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The program went into the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Scene;

    void RefreshRunning();

    Object* object_ = nullptr;
    Scene* scene_ = nullptr;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace hm
