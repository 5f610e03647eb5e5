/*
 * Turns keyed channels into bone values at a phase, along a straight line or a cubic curve. The
 * curve uses the slopes that `Smooth` stores in the keys, so it has to run once the keys are
 * complete. Binding matches bone names to a model ahead of time, which leaves sampling with only
 * bit masks to walk.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>

namespace hm {
namespace {

static_assert(kMaxBones <= 32, "A binding has one bit for each bone");

glm::vec3 Gradient(const AnimationChannel::Key& from, const AnimationChannel::Key& to) {
    return (to.value - from.value) / (to.phase - from.phase);
}

/// The harmonic mean of two gradients, and 0 where the motion turns round.
glm::vec3 SlopeBetween(glm::vec3 before, glm::vec3 after) {
    glm::vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Gradients 1 and 3 give 2 * 3 / 4 = 1.5. A positive product also means that the sum is
        // not 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

void AnimationChannel::Smooth(bool loops) {
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    // Without a loop the end slopes keep their 0, so the motion starts and stops gently. In a loop
    // both ends are one point and share a slope.
    if (!loops) return;
    keys.front().slope = keys.back().slope =
        SlopeBetween(Gradient(keys.end()[-2], keys.back()), Gradient(keys[0], keys[1]));
}

glm::vec3 AnimationChannel::Sample(float phase, bool linear) const {
    // Leaving out the first and last keys keeps `next` and the key before it valid even at phase
    // 1. It takes at least two keys.
    const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.phase > phase; });
    const Key& from = next[-1];
    const float span = next->phase - from.phase;
    const float t = (phase - from.phase) / span;
    if (linear) return glm::mix(from.value, next->value, t);
    // Cubic Hermite form; `span` turns slopes per phase into slopes per `t`.
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

std::vector<std::uint32_t> AnimationClip::Bind(const Model& model) const {
    std::vector<std::uint32_t> binding;
    for (const AnimationChannel& channel : channels) {
        std::uint32_t& bones = binding.emplace_back(0);
        for (std::size_t i = 0; i < model.bones.size(); ++i) {
            if (model.bones[i].name == channel.bone) bones |= 1u << i;
        }
    }
    return binding;
}

void AnimationClip::Sample(float phase, std::span<const std::uint32_t> binding, std::span<BonePose> pose) const {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (binding[i] == 0) continue;
        const glm::vec3 value = channels[i].Sample(phase, linear);
        // Clears the lowest set bit each round: 0b0110 writes bone 1, then bone 2.
        for (std::uint32_t bones = binding[i]; bones != 0; bones &= bones - 1) {
            pose[std::countr_zero(bones)].*channels[i].property = value;
        }
    }
}

const AnimatorController::State* AnimatorController::StateFor(std::string_view trigger) const {
    for (const State& state : states) {
        if (std::ranges::find(state.triggers, trigger) != state.triggers.end()) return &state;
    }
    return nullptr;
}

}  // namespace hm
