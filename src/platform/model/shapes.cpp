/*
 * Builds solids and flat plates as lists of polygon faces. The corners of a face run anticlockwise
 * as seen from outside, and AreaNormal relies on that order for the direction. Boxes, extrusions
 * and tubes are stacks of rings joined by Loft, while a lathe turns a profile about the y axis.
 * Outlines that may be concave are cut into triangles, for plates, the ends of extrusions and the
 * cut sides of a partly turned lathe. Some faces may come out with no area, and whoever uses the
 * shape has to drop them.
 */
#include "platform/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace hm::modelling {
namespace {

using Outline = std::vector<glm::vec2>;
using Ring = std::vector<glm::vec3>;

// Positive when `b` points anticlockwise of `a`: (1,0) and (0,1) give 1.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// Joins each ring to the next. A ring, taken as a face, must look towards the rings that follow it.
Shape Loft(const std::vector<Ring>& rings, bool capped) {
    Shape shape;
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring& low = rings[r];
        const Ring& high = rings[r + 1];
        for (std::size_t i = 0; i < low.size(); ++i) {
            // The last corner joins up with the first. Corners are paired by index, so all rings
            // need the same number of them.
            const std::size_t next = (i + 1) % low.size();
            shape.push_back({low[i], low[next], high[next], high[i]});
        }
    }
    if (capped) {
        // The first ring looks into the solid and has to be turned over to close it; the last one
        // already looks out.
        shape.push_back(Reversed(rings.front()));
        shape.push_back(rings.back());
    }
    return shape;
}

/// A level rectangle of half size `half` with its corners cut off by `cut`.
Ring CutRectangle(glm::vec2 half, float cut, float y) {
    // A cut of 0 still gives eight corners, in coinciding pairs, so that the ring can be joined to
    // one that is cut.
    const glm::vec2 in = half - cut;
    return {{in.x, y, half.y},   {half.x, y, in.y},   {half.x, y, -in.y}, {in.x, y, -half.y},
            {-in.x, y, -half.y}, {-half.x, y, -in.y}, {-half.x, y, in.y}, {-in.x, y, half.y}};
}

void MakeAnticlockwise(Outline& outline) {
    float area = 0.0f;
    // The sum is twice the signed area: the unit square gives 2 anticlockwise and -2 clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0.0f) std::ranges::reverse(outline);
}

/// Moves every edge of an anticlockwise outline inwards.
Outline Inset(const Outline& outline, float distance) {
    // Limits how far the point of a very sharp corner moves, where the divisor below would
    // approach 0.
    constexpr float kSharpestCorner = 0.15f;
    Outline inset;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const glm::vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const glm::vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        const glm::vec2 inwards{-in.y - out.y, in.x + out.x};
        // The two edge normals, added and divided by 1 plus the cosine of the turn, land at
        // `distance` from both edges. At a right angle with edges (1,0) and (0,1) the corner moves
        // by (-distance, distance). On a straight run the sum is halved to a single normal.
        inset.push_back(outline[i] + inwards * distance / std::max(1.0f + glm::dot(in, out), kSharpestCorner));
    }
    return inset;
}

Ring AtDepth(const Outline& outline, float z) {
    Ring ring;
    for (const glm::vec2 point : outline) ring.emplace_back(point, z);
    return ring;
}

/// Whether the corner at `i` is convex and holds no other corner.
bool IsEar(const Outline& outline, std::size_t i) {
    const std::size_t count = outline.size();
    const glm::vec2 a = outline[(i + count - 1) % count];
    const glm::vec2 b = outline[i];
    const glm::vec2 c = outline[(i + 1) % count];
    // Corners are compared by position, so another one at the same place as a, b or c does not
    // block the ear. One that lies on the triangle's border does.
    return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(outline, [&](glm::vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
                      Cross(a - c, p - c) >= 0.0f;
           });
}

/// Cuts an anticlockwise outline, which may be concave, into triangles that face +z.
Shape Triangulate(Outline outline, float z) {
    Shape triangles;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        // If no corner is an ear, the search stops at the last one and cuts it anyway. Each pass
        // thus removes a corner, the loop ends, and n corners give n - 2 triangles.
        std::size_t ear = 0;
        while (ear + 1 < count && !IsEar(outline, ear)) ++ear;
        triangles.push_back(AtDepth({outline[(ear + count - 1) % count], outline[ear], outline[(ear + 1) % count]}, z));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace

Shape MakeBox(glm::vec3 size, float bevel) {
    const glm::vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    // A larger bevel would turn the rings inside out: for a size of 2,1,2 it stops at 0.5, half
    // the height.
    bevel = std::min({bevel, half.x, half.y, top});
    // From the bottom up: the small base, two full rings with cut corners, and the small top.
    // Without a bevel, the rings coincide in pairs.
    return Loft({CutRectangle(half - bevel, 0.0f, -top), CutRectangle(half, bevel, bevel - top),
                 CutRectangle(half, bevel, top - bevel), CutRectangle(half - bevel, 0.0f, top)},
                true);
}

// The profile holds radius and height. It must run upwards, or anticlockwise if it is a loop, for
// the faces to look outwards.
Shape MakeLathe(const std::vector<glm::vec2>& profile, int sides, float degrees, bool open) {
    const bool sector = degrees < 360.0f;
    const float step = glm::radians(degrees) / static_cast<float>(sides);
    // A full turn has a flat side towards +z.
    const float start = sector ? -glm::radians(degrees) / 2 : step / 2;
    const auto point = [&](glm::vec2 at, int side) {
        // In a full turn the last side wraps to exactly the angle of the first, leaving no seam. A
        // sector is centred on +z and has one more edge than sides: 90 degrees in 3 sides gives
        // -45, -15, 15 and 45.
        const float angle = start + step * static_cast<float>(sector ? side : side % sides);
        return glm::vec3(at.x * std::sin(angle), at.y, at.x * std::cos(angle));
    };
    const bool loop = profile.front() == profile.back();
    Shape shape;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            shape.push_back({point(profile[i], side), point(profile[i], side + 1), point(profile[i + 1], side + 1),
                             point(profile[i + 1], side)});
        }
    }
    if (open) return shape;

    Outline section = profile;
    if (loop) {
        // The repeated point would be an edge of no length in the section.
        section.pop_back();
    } else {
        Face bottom, top;
        // The caps of a sector start at the axis, like slices of a pie.
        if (sector) {
            bottom.emplace_back(0.0f, profile.front().y, 0.0f);
            top.emplace_back(0.0f, profile.back().y, 0.0f);
        }
        for (int side = 0; side < sides + (sector ? 1 : 0); ++side) {
            bottom.push_back(point(profile.front(), side));
            top.push_back(point(profile.back(), side));
        }
        // Turns the bottom to look down. The first corner stays in place because fans are drawn
        // from it, and from the axis they also cover a sector of more than half a turn.
        std::reverse(bottom.begin() + 1, bottom.end());
        shape.insert(shape.end(), {bottom, top});
        // Closes the section along the axis, unless the profile already ends there.
        if (profile.back().x > 0.0f) section.emplace_back(0.0f, profile.back().y);
        if (profile.front().x > 0.0f) section.emplace_back(0.0f, profile.front().y);
    }
    if (!sector) return shape;
    for (const Face& cut : MakePlate(section)) {
        // The triangles of the section close the sector at its first angle, and in reverse order
        // at its last, so that both look away from the solid.
        shape.push_back({point(cut[0], 0), point(cut[1], 0), point(cut[2], 0)});
        shape.push_back({point(cut[2], sides), point(cut[1], sides), point(cut[0], sides)});
    }
    return shape;
}

std::vector<glm::vec2> SphereProfile(float fromDegrees, int rings) {
    std::vector<glm::vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude =
            fromDegrees + (90.0f - fromDegrees) * static_cast<float>(ring) / static_cast<float>(rings);
        // In floats the cosine of 90 degrees is not quite 0, and the pole has to lie exactly on
        // the axis for its corners to meet.
        const float radius = std::abs(latitude) == 90.0f ? 0.0f : std::cos(glm::radians(latitude));
        profile.emplace_back(radius, std::sin(glm::radians(latitude)));
    }
    return profile;
}

Shape MakeExtrusion(std::vector<glm::vec2> outline, float depth, float bevel) {
    MakeAnticlockwise(outline);
    // With a bevel the front and back shrink while the full outline stays at z = 0, so the rim
    // comes to an edge halfway through the depth.
    const Outline face = bevel > 0.0f ? Inset(outline, bevel) : outline;
    std::vector<Ring> rings{AtDepth(face, -depth / 2), AtDepth(face, depth / 2)};
    if (bevel > 0.0f) rings.insert(rings.begin() + 1, AtDepth(outline, 0.0f));
    // Loft's own caps would be single faces, which do not suit a concave outline, so the ends are
    // made of triangles below.
    Shape shape = Loft(rings, false);
    for (Face& triangle : Triangulate(face, depth / 2)) {
        shape.push_back(triangle);
        // The same triangle serves the back: it is moved to the other depth and turned over.
        for (glm::vec3& corner : triangle) corner.z = -corner.z;
        shape.push_back(Reversed(triangle));
    }
    return shape;
}

Shape MakePlate(std::vector<glm::vec2> outline) {
    MakeAnticlockwise(outline);
    return Triangulate(std::move(outline), 0.0f);
}

Shape MakeTube(const std::vector<glm::vec4>& path, int sides) {
    std::vector<Ring> rings;
    glm::vec3 across{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inside the path the direction runs from the point before to the point after, which tilts
        // the ring halfway through a bend. At the ends the point itself stands in for the missing
        // neighbour.
        const glm::vec3 before = path[i == 0 ? 0 : i - 1];
        const glm::vec3 after = path[std::min(i + 1, path.size() - 1)];
        const glm::vec3 along = glm::normalize(after - before);
        // Each ring takes its turn from the one before, so that the tube does not twist.
        if (i == 0) across = std::abs(along.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        // Takes out the part that lies along the path, so that `across` is at right angles to it
        // again.
        across = glm::normalize(across - along * glm::dot(across, along));
        const glm::vec3 other = glm::cross(along, across);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::radians(360.0f) * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            // The fourth component of a path point is the radius there.
            ring.push_back(glm::vec3(path[i]) + (across * std::cos(angle) + other * std::sin(angle)) * path[i].w);
        }
    }
    return Loft(rings, true);
}

glm::vec3 AreaNormal(const Face& face) {
    glm::vec3 normal{0.0f};
    // The length is twice the area of a flat face: a unit square gives 2. Parts of a concave face
    // that count too much are taken off again by those with the opposite sign. Fewer than three
    // corners give zero.
    for (std::size_t i = 1; i + 1 < face.size(); ++i) normal += glm::cross(face[i] - face[0], face[i + 1] - face[0]);
    return normal;
}

}  // namespace hm::modelling
