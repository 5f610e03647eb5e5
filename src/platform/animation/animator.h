#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/model/model_view.h"

namespace hm {

/// Animates the ModelView on its object or on the nearest parent, which must be added first.
///
/// Triggers may be set every frame. The latest one wins; the state that is playing is never restarted; an action,
/// such as a blow, is not cut short by another action, nor by anything but death before its last event; and death is
/// final. It only keeps time and fires events: poses are worked out when something asks for them.
class Animator : public PoseSource {
public:
    /// Runs the model's controller of that index: 0 for its own, 1 for the rider of a mounted unit. A model without
    /// controllers can still `Play` clips.
    explicit Animator(int layer = 0) : layer_(layer) {}

    /// Calls `handler` each time that an event of that name is crossed, in the late update.
    void OnEvent(std::string name, std::function<void()> handler);

    /// Logs an error if the controller has no such trigger.
    void SetTrigger(std::string_view name);
    bool HasTrigger(std::string_view name) const;
    /// Forgets the trigger if it is still waiting.
    void ResetTrigger(std::string_view name);
    void ResetTriggers();
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// False until it is set.
    bool GetBool(std::string_view name) const { return Parameter(name, 0) != 0; }
    void SetFloat(std::string_view name, float value);
    /// 1 until it is set.
    float GetFloat(std::string_view name) const { return Parameter(name, 1); }

    /// Plays a clip from its start, whatever is playing.
    void Play(std::string_view clipId, float blendSeconds = 0.12f);
    /// Jumps to a point of the clip from 0 to 1, without events and without blending; keeps a crowd out of step.
    void Seek(float phase);

    /// The id of the clip that is playing, or empty.
    std::string_view clipId() const { return current_.clip ? std::string_view(current_.clip->id) : std::string_view(); }
    /// Whether what was last started has reached its end at least once.
    bool HasPlayedThrough() const { return playedThrough_; }

    void WritePose(const Model& model, std::span<BonePose> pose) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using State = AnimatorController::State;

    struct Playback {
        const AnimationClip* clip = nullptr;
        const State* state = nullptr;  ///< Null for a clip started by `Play`.
        float phase = 0;
        std::size_t nextEvent = 0;
        /// The clip's binding to the model that it was last drawn on.
        mutable std::vector<std::uint32_t> binding;
        mutable const Model* boundTo = nullptr;

        void Sample(const Model& model, std::span<BonePose> pose) const;
    };

    float Parameter(std::string_view name, float fallback) const;
    /// The state that the waiting trigger or a boolean asks for, if it may be entered now.
    const State* TakeRequest();
    void Begin(const AnimationClip& clip, const State* state, float blendSeconds);
    void Enter(const State& state) { Begin(*state.clip, &state, state.blendSeconds); }
    float PhasePerSecond() const;
    void Advance(float seconds);
    /// Fires the events up to the present phase. False if a handler started something else or destroyed the object.
    bool FireEvents();

    int layer_;
    const AnimatorController* controller_ = nullptr;
    const State* triggered_ = nullptr;
    Playback current_;
    Playback previous_;
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
    bool playedThrough_ = false;
    unsigned beginCount_ = 0;
    std::vector<std::pair<std::string, float>> parameters_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
};

}  // namespace hm
