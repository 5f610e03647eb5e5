/*
 * Turns command-line patterns into a PNG of labelled model pictures. Each pattern becomes a list
 * of model ids, the ids become planned shots, and a Studio photographs each shot for the
 * ContactSheet to place; the field view skips the planning and takes a single picture. Errors
 * logged on the way do not stop the drawing, but they do make the exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_library.h"
#include "platform/content/asset_files.h"
#include "platform/core/log.h"
#include "platform/model/model_library.h"
#include "sheets/contact_sheet.h"
#include "sheets/studio.h"

namespace hm {
namespace {

constexpr int kPosesPerClip = 8;
constexpr int kTurns = 4;
constexpr glm::ivec2 kFieldSize{1280, 720};

struct Options {
    std::vector<std::string> patterns;
    std::string output = "sheet.png";
    std::string assets = "assets";
    std::vector<std::string> clips;
    bool turn = false;
    bool poses = false;
    bool field = false;
    int cell = 240;
    int columns = 8;
    float yaw = 30;
    float pitch = 18;
};

/// The models that a pattern stands for: a file's, the one of that id, or those whose id begins with it.
std::vector<std::string> Select(ModelLibrary& models, const std::string& pattern) {
    std::vector<std::string> ids = models.Ids();
    std::erase_if(ids, [&](const std::string& id) {
        if (pattern.ends_with(".model")) return !models.FileOf(id).ends_with(pattern);
        // An exact id wins over its role as a beginning: "tower_1" does not bring in "tower_10" if
        // a model "tower_1" exists.
        return models.Has(pattern) ? id != pattern : !id.starts_with(pattern);
    });
    if (ids.empty()) Log::Error("No model matches \"{}\"", pattern);
    // Keeps "tower_2" before "tower_10".
    const auto order = [](const std::string& id) {
        // Sorts by the id without its trailing digits, then by length: "tower_2" gives ("tower_",
        // 7) and "tower_10" gives ("tower_", 8). An id made only of digits gets an empty stem, as
        // npos + 1 wraps to 0.
        return std::pair(id.substr(0, id.find_last_not_of("0123456789") + 1), id.size());
    };
    std::ranges::stable_sort(ids, {}, order);
    // PlanShots dereferences what Find returns, so ids without a model must be dropped here.
    std::erase_if(ids, [&](const std::string& id) { return !models.Find(id); });
    return ids;
}

// Clips named in the options replace those of the model's controllers, even when none of the names
// is found. Each clip is listed once, at its first appearance, however many states share it.
std::vector<const AnimationClip*> ClipsOf(const Model& model, AnimationLibrary& animations, const Options& options) {
    std::vector<const AnimationClip*> clips;
    const auto add = [&](const AnimationClip* clip) {
        if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(clip);
    };
    for (const std::string& id : options.clips) add(animations.FindClip(id));
    if (!options.clips.empty()) return clips;
    for (const std::string& id : model.controllers) {
        if (const AnimatorController* controller = animations.FindController(id)) {
            for (const auto& state : controller->states) add(state.clip);
        }
    }
    return clips;
}

/// Evenly spaced moments of the clip, with the nearest one moved onto each event.
void AddPoses(std::vector<Shot>& shots, Shot shot, const AnimationClip& clip) {
    shot.clips = {&clip};
    // A clip that holds its end is divided by 7, so the eighth pose falls on phase 1. Other clips
    // are divided by 8 and stop at 0.875, since in a loop phase 1 would only repeat phase 0.
    const float steps = clip.ending == AnimationClip::Ending::Hold ? kPosesPerClip - 1 : kPosesPerClip;
    for (int i = 0; i < kPosesPerClip; ++i) {
        shot.phase = static_cast<float>(i) / steps;
        shot.label = fmt::format("{} {:.2f}", clip.id, shot.phase);
        for (const AnimationClip::Event& event : clip.events) {
            // With 7 steps an event at 0.4 gives 2.8, which rounds to 3, so pose 3 moves from 0.43
            // to 0.4 and takes the event's name. If several events round to the same pose, the
            // last one in the list decides.
            if (std::lround(event.phase * steps) != i) continue;
            shot.phase = event.phase;
            shot.label = event.name;
        }
        shots.push_back(shot);
    }
}

std::vector<Shot> PlanShots(AssetFiles& assets, const std::vector<std::string>& ids, const Options& options) {
    std::vector<Shot> shots;
    for (const std::string& id : ids) {
        const Model& model = *assets.Get<ModelLibrary>().Find(id);
        Shot shot{id, fmt::format("{} ({})", id, model.mesh.triangleCount()), options.yaw, options.pitch};
        if (options.poses) {
            for (const auto* clip : ClipsOf(model, assets.Get<AnimationLibrary>(), options))
                AddPoses(shots, shot, *clip);
            // Poses take the place of the plain picture, so a model without clips adds no shots
            // and the turn option has no effect here.
            continue;
        }
        // From the default yaw of 30 the four turns are 30, 120, 210 and 300, all under the same
        // label.
        for (int i = 0; i < (options.turn ? kTurns : 1); ++i, shot.yaw += 360.0f / kTurns) shots.push_back(shot);
    }
    return shots;
}

bool Draw(const Options& options) {
    AssetFiles assets({options.assets});
    std::vector<std::string> ids;
    for (const std::string& pattern : options.patterns) {
        std::ranges::copy(Select(assets.Get<ModelLibrary>(), pattern), std::back_inserter(ids));
    }
    if (options.field) return SavePng(Studio(assets, kFieldSize).Field(ids), options.output);

    const std::vector<Shot> shots = PlanShots(assets, ids, options);
    // Also keeps a count of 0 from reaching ContactSheet, which divides by its column count.
    if (shots.empty()) throw std::runtime_error("There is nothing to draw");
    // The studio and the sheet must be given the same cell size, because Add reads each picture
    // with that size as its row length.
    Studio studio(assets, glm::ivec2(options.cell));
    ContactSheet sheet(options.cell, options.columns, static_cast<int>(shots.size()));
    for (const Shot& shot : shots) sheet.Add(studio.Portrait(shot), shot.label);
    return SavePng(sheet.bitmap(), options.output);
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    hm::Options options;
    CLI::App app("Draws labelled contact sheets of models and of their animations.");
    app.add_option("models", options.patterns, "Ids, beginnings of ids, or names of .model files")->required();
    app.add_option("-o,--output", options.output, "The PNG file to write");
    app.add_option("--assets", options.assets, "The assets folder")->check(CLI::ExistingDirectory);
    app.add_flag("--turn", options.turn, "Show each model from all sides");
    app.add_flag("--poses", options.poses, "Show the key poses of each model's animations");
    app.add_flag("--field", options.field, "Show the models together, as the battle camera sees them");
    // Takes one value per use, so that in "--clip walk tower" the word "tower" remains a model
    // pattern. The option can be repeated for more clips.
    app.add_option("--clip", options.clips, "With --poses: only this clip")->allow_extra_args(false);
    app.add_option("--cell", options.cell, "The width of a picture in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 64));
    app.add_option("--yaw", options.yaw, "Degrees by which the models are turned");
    app.add_option("--pitch", options.pitch, "Degrees from which they are looked down on");
    CLI11_PARSE(app, argc, argv);

    bool faulty = false;
    // Must be in place before Draw runs, as it is what notices errors that are logged rather than
    // thrown, such as a pattern without a match. Info messages are dropped and the rest go to
    // stderr.
    const hm::Log::Capture capture([&](hm::Log::Level level, std::string_view message) {
        faulty |= level == hm::Log::Level::Error;
        if (level != hm::Log::Level::Info) fmt::print(stderr, "{}\n", message);
    });
    try {
        // Draw has to be the left operand: faulty is set while it runs and means nothing before
        // that.
        return hm::Draw(options) && !faulty ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
