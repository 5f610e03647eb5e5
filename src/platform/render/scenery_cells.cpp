/*
 * Bakes static draw items into one world-space mesh for each square of ground and layer, so that
 * drawing them needs no matrix per item. Update drives it all: it hashes the items, groups them by
 * key, drops the cells whose summed hash no longer fits, and has Append build the missing ones.
 * The fingerprints kept between calls let an unchanged scene cost no more than the hashing.
 */
#include "platform/render/scenery_cells.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <string_view>

#include "platform/render/viewpoint.h"

namespace hm {
namespace {

constexpr float kCellSize = 16;

template <class T>
std::uint64_t HashBytes(const T* first, size_t count = 1) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(first), count * sizeof(T)});
}

/// Summed over items, it does not depend on their order.
std::uint64_t FingerprintOf(const DrawItem& item) {
    // Tint and darkness enter as their product, the way Append uses them, so a change that leaves
    // the product alone rebuilds nothing. The model counts by its address, not its contents.
    struct {
        const Model* model;
        Mat4 world;
        Vec4 look;
        std::uint64_t pose;
    } const facts{item.model.get(), item.world, Vec4(item.tint * (1 - item.darkness), item.castsShadow),
                  HashBytes(item.bones.data(), item.bones.size())};
    return HashBytes(&facts);
}

MeshBounds BoundsOf(const DrawItem& item) {
    return Transformed(item.model->mesh.bounds, item.world);
}

SceneryCells::Key KeyOf(const DrawItem& item) {
    using enum SceneryCells::Layer;
    const MeshBounds box = BoundsOf(item);
    // Rounding down, not towards zero, keeps the squares on both sides of the origin apart: a
    // centre at x = 20 falls in column 1, one at x = -3 in column -1.
    const Vec3 cell = glm::floor(box.centre() / kCellSize);
    // Casting a shadow decides first. Of the rest, only what lies wholly above height 0 counts as
    // OnGround.
    return {item.castsShadow ? Casters
            : box.min.y > 0  ? OnGround
                             : Ground,
            static_cast<int>(cell.x), static_cast<int>(cell.z)};
}

void Append(const DrawItem& item, Mesh& merged) {
    const Mesh& mesh = item.model->mesh;
    // The indices of an item count from its own first vertex. After 100 merged vertices, its index
    // 5 must become 105.
    const auto base = static_cast<std::uint32_t>(merged.vertices.size());
    std::vector<std::pair<Mat4, glm::mat3>> transforms;
    for (size_t bone = 0; bone < item.model->bones.size(); ++bone) {
        const Mat4 matrix = item.BoneToWorld(bone);
        // The inverse transpose keeps normals upright on their faces when the matrix scales
        // unevenly.
        transforms.emplace_back(matrix, glm::transpose(glm::inverse(glm::mat3(matrix))));
    }
    const Vec3 tint = item.tint * (1 - item.darkness);
    for (Vertex vertex : mesh.vertices) {
        const auto& [matrix, normalMatrix] = transforms[vertex.bone];
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        // Only the first three channels are tinted; the fourth passes through. The clamp matters
        // for a tint above 1: 200 * 1.5 gives 300, which does not fit a byte and is stored as 255.
        for (int channel = 0; channel < 3; ++channel) {
            vertex.colour[channel] =
                static_cast<std::uint8_t>(glm::clamp(vertex.colour[channel] * tint[channel], 0.f, 255.f));
        }
        const MeshBounds point{vertex.position, vertex.position};
        // The first vertex starts the box, so that the default box of an empty mesh does not
        // stretch it.
        merged.bounds = merged.vertices.empty() ? point : Joined(merged.bounds, point);
        merged.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : mesh.indices) merged.indices.push_back(base + index);
}

}  // namespace

std::optional<MeshBounds> SceneryCells::Update(std::span<const DrawItem> items) {
    std::uint64_t fingerprint = 0;
    for (const DrawItem& item : items) fingerprint += FingerprintOf(item);
    if (fingerprint == fingerprint_) return std::nullopt;
    fingerprint_ = fingerprint;

    struct Group {
        std::vector<const DrawItem*> items;
        std::uint64_t fingerprint = 0;
    };
    std::map<Key, Group> groups;
    for (const DrawItem& item : items) {
        Group& group = groups[KeyOf(item)];
        group.items.push_back(&item);
        group.fingerprint += FingerprintOf(item);
    }

    std::optional<MeshBounds> changed;
    const auto note = [&](const MeshBounds& box) { changed = changed ? Joined(*changed, box) : box; };
    // The old box of a stale cell is noted as well as the new one below, so that the caller also
    // redraws the place an item has left.
    std::erase_if(cells_, [&](const auto& entry) {
        const auto group = groups.find(entry.first);
        const bool stale = group == groups.end() || group->second.fingerprint != entry.second.fingerprint;
        if (stale) note(entry.second.bounds);
        return stale;
    });
    for (auto& [key, group] : groups) {
        // What survived the erasing has the same fingerprint and keeps its mesh on the GPU.
        if (cells_.contains(key)) continue;
        // The highest first, so that what it covers is never painted.
        std::ranges::stable_sort(group.items, {}, [](const DrawItem* item) { return -BoundsOf(*item).max.y; });
        Mesh merged;
        for (const DrawItem* item : group.items) Append(*item, merged);
        cells_.emplace(key, Cell{GpuMesh(merged), merged.bounds, std::get<Layer>(key), group.fingerprint});
        note(merged.bounds);
    }
    return changed;
}

}  // namespace hm
