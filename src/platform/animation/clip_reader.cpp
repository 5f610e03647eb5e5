/*
 * Builds a clip by applying each definition of its lineage in turn to one set of channels and one
 * clip. Keys are gathered in maps by phase, which leaves them sorted and with one value per phase.
 * Channels are made only after the whole lineage is read, because the final ending decides how
 * their last key is filled in.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <map>

namespace hm {
namespace {

/// The values of one channel by phase.
using Keys = std::map<float, glm::vec3>;
/// By the channel's name: "arm_r", "hips.at" or "head.scale".
using Channels = std::map<std::string, Keys>;

void AddKey(Channels& channels, const ScriptLine& line, ScriptOption option, float phase) {
    // Without a dot the search gives `npos`, which `min` turns into the key's length: all of it is
    // the bone and the property is empty. "hips.at" splits into "hips" and ".at".
    const std::size_t dot = std::min(option.key.find('.'), option.key.size());
    const std::string bone(option.key.substr(0, dot)), property(option.key.substr(dot));
    if (!property.empty() && property != ".at" && property != ".scale")
        line.Fail(option.key, "must end in .at or .scale");

    float numbers[3] = {};
    const std::size_t count = line.Numbers(option.key, option.value, numbers);
    // A single scale number applies to all three axes.
    const glm::vec3 value =
        count == 1 && property == ".scale" ? glm::vec3(numbers[0]) : glm::vec3(numbers[0], numbers[1], numbers[2]);
    if (bone.ends_with("_*")) {
        // "arm_*" becomes "arm_r" and "arm_l", both with the same value, not a mirrored one.
        for (const char side : {'r', 'l'}) channels[bone.substr(0, bone.size() - 1) + side + property][phase] = value;
    } else {
        channels[bone + property][phase] = value;
    }
}

/// Reads the lines of one definition. Each channel that it keys replaces the inherited one.
void ReadKeys(const ScriptLine& definition, const ScriptIndex& poses, Channels& inherited, AnimationClip& clip) {
    Channels own;
    std::vector<AnimationClip::Event> events;
    for (const ScriptLine& line : definition.children) {
        for (const std::string_view text : SplitList(line.keyword)) {
            const float phase = line.Number("time", text);
            if (phase < 0 || phase > 1) line.Fail("time", "must be from 0 to 1");
            // Poses are laid down first, so that the line's own options overwrite them at the same
            // phase.
            for (const std::string_view poseId : line.words) {
                for (const ScriptLine* pose : poses.Lineage(poseId, line)) {
                    for (const ScriptOption& option : pose->options) AddKey(own, *pose, option, phase);
                }
            }
            for (const ScriptOption& option : line.options) {
                if (option.key == "event") {
                    events.push_back({phase, std::string(option.value)});
                } else {
                    AddKey(own, line, option, phase);
                }
            }
        }
    }
    // `merge` moves over only the channels that `own` lacks, so a channel keyed here loses all its
    // inherited keys.
    own.merge(inherited);
    inherited = std::move(own);
    // Events are inherited or replaced as a whole, not mixed.
    if (!events.empty()) clip.events = std::move(events);
}

/// Reads what follows the id and the parent: the length and the flags.
void ReadHeading(const ScriptLine& definition, AnimationClip& clip) {
    if (!definition.options.empty()) definition.Fail(definition.options[0].key, "is not an option");
    // With a parent the words begin with the id, ":" and the parent's id, so the rest starts at 3.
    for (std::size_t i = definition.HasWord(":") ? 3 : 1; i < definition.words.size(); ++i) {
        const std::string_view word = definition.words[i];
        if (word == "loop") {
            clip.ending = AnimationClip::Ending::Loop;
        } else if (word == "hold") {
            clip.ending = AnimationClip::Ending::Hold;
        } else if (word == "linear") {
            clip.linear = true;
        } else {
            clip.seconds = definition.Number("length", word);
            // The animator divides by this length.
            if (clip.seconds < 0.01f) definition.Fail("length", "is too short");
        }
    }
}

AnimationChannel MakeChannel(const std::string& name, Keys keys, AnimationClip::Ending ending) {
    AnimationChannel channel{name.substr(0, name.find('.'))};
    if (name.ends_with(".at")) channel.property = &BonePose::offset;
    if (name.ends_with(".scale")) channel.property = &BonePose::scale;
    // `emplace` leaves an existing key alone, so only missing ends are filled. Phase 0 has to come
    // first, because the next line may copy it.
    keys.emplace(0.0f, BonePose{}.*channel.property);
    // With a single key at 0.5, a held clip repeats that value at 1, while others return to the
    // value at 0.
    keys.emplace(1.0f, ending == AnimationClip::Ending::Hold ? keys.rbegin()->second : keys.begin()->second);
    for (const auto& [phase, value] : keys) channel.keys.push_back({phase, value});
    channel.Smooth(ending == AnimationClip::Ending::Loop);
    return channel;
}

}  // namespace

AnimationClip ReadClip(const ScriptLine& definition, const ScriptIndex& clips, const ScriptIndex& poses) {
    AnimationClip clip{std::string(definition.words[0])};
    Channels channels;
    for (const ScriptLine* ancestor : clips.Lineage(clip.id, definition)) {
        ReadHeading(*ancestor, clip);
        ReadKeys(*ancestor, poses, channels, clip);
    }
    for (auto& [name, keys] : channels) clip.channels.push_back(MakeChannel(name, std::move(keys), clip.ending));
    // The animator steps through events by index and needs them in order; a stable sort keeps
    // events of equal phase as they were written.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::phase);
    return clip;
}

}  // namespace hm
