#pragma once

#include <bitset>
#include <functional>
#include <span>

#include "platform/core/math.h"
#include "platform/model/mesh.h"

namespace hm {

/// The parts of a picture that something is drawn on, in a coarse grid of tiles.
///
/// While the camera rests, only these parts of the kept scenery need to be laid again and made smooth.
class ScreenTiles {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    static ScreenTiles Everywhere();
    /// The whole width of the picture, `count` rows of tiles up from row `first`.
    static ScreenTiles Rows(int first, int count);

    /// Marks the tiles that the box in the world may cover in the picture that `viewProjection` makes.
    void Mark(const MeshBounds& box, const Mat4& viewProjection);
    /// Marks the tiles that the convex shape with these corners may cover.
    void Mark(std::span<const Vec3> corners, const Mat4& viewProjection);

    bool none() const { return tiles_.none(); }
    bool Meets(const ScreenTiles& other) const { return (tiles_ & other.tiles_).any(); }
    ScreenTiles& operator|=(const ScreenTiles& other);

    /// Calls `rectangle(origin, size)` with a few rectangles, in pixels of a picture of `pictureSize`, that together
    /// hold the marked tiles and nothing else.
    void ForEachRectangle(glm::ivec2 pictureSize,
                          const std::function<void(glm::ivec2 origin, glm::ivec2 size)>& rectangle) const;

private:
    bool At(int column, int row) const { return tiles_[static_cast<size_t>(row * kColumns + column)]; }

    std::bitset<kColumns * kRows> tiles_;
};

}  // namespace hm
