#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/model/model.h"

namespace hm {

/// The course of one bone's offset, turn or scale through a clip.
struct AnimationChannel {
    struct Key {
        float phase = 0;  ///< From 0 at the clip's start to 1 at its end.
        glm::vec3 value{};
        glm::vec3 slope{};  ///< Per unit of phase.
    };

    std::string bone;
    glm::vec3 BonePose::*property = &BonePose::euler;
    std::vector<Key> keys;  ///< In order; the first is at 0 and the last at 1.

    /// Sets the slopes so that the motion flows through the keys without overshooting any.
    void Smooth(bool loops);
    glm::vec3 Sample(float phase, bool linear) const;
};

/// A movement of named bones, and the events that happen during it.
struct AnimationClip {
    enum class Ending {
        Return,  ///< An action, such as a blow: when it is over the animator moves on.
        Loop,
        Hold,  ///< It stays in its last pose.
    };
    struct Event {
        float phase = 0;
        std::string name;
    };

    std::string id;
    float seconds = 1;
    Ending ending = Ending::Return;
    bool linear = false;
    std::vector<AnimationChannel> channels;
    std::vector<Event> events;  ///< In order.

    /// For each channel, the model's bones that it moves: bit n stands for bone n.
    std::vector<std::uint32_t> Bind(const Model& model) const;
    /// Writes the clip's bones at `phase` into `pose`.
    void Sample(float phase, std::span<const std::uint32_t> binding, std::span<BonePose> pose) const;
};

/// The states of one kind of thing, and what leads into each. The first is where it starts and what it returns to.
struct AnimatorController {
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        std::vector<std::string> triggers;
        std::string condition;  ///< The name of a boolean, or empty.
        bool conditionValue = true;
        std::vector<std::string> speedFloats;  ///< They multiply `rate`.
        float rate = 1;
        float blendSeconds = 0.12f;
        bool isFinal = false;  ///< Nothing leads out of it, and it interrupts anything.
    };

    std::string id;
    std::vector<State> states;

    /// The state that the trigger leads into, or null.
    const State* StateFor(std::string_view trigger) const;
};

}  // namespace hm
