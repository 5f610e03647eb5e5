/*
 * Keeps the time of one playing clip and remembers the one before it for blending. Setting a
 * trigger or a parameter only records a wish; the late update decides whether a state may be
 * entered, then moves the phase and fires the events that it crosses. `Play` skips that decision
 * and begins at once. Poses are sampled separately in `WritePose`, from the phases and the blend
 * time that the update left behind.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_library.h"
#include "platform/content/asset_files.h"
#include "platform/core/log.h"
#include "platform/platform.h"

namespace hm {
namespace {

using Ending = AnimationClip::Ending;

/// Bounds the work of one frame, whatever the speed floats hold.
constexpr float kMostPlaysPerSecond = 200;

ModelView* NearestView(Object& start) {
    for (Object* object = &start; object; object = object->parent()) {
        if (auto* view = object->Get<ModelView>()) return view;
    }
    return nullptr;
}

/// Moves `to` back towards `from`, turning the shorter way round.
void BlendBack(BonePose& to, const BonePose& from, float weight) {
    const Vec3 turn = from.euler - to.euler;
    // From 350 degrees to 10 the turn is 340; taking off the nearest full circle leaves -20, so
    // the blend passes through 0 and not the long way round. Weight 1 gives `from`, weight 0
    // leaves `to`.
    to.euler += (turn - 360.0f * glm::round(turn / 360.0f)) * weight;
    to.offset = glm::mix(to.offset, from.offset, weight);
    to.scale = glm::mix(to.scale, from.scale, weight);
}

}  // namespace

void Animator::Awake() {
    ModelView* view = NearestView(object());
    if (!view) return Log::Error("The animator of \"{}\" has no model view", object().name);
    view->AddPoseSource(*this);
    const auto& model = view->model();
    // The pose source is already registered, so clips started by `Play` still show on a model that
    // has no controller for this layer.
    if (!model || layer_ >= std::ssize(model->controllers)) return;
    controller_ = platform().assets.Get<AnimationLibrary>().FindController(model->controllers[layer_]);
    if (!controller_) return;
    const State& first = controller_->states.front();
    Enter(first);
    // A gate that starts shut is not seen shutting.
    Seek(first.clip->ending == Ending::Hold && !first.condition.empty() ? 1 : 0);
}

void Animator::OnEvent(std::string name, std::function<void()> handler) {
    handlers_.emplace_back(std::move(name), std::move(handler));
}

void Animator::SetTrigger(std::string_view name) {
    if (!controller_) return;
    const State* state = controller_->StateFor(name);
    if (!state) return Log::Error("The controller \"{}\" has no trigger \"{}\"", controller_->id, name);
    if (!triggered_ || !triggered_->isFinal) triggered_ = state;
}

bool Animator::HasTrigger(std::string_view name) const {
    return controller_ && controller_->StateFor(name);
}

void Animator::ResetTrigger(std::string_view name) {
    // Compares states, not names, so any trigger that leads into the waiting state clears it. A
    // waiting trigger implies a controller, since `SetTrigger` returns early without one.
    if (triggered_ && triggered_ == controller_->StateFor(name)) ResetTriggers();
}

void Animator::ResetTriggers() {
    if (triggered_ && !triggered_->isFinal) triggered_ = nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : parameters_) {
        if (key != name) continue;
        stored = value;
        return;
    }
    parameters_.emplace_back(name, value);
}

float Animator::Parameter(std::string_view name, float fallback) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name) return value;
    }
    return fallback;
}

void Animator::Play(std::string_view clipId, float blendSeconds) {
    if (const AnimationClip* clip = platform().assets.Get<AnimationLibrary>().FindClip(clipId)) {
        Begin(*clip, nullptr, blendSeconds);
    }
}

void Animator::Seek(float phase) {
    if (!current_.clip) return;
    current_.phase = std::clamp(phase, 0.0f, 1.0f);
    // With events at 0.2 and 0.5, seeking to 0.5 skips the first and leaves the second still due.
    current_.nextEvent = std::ranges::count_if(current_.clip->events, [&](auto& event) { return event.phase < phase; });
    blendLeft_ = 0;
}

void Animator::LateUpdate() {
    // Entering comes before advancing, so a new state already uses this frame's time.
    if (const State* state = TakeRequest()) Enter(*state);
    blendLeft_ = std::max(0.0f, blendLeft_ - time().delta);
    if (current_.clip) Advance(time().delta);
}

const Animator::State* Animator::TakeRequest() {
    if (!controller_ || (current_.state && current_.state->isFinal)) return nullptr;
    const State* wanted = triggered_;
    // A waiting trigger goes before any boolean; among booleans the first state listed wins.
    for (const State& state : controller_->states) {
        if (!wanted && !state.condition.empty() && GetBool(state.condition) == state.conditionValue) wanted = &state;
    }
    if (!wanted) return nullptr;

    // There is a clip here, because `Awake` enters the first state as soon as it has a controller.
    const bool isAction = current_.clip->ending == Ending::Return;
    if (isAction && current_.phase < 1 && !wanted->isFinal) {
        // A blow at phase 0.6 whose last event was at 0.5 gives way to a loop or a held pose, but
        // not to another action. A refused trigger stays waiting and is tried again.
        const bool eventsToCome = current_.nextEvent < current_.clip->events.size();
        if (eventsToCome || wanted->clip->ending == Ending::Return) return nullptr;
    }
    triggered_ = nullptr;
    // Asking for the loop or held state that is already playing uses up the trigger without a
    // restart. An action may follow itself.
    return wanted == current_.state && !isAction ? nullptr : wanted;
}

void Animator::Begin(const AnimationClip& clip, const State* state, float blendSeconds) {
    // Of two changes in quick succession, blend from the pose that was mostly on show.
    if (blendLeft_ <= blendSeconds_ / 2) previous_ = std::move(current_);
    // `Advance` moves only `current_`, so the previous clip stays frozen at its phase during the
    // blend.
    current_ = {&clip, state};
    blendSeconds_ = blendLeft_ = blendSeconds;
    playedThrough_ = false;
    ++beginCount_;
}

float Animator::PhasePerSecond() const {
    float speed = 1 / current_.clip->seconds;
    if (const State* state = current_.state) {
        speed *= state->rate;
        for (const std::string& name : state->speedFloats) speed *= GetFloat(name);
    }
    // A clip of 0.5 seconds at rate 2 with a speed float of 1.5 runs 6 times per second. A
    // negative product counts as standing still.
    return speed > 0 ? std::min(speed, kMostPlaysPerSecond) : 0;
}

void Animator::Advance(float seconds) {
    while (seconds > 0) {
        const float speed = PhasePerSecond();
        const float reached = current_.phase + speed * seconds;
        current_.phase = std::min(reached, 1.0f);
        if (!FireEvents() || reached < 1 || speed == 0) return;

        // Carries the unused time into whatever comes next: from phase 0.9 at speed 2, 0.1 seconds
        // reach 1.1, which leaves 0.05 seconds.
        seconds = (reached - 1) / speed;
        playedThrough_ = true;
        const Ending ending = current_.clip->ending;
        if (ending == Ending::Loop) {
            current_.phase = 0;
            current_.nextEvent = 0;
        } else if (ending == Ending::Hold || !controller_ || (current_.state && current_.state->isFinal)) {
            // The phase stays at 1, which keeps the last pose on show.
            return;
        } else if (const State* next = TakeRequest()) {
            Enter(*next);
        } else {
            Enter(controller_->states.front());
            // `Enter` has just cleared this; set again, it still tells that the action which ended
            // here was played through.
            playedThrough_ = true;
        }
    }
}

bool Animator::FireEvents() {
    const unsigned begun = beginCount_;
    const auto& events = current_.clip->events;
    while (current_.nextEvent < events.size() && events[current_.nextEvent].phase <= current_.phase) {
        // The index moves on before the handlers run, so an event is not fired twice.
        const std::string& name = events[current_.nextEvent++].name;
        // By index and by copy: a handler may add another.
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            if (handlers_[i].first != name) continue;
            const std::function<void()> handler = handlers_[i].second;
            handler();
            if (!alive() || beginCount_ != begun) return false;
        }
    }
    return true;
}

void Animator::Playback::Sample(const Model& model, std::span<BonePose> pose) const {
    if (!clip) return;
    // Names are matched again only for another model; a newly begun playback starts without a
    // binding.
    if (boundTo != &model) binding = clip->Bind(model);
    boundTo = &model;
    clip->Sample(phase, binding, pose);
}

void Animator::WritePose(const Model& model, std::span<BonePose> pose) const {
    if (blendLeft_ <= 0) return current_.Sample(model, pose);
    BonePose before[kMaxBones];
    // Both clips are laid over the same incoming pose, so a bone that only one of them moves
    // blends to or from that pose.
    std::ranges::copy(pose, before);
    previous_.Sample(model, before);
    current_.Sample(model, pose);
    // Falls from 1 to 0 as the blend runs out, with 0.5 at half time.
    const float weight = glm::smoothstep(0.0f, blendSeconds_, blendLeft_);
    for (std::size_t i = 0; i < pose.size(); ++i) BlendBack(pose[i], before[i], weight);
}

}  // namespace hm
