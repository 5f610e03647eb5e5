/*
 * Turns the placing options of a script line into a list of copies, each with a matrix, a mirrored
 * flag, a brightness and a seed. ReadCopies sets the poses of a row or a scatter into each turn of
 * the ring, varies them with noise, and lastly lets AddMirrors double the list. The noise is drawn
 * from seeds that the caller passes down, and no state is kept between calls.
 */
#include "platform/model/copies.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/model/model.h"
#include "platform/model/paint.h"

namespace hm::modelling {
namespace {

// The readers below use exactly these keys. A new one must be added here too, or the builder
// rejects it on a shape and takes it for a slot on a part.
constexpr std::string_view kOptions[] = {"at",     "rot",     "scale",  "repeat", "step", "turn",
                                         "grow",   "scatter", "area",   "ring",   "arc",  "axis",
                                         "mirror", "vary",    "wobble", "resize", "seed"};

/// Replaces each copy by `count` of them, which `change` tells apart.
template <typename Change>
void Multiply(std::vector<Copy>& copies, int count, Change change) {
    std::vector<Copy> multiplied;
    for (int i = 0; i < count; ++i) {
        for (Copy copy : copies) {
            change(copy, i);
            multiplied.push_back(copy);
        }
    }
    copies = std::move(multiplied);
}

glm::vec3 Noise3(std::uint32_t seed) {
    return {SeededNoise(seed, 0), SeededNoise(seed, 1), SeededNoise(seed, 2)};
}

/// Points that fill a circle of radius 1 evenly, like a sunflower's seeds, but not regularly.
glm::vec2 ScatterPoint(int index, int count, std::uint32_t seed) {
    constexpr float kGoldenAngle = 2.39996f;
    const glm::vec3 noise = Noise3(MixSeed(seed, index));
    const float angle = kGoldenAngle * static_cast<float>(index) + 3.0f * SeededNoise(seed, 0) + 0.5f * noise.x;
    // The square root gives each copy an equal share of the area: without noise, 4 copies lie at
    // radii 0.35, 0.61, 0.79 and 0.94.
    const float radius = std::sqrt((static_cast<float>(index) + 0.5f + 0.45f * noise.y) / static_cast<float>(count));
    return glm::vec2(std::sin(angle), std::cos(angle)) * radius;
}

/// The poses of the line's row of repeats, or of its scattered copies.
std::vector<BonePose> ReadPoses(const Fields& fields, std::uint32_t seed) {
    BonePose pose{fields.Vector("at", {}), fields.Vector("rot", {}), fields.Vector("scale", glm::vec3(1.0f))};
    // A bone's rest frame is built from this scale and has to be inverted, which a zero would
    // prevent.
    if (pose.scale.x * pose.scale.y * pose.scale.z == 0.0f) fields.line.Fail("scale", "must not be 0");
    const int scattered = fields.Count("scatter", 0, 0);
    std::vector<BonePose> poses;
    for (int i = 0; i < scattered; ++i) {
        const glm::vec2 point = ScatterPoint(i, scattered, seed) * fields.Pair("area", glm::vec2(1.0f));
        BonePose& copy = poses.emplace_back(pose);
        copy.offset += glm::vec3(point.x, 0.0f, point.y);
        copy.euler.y += 180.0f * SeededNoise(seed + 1, i);
    }
    // Scattered copies take the place of the row, so `repeat` counts only without them. Changes
    // add up along the row: 3 repeats with a `step` of 2 in x stand 0, 2 and 4 from `at`.
    for (int left = scattered > 0 ? 0 : fields.Count("repeat", 1, 0); left > 0; --left) {
        poses.push_back(pose);
        pose.offset += fields.Vector("step", {});
        pose.euler += fields.Vector("turn", {});
        pose.scale *= fields.Vector("grow", glm::vec3(1.0f));
    }
    return poses;
}

int ReadAxis(const Fields& fields, std::string_view key, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") fields.line.Fail(key, "must be x, y or z");
    return name[0] - 'x';
}

/// The turns of the line's ring: all the way round, or from end to end of an arc.
std::vector<glm::mat4> ReadRing(const Fields& fields) {
    const int count = fields.Count("ring", 1, 0);
    const float arc = fields.Number("arc", 360.0f);
    const std::string_view axisName = fields.line.Option("axis");
    const int axis = axisName.empty() ? 1 : ReadAxis(fields, "axis", axisName);
    std::vector<glm::mat4> turns;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i), steps = static_cast<float>(count);
        BonePose turn;
        // An open arc is centred on 0 and reaches both ends: 3 copies over 90 degrees stand at
        // -45, 0 and 45. A full ring stops one step short, since its end is its start: 4 copies
        // stand at 0, 90, 180 and 270.
        turn.euler[axis] = arc < 360.0f && count > 1 ? arc * (index / (steps - 1) - 0.5f) : arc * index / steps;
        turns.push_back(ToMatrix(turn));
    }
    return turns;
}

void AddMirrors(std::vector<Copy>& copies, const Fields& fields) {
    std::vector<std::string_view> axes = SplitList(fields.line.Option("mirror"));
    if (fields.line.HasWord("mirror")) axes.push_back("x");
    for (const std::string_view name : axes) {
        const int axis = ReadAxis(fields, "mirror", name);
        glm::mat4 flip(1.0f);
        flip[axis][axis] = -1.0f;
        Multiply(copies, 2, [&](Copy& copy, int twin) {
            if (twin == 0) return;
            // With the flip on the left, the mirror plane runs through the origin of the line's
            // frame, not through the copy. Each axis doubles the list, so x and z together make
            // four of one.
            copy.placement = flip * copy.placement;
            // Only a flip in x exchanges left and right, and with them the names of bones and
            // sockets.
            copy.mirrored ^= axis == 0;
        });
    }
}

}  // namespace

std::vector<Copy> ReadCopies(const Fields& fields, std::uint32_t seed) {
    seed = MixSeed(seed, fields.Count("seed", 0, 0));
    const std::vector<BonePose> poses = ReadPoses(fields, seed);
    const glm::vec3 wobble = fields.Vector("wobble", {});
    const float resize = fields.Number("resize", 0.0f), vary = fields.Number("vary", 0.0f);
    std::vector<Copy> copies;
    for (const glm::mat4& turn : ReadRing(fields)) {
        for (BonePose pose : poses) {
            // The position in the list sets each copy's noise apart. Mirroring comes later, so a
            // twin shares the seed, wobble, size and brightness of its original.
            const std::uint32_t own = MixSeed(seed, static_cast<std::uint32_t>(copies.size()));
            pose.euler += wobble * Noise3(own);
            pose.scale *= 1.0f + resize * SeededNoise(own, 3);
            copies.push_back({turn * ToMatrix(pose), false, 1.0f + vary * SeededNoise(own, 4), own});
        }
    }
    AddMirrors(copies, fields);
    return copies;
}

bool IsCopyOption(std::string_view key) {
    return std::ranges::find(kOptions, key) != std::end(kOptions);
}

glm::mat4 MirrorX() {
    return ToMatrix({.scale = {-1.0f, 1.0f, 1.0f}});
}

}  // namespace hm::modelling
