#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/type_map.h"
#include "platform/scene/object.h"

namespace hm {

class Actions;
class Camera;
class Engine;

/// Work that a scene does for many components at once, such as steering a crowd or routing touches.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    /// After the new components have started and before any update.
    virtual void BeforeUpdate() {}
    /// After the updates and the routines, before the late updates.
    virtual void AfterUpdate() {}
};

/// A tree of objects with its own time, routines, actions and systems.
///
/// A frame runs: starts, `BeforeUpdate`, updates, routines, `AfterUpdate`, late updates, delayed destruction.
class Scene {
public:
    /// A longer frame advances game time by this much only, times the time scale.
    static constexpr float kLongestStep = 0.1f;

    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    Platform& platform() const { return platform_; }
    const FrameTime& time() const { return time_; }
    void SetTimeScale(float scale) { time_.scale = scale; }
    Actions& actions() { return *actions_; }

    /// The parent of the top-level objects.
    Object& root() const { return *root_; }
    Object& Create(std::string objectName, Vec3 position = {}, Quat rotation = kNoRotation);
    Object* Find(std::string_view objectName) const { return root_->Find(objectName); }
    std::size_t objectCount() const { return objects_.size(); }
    /// The routines that were running at the end of the last frame.
    std::size_t routineCount() const { return routines_.size(); }
    /// Changes whenever an object or a component is added, removed, shown, hidden or moved in the tree.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    /// The camera that the scene is seen through; the newest one added.
    Handle<Camera> camera;

    /// The scene's one instance of a `SceneSystem`, made as `T(Scene&)` when first asked for. It outlives every
    /// object.
    template <class T>
    T& System() {
        if (T* system = systemsByType_.Find<T>()) return *system;
        T& system = systemsByType_.Add(std::make_unique<T>(*this));
        systems_.push_back(&system);
        return system;
    }

    /// Asks for the memory that has been let go of to be handed back to the system once the frame is drawn: for moments
    /// when much has just been freed and a millisecond goes unseen, such as the end of a battle. A new scene asks it
    /// for its first frame, after what loading took.
    void RequestMemoryTidy() { memoryTidyWanted_ = true; }
    /// Whether that was asked since the last call. The display asks once a frame.
    bool TakeMemoryTidy() { return std::exchange(memoryTidyWanted_, false); }

    /// Runs one frame. Called by the engine.
    void Step(float realSeconds);
    void NotifyApplicationPause(bool paused);

private:
    friend class Component;
    friend class Object;

    struct StartedRoutine {
        RoutineId id;
        /// Null once the routine has ended or was stopped.
        Component* owner;
        Routine routine;
    };
    struct DelayedDestruction {
        Handle<Object> object;
        double due;
    };

    Object& Allocate(std::string objectName);
    void Register(Component& component);
    void RunStarts();
    void RunUpdates(std::vector<Component*>& components, void (Component::*update)(), bool Component::*wanted);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void AdvanceRoutine(std::size_t index);
    /// Stops the owner's routine of that id, or all its routines for 0.
    void StopRoutines(Component& owner, RoutineId id);
    bool IsRoutineRunning(RoutineId id) const;
    void DestroyDueObjects();
    void FreeDestroyed();

    Engine& engine_;
    Platform& platform_;
    std::string name_;
    FrameTime time_;
    std::unique_ptr<Actions> actions_;
    TypeMap systemsByType_;
    std::vector<SceneSystem*> systems_;
    std::vector<std::unique_ptr<Object>> objects_;
    Object* root_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::vector<StartedRoutine> routines_;
    std::vector<DelayedDestruction> delayedDestructions_;
    RoutineId lastRoutineId_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    bool startsPending_ = false;
    bool hasDestroyed_ = false;
    bool memoryTidyWanted_ = true;
};

}  // namespace hm
