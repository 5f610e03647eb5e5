/*
 * Turns one line of a model file into the faces of a solid. ReadShape finds the keyword in a
 * table, and the function there reads the line's measures and options through Fields and hands
 * them to the builders of the shapes header. The result is then tapered, skewed and lifted as a
 * whole, so these options work alike for every kind. Last, the faces are doubled if both sides are
 * to be seen.
 */
#include "platform/model/shape_reader.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace hm::modelling {
namespace {

// A flag has to be listed here, or Measures takes it for a size or a point.
constexpr std::string_view kFlags[] = {"base", "smooth", "open", "both", "mirror"};

/// The words after the colour that are not flags: at least `least` of them, and no more unless it is a `list`.
std::vector<std::string_view> Measures(const Fields& fields, std::size_t least, bool list) {
    std::vector<std::string_view> measures;
    for (std::size_t i = 1; i < fields.line.words.size(); ++i) {
        if (!IsShapeFlag(fields.line.words[i])) measures.push_back(fields.line.words[i]);
    }
    // After this check callers may use the first `least` entries without looking.
    if (measures.size() < least) fields.line.Fail(list ? "points" : "size", list ? "there are too few" : "is missing");
    if (measures.size() > least && !list) fields.line.Fail(measures[least], "is not a flag");
    return measures;
}

template <int N>
glm::vec<N, float> Size(const Fields& fields) {
    return fields.Read<N>("size", Measures(fields, 1, false)[0]);
}

template <int N>
std::vector<glm::vec<N, float>> Points(const Fields& fields, std::size_t least) {
    std::vector<glm::vec<N, float>> points;
    for (const std::string_view word : Measures(fields, least, true)) {
        points.push_back(fields.Read<N>("points", word));
        // Directions between neighbours are normalized later, and a repeated point would have
        // none. Only neighbours are compared, so a lathe profile may still end on its first point
        // to close a loop.
        if (points.size() > 1 && points.back() == points.end()[-2])
            fields.line.Fail(word, "repeats the point before it");
    }
    return points;
}

/// The points of an outline; `sym=1` completes it with its mirror image across x = 0.
std::vector<glm::vec2> Outline(const Fields& fields) {
    const bool symmetric = fields.Number("sym", 0.0f) != 0.0f;
    // Two points are enough with `sym`, since their images complete the outline.
    std::vector<glm::vec2> points = Points<2>(fields, symmetric ? 2 : 3);
    // Running backwards carries the outline on round the far side: (1,0), (1,1) is followed by
    // (-1,1), (-1,0). Points on the axis are their own image and are skipped.
    for (std::size_t i = symmetric ? points.size() : 0; i-- > 0;) {
        if (const glm::vec2 point = points[i]; point.x != 0.0f) points.emplace_back(-point.x, point.y);
    }
    return points;
}

// Moves each corner by its position alone, so corners that coincide stay together. The winding is
// kept, so a move that mirrors the shape would turn it inside out.
template <typename Move>
Shape Moved(Shape shape, Move move) {
    for (Face& face : shape) std::ranges::transform(face, face.begin(), move);
    return shape;
}

Shape Turned(const Fields& fields, const std::vector<glm::vec2>& profile) {
    return MakeLathe(profile, fields.Count("sides", 8, 2), fields.Number("sweep", 360.0f), fields.line.HasWord("open"));
}

Shape Box(const Fields& fields) {
    return MakeBox(Size<3>(fields), fields.Number("bevel", 0.0f));
}

/// A box whose top has shrunk to a line along x, at `ridge` times its depth.
Shape Ridged(const Fields& fields, float ridge) {
    const glm::vec3 size = Size<3>(fields);
    // The box reaches half its depth to either side, so a ridge of -0.5 puts the top line above
    // the back edge and 0 puts it over the middle. With a depth of 4 that is z = -2 and z = 0. The
    // top face is left without area.
    return Moved(MakeBox(size, 0.0f),
                 [&](glm::vec3 p) { return p.y > 0.0f ? glm::vec3(p.x, p.y, ridge * size.z) : p; });
}

Shape Cylinder(const Fields& fields) {
    const glm::vec2 size = Size<2>(fields);
    const float r = size.x, top = size.y / 2, bevel = fields.Number("bevel", 0.0f);
    if (bevel <= 0.0f) return Turned(fields, {{r, -top}, {r, top}});
    // Runs from the bottom up, as MakeLathe needs for faces that look outwards. Radius 1, height 2
    // and bevel 0.1 give (0.9,-1), (1,-0.9), (1,0.9), (0.9,1).
    return Turned(fields, {{r - bevel, -top}, {r, bevel - top}, {r, top - bevel}, {r - bevel, top}});
}

Shape Cone(const Fields& fields) {
    const glm::vec2 size = Size<2>(fields);
    // The radius of 0 at the top draws the upper corners of each side together into the tip.
    return Turned(fields, {{size.x, -size.y / 2}, {0.0f, size.y / 2}});
}

Shape Round(const Fields& fields, float fromLatitude, int rings) {
    const glm::vec3 radii = Size<3>(fields);
    // A ball of radius 1 is stretched by the three radii, so the size is measured from the centre,
    // not across as for a box. Starting at latitude 0 instead of -90 leaves the upper half,
    // standing on y = 0.
    return Moved(Turned(fields, SphereProfile(fromLatitude, fields.Count("rings", rings, 1))),
                 [&](glm::vec3 p) { return p * radii; });
}

/// The corners of a regular polygon of radius 1.
std::vector<glm::vec2> Circle(int corners) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        // Starts at (1, 0) and runs anticlockwise: four corners give (1,0), (0,1), (-1,0), (0,-1).
        const float angle = glm::radians(360.0f) * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(std::cos(angle), std::sin(angle));
    }
    return points;
}

Shape Torus(const Fields& fields) {
    const glm::vec2 size = Size<2>(fields);
    std::vector<glm::vec2> profile = Circle(fields.Count("rings", 4, 3));
    // The first measure is the radius of the ring and the second that of its tube: 1,0.25 spans
    // radii from 0.75 to 1.25.
    for (glm::vec2& point : profile) point = point * size.y + glm::vec2(size.x, 0.0f);
    // Ending on exactly the first point tells MakeLathe that the profile is a loop and needs no
    // top or bottom.
    profile.push_back(profile.front());
    return Turned(fields, profile);
}

Shape Disc(const Fields& fields) {
    // These are radii, whereas Rectangle takes its full width and height.
    const glm::vec3 radii(Size<2>(fields), 0.0f);
    return Moved(MakePlate(Circle(fields.Count("sides", 8, 3))), [&](glm::vec3 p) { return p * radii; });
}

Shape Rectangle(const Fields& fields) {
    const glm::vec2 half = Size<2>(fields) * 0.5f;
    // Anticlockwise as seen from +z, so it faces the same way as a plate.
    return {{{-half.x, -half.y, 0.0f}, {half.x, -half.y, 0.0f}, {half.x, half.y, 0.0f}, {-half.x, half.y, 0.0f}}};
}

struct ShapeKind {
    std::string_view keyword;
    Shape (*make)(const Fields&);
};

// The keywords that ReadShape knows; a new kind needs only an entry here.
constexpr ShapeKind kKinds[] = {
    {"box", Box},
    {"wedge", [](const Fields& f) { return Ridged(f, -0.5f); }},
    {"prism", [](const Fields& f) { return Ridged(f, 0.0f); }},
    {"cyl", Cylinder},
    {"cone", Cone},
    {"sphere", [](const Fields& f) { return Round(f, -90.0f, 4); }},
    {"dome", [](const Fields& f) { return Round(f, 0.0f, 3); }},
    {"torus", Torus},
    {"lathe", [](const Fields& f) { return Turned(f, Points<2>(f, 2)); }},
    {"extrude",
     [](const Fields& f) { return MakeExtrusion(Outline(f), f.Number("depth", 0.1f), f.Number("bevel", 0)); }},
    {"tube", [](const Fields& f) { return MakeTube(Points<4>(f, 2), f.Count("sides", 5, 3)); }},
    {"plate", [](const Fields& f) { return MakePlate(Outline(f)); }},
    {"disc", Disc},
    {"rect", Rectangle},
};

/// Applies `taper`, `skew` and `base`, which all go by the height within the shape.
Shape Deformed(Shape shape, const Fields& fields) {
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Face& face : shape) {
        for (const glm::vec3 corner : face) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    }
    const glm::vec2 taper = fields.Pair("taper", glm::vec2(1.0f));
    const glm::vec2 skew = fields.Pair("skew", glm::vec2(0.0f));
    // Brings the lowest point to y = 0.
    const float lift = fields.line.HasWord("base") ? -low : 0.0f;
    return Moved(std::move(shape), [&](glm::vec3 p) {
        // 0 at the bottom and 1 at the top; a level shape stays at 0, so taper and skew leave it
        // alone. With a taper of 0.5, a corner halfway up is scaled by 0.75, and the skew is added
        // after that.
        const float height = high > low ? (p.y - low) / (high - low) : 0.0f;
        const glm::vec2 level = glm::vec2(p.x, p.z) * glm::mix(glm::vec2(1.0f), taper, height) + skew * height;
        return glm::vec3(level.x, p.y + lift, level.y);
    });
}

}  // namespace

std::optional<Shape> ReadShape(const Fields& fields) {
    const auto* kind = std::ranges::find(kKinds, fields.line.keyword, &ShapeKind::keyword);
    if (kind == std::end(kKinds)) return std::nullopt;
    Shape shape = Deformed(kind->make(fields), fields);
    // The count is taken before anything is added, so only the original faces are copied. Each
    // copy has its corners in reverse and so looks the other way.
    for (std::size_t i = fields.line.HasWord("both") ? shape.size() : 0; i-- > 0;) {
        shape.push_back(Face(shape[i].rbegin(), shape[i].rend()));
    }
    return shape;
}

bool IsShapeFlag(std::string_view word) {
    return std::ranges::find(kFlags, word) != std::end(kFlags);
}

}  // namespace hm::modelling
