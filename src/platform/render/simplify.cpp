/*
 * Thins a mesh by pulling nearby vertices of one bone onto a shared position and dropping the
 * triangles that collapse. FindAnchors picks the positions in one sweep over sorted vertices, and
 * Simplified rebuilds the triangles from that table. Only positions merge, so each corner keeps
 * its other attributes.
 */
#include "platform/render/simplify.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>
#include <tuple>

namespace hm {
namespace {

using Index = std::uint32_t;

/// For each vertex, the one whose position it takes.
std::vector<Index> FindAnchors(const std::vector<Vertex>& vertices, float tolerance) {
    std::vector<Index> order(vertices.size());
    std::iota(order.begin(), order.end(), 0);
    // Anchors are made in this order too, so an anchor of an earlier bone, or one too far below,
    // stays out of reach for all later vertices and `lowest` never has to move back.
    std::ranges::sort(order, {}, [&](Index index) {
        const Vertex& vertex = vertices[index];
        return std::tuple(vertex.bone, vertex.position.y, vertex.position.x, vertex.position.z);
    });
    std::vector<Index> anchorOf(vertices.size());
    std::vector<Index> anchors;
    size_t lowest = 0;
    for (const Index index : order) {
        const Vertex& vertex = vertices[index];
        const auto outOfReach = [&](const Vertex& anchor) {
            return anchor.bone != vertex.bone || anchor.position.y < vertex.position.y - tolerance;
        };
        while (lowest < anchors.size() && outOfReach(vertices[anchors[lowest]])) ++lowest;
        // The first anchor in reach wins, not the nearest. Distance is measured to anchors alone,
        // so chains do not creep: at heights 0, 0.08 and 0.16 with a tolerance of 0.1, the second
        // joins the first and the third becomes an anchor.
        const auto near = std::find_if(
            anchors.begin() + static_cast<std::ptrdiff_t>(lowest), anchors.end(),
            [&](Index anchor) { return glm::distance(vertices[anchor].position, vertex.position) <= tolerance; });
        anchorOf[index] = near == anchors.end() ? anchors.emplace_back(index) : *near;
    }
    return anchorOf;
}

}  // namespace

Mesh Simplified(const Mesh& mesh, float tolerance) {
    constexpr Index kUnused = ~Index{0};
    const std::vector<Index> anchorOf = FindAnchors(mesh.vertices, tolerance);
    std::vector<Index> renumbered(mesh.vertices.size(), kUnused);
    Mesh result{.bounds = mesh.bounds};
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Index corners[] = {mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
        const Index a = anchorOf[corners[0]], b = anchorOf[corners[1]], c = anchorOf[corners[2]];
        if (a == b || b == c || c == a) continue;
        for (const Index corner : corners) {
            // Copied at first use, so vertices that only dropped triangles used are left out.
            if (renumbered[corner] == kUnused) {
                renumbered[corner] = static_cast<Index>(result.vertices.size());
                result.vertices.emplace_back(mesh.vertices[corner]).position = mesh.vertices[anchorOf[corner]].position;
            }
            result.indices.push_back(renumbered[corner]);
        }
    }
    return result;
}

}  // namespace hm
