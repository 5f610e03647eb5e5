/*
 * Sorts the lines of the .anim files into poses, clips and controllers when constructed, and
 * builds a clip or controller the first time it is looked up. Building a controller looks up its
 * clips in the same library, so it can cause them to be built too. What was built is kept in maps,
 * whose entries do not move, so the pointers handed out last as long as the library.
 */
#include "platform/animation/animation_library.h"

#include <algorithm>
#include <optional>

#include "platform/animation/clip_reader.h"
#include "platform/core/log.h"

namespace hm {
namespace {

using State = AnimatorController::State;

/// The definitions of one kind and what has been built from them.
template <class T>
struct Shelf {
    ScriptIndex definitions;
    std::map<std::string, std::optional<T>, std::less<>> built;

    template <class Build>
    const T* Find(std::string_view kind, std::string_view id, Build build) {
        auto known = built.find(id);
        if (known == built.end()) {
            // The empty entry goes in before the build. A faulty or unknown id therefore leaves it
            // empty, and later lookups return null without trying or logging again.
            known = built.emplace(id, std::nullopt).first;
            if (const ScriptLine* definition = definitions.Find(id)) {
                LogContentError([&] { known->second = build(*definition); });
            } else {
                Log::Error("There is no {} \"{}\"", kind, id);
            }
        }
        return known->second ? &*known->second : nullptr;
    }
};

std::vector<std::string> Names(std::string_view list) {
    const std::vector<std::string_view> names = SplitList(list);
    return {names.begin(), names.end()};
}

/// Changes only the fields that the line gives, so that a derived controller can swap just a clip.
void ReadState(const ScriptLine& line, AnimationLibrary& library, State& state) {
    for (const std::string_view word : line.words) {
        if (word == "final") {
            state.isFinal = true;
        } else if (!(state.clip = library.FindClip(word))) {
            line.Fail(word, "is not a usable clip");
        }
    }
    // A derived state that names no clip keeps the inherited one, so this concerns a state that
    // never had any. The animator uses a state's clip without checking it for null.
    if (!state.clip) line.Fail("clip", "is missing");
    for (const auto [key, value] : line.options) {
        if (key == "on") {
            state.triggers = Names(value);
        } else if (key == "when") {
            // A value of "!moving" gives the condition "moving" with a wanted value of false;
            // plain "moving" wants true.
            state.conditionValue = !value.starts_with('!');
            state.condition = value.substr(state.conditionValue ? 0 : 1);
        } else if (key == "speed") {
            state.speedFloats = Names(value);
        } else if (key == "rate") {
            state.rate = line.Number(key, value);
        } else if (key == "blend") {
            state.blendSeconds = line.Number(key, value);
        } else {
            line.Fail(key, "is not an option");
        }
    }
}

AnimatorController ReadController(const ScriptLine& definition, const ScriptIndex& controllers,
                                  AnimationLibrary& library) {
    AnimatorController controller{std::string(definition.words[0])};
    for (const ScriptLine* ancestor : controllers.Lineage(controller.id, definition)) {
        for (const ScriptLine& line : ancestor->children) {
            auto state = std::ranges::find(controller.states, line.keyword, &State::name);
            // A state met again is edited in place and a new one goes to the end, so states keep
            // the order of their first mention. That order matters: the animator starts in the
            // first state, falls back to it, and prefers earlier states when several conditions
            // hold.
            if (state == controller.states.end()) state = controller.states.insert(state, {std::string(line.keyword)});
            ReadState(line, library, *state);
        }
    }
    // The animator takes the front state without checking for an empty list.
    if (controller.states.empty()) definition.Fail(controller.id, "has no states");
    return controller;
}

}  // namespace

struct AnimationLibrary::Contents {
    ScriptFiles files;
    ScriptIndex poses;
    Shelf<AnimationClip> clips;
    Shelf<AnimatorController> controllers;

    void Define(const ScriptLine& line) {
        if (line.keyword == "pose") return poses.Add(line);
        if (line.keyword == "clip") return clips.definitions.Add(line);
        if (line.keyword == "controller") return controllers.definitions.Add(line);
        line.Fail(line.keyword, "expected \"pose\", \"clip\" or \"controller\"");
    }
};

AnimationLibrary::AnimationLibrary(AssetFiles& assets) : contents_(std::make_unique<Contents>()) {
    contents_->files.Load(assets, "animations", ".anim", [this](const ScriptLine& line) { contents_->Define(line); });
}

// Defined here, where `Contents` is complete, because the `unique_ptr` has to delete it.
AnimationLibrary::~AnimationLibrary() = default;

const AnimationClip* AnimationLibrary::FindClip(std::string_view id) {
    return contents_->clips.Find("clip", id, [this](const ScriptLine& definition) {
        return ReadClip(definition, contents_->clips.definitions, contents_->poses);
    });
}

const AnimatorController* AnimationLibrary::FindController(std::string_view id) {
    return contents_->controllers.Find("controller", id, [this](const ScriptLine& definition) {
        // `ReadController` calls back into `FindClip`, which touches only the clip shelf and not
        // the one being filled here.
        return ReadController(definition, contents_->controllers.definitions, *this);
    });
}

std::vector<std::string> AnimationLibrary::ClipIds() const {
    return contents_->clips.definitions.Ids();
}

std::vector<std::string> AnimationLibrary::ControllerIds() const {
    return contents_->controllers.definitions.Ids();
}

}  // namespace hm
