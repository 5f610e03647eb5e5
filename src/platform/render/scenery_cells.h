#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "platform/render/draw_item.h"
#include "platform/render/gpu_mesh.h"

namespace hm {

/// The static models, merged into one mesh for each square of the ground so that few draws and tests are needed.
class SceneryCells {
public:
    /// In the order of drawing.
    enum class Layer { Casters, OnGround, Ground };

    struct Cell {
        GpuMesh mesh;
        MeshBounds bounds;
        Layer layer;
        /// Tells whether the cell's items are still the same.
        std::uint64_t fingerprint;

        bool CastsShadow() const { return layer == Layer::Casters; }
    };

    /// Merges anew the cells whose items differ from the last call's. Returns the box around all that changed.
    std::optional<MeshBounds> Update(std::span<const DrawItem> items);

    /// The layer, the column and the row.
    using Key = std::tuple<Layer, int, int>;
    const std::map<Key, Cell>& cells() const { return cells_; }

private:
    std::map<Key, Cell> cells_;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace hm
