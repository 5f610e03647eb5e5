#include "platform/render/screen_tiles.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hm {
namespace {

/// A point this near the eye's plane lies behind it for this purpose.
constexpr float kNearestDepth = 1e-3f;
/// Anti-aliasing and rounding reach a little past the edge of a shape, here in the picture's width of 2.
constexpr float kMargin = 0.01f;

int TileOf(float place, int count) {
    return std::clamp(static_cast<int>(std::floor((place * 0.5f + 0.5f) * static_cast<float>(count))), 0, count - 1);
}

}  // namespace

ScreenTiles ScreenTiles::Everywhere() {
    ScreenTiles tiles;
    tiles.tiles_.set();
    return tiles;
}

ScreenTiles ScreenTiles::Rows(int first, int count) {
    ScreenTiles tiles;
    for (int row = std::max(first, 0); row < std::min(first + count, kRows); ++row) {
        for (int column = 0; column < kColumns; ++column)
            tiles.tiles_.set(static_cast<size_t>(row * kColumns + column));
    }
    return tiles;
}

void ScreenTiles::Mark(const MeshBounds& box, const Mat4& viewProjection) {
    std::array<Vec3, 8> corners;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                               corner & 4 ? box.max.z : box.min.z);
    }
    Mark(corners, viewProjection);
}

void ScreenTiles::Mark(std::span<const Vec3> corners, const Mat4& viewProjection) {
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    size_t behind = 0;
    for (const Vec3 corner : corners) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        if (clip.w < kNearestDepth) {
            ++behind;
            continue;
        }
        const Vec2 place = Vec2(clip) / clip.w;
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    // Wholly behind the eye, a shape is cut away; partly, it may reach anywhere.
    if (behind == corners.size()) return;
    if (behind > 0) {
        tiles_.set();
        return;
    }
    low -= kMargin;
    high += kMargin;
    if (high.x < -1 || high.y < -1 || low.x > 1 || low.y > 1) return;
    const int lastColumn = TileOf(high.x, kColumns);
    const int lastRow = TileOf(high.y, kRows);
    for (int row = TileOf(low.y, kRows); row <= lastRow; ++row) {
        for (int column = TileOf(low.x, kColumns); column <= lastColumn; ++column) {
            tiles_.set(static_cast<size_t>(row * kColumns + column));
        }
    }
}

ScreenTiles& ScreenTiles::operator|=(const ScreenTiles& other) {
    tiles_ |= other.tiles_;
    return *this;
}

void ScreenTiles::ForEachRectangle(glm::ivec2 pictureSize,
                                   const std::function<void(glm::ivec2 origin, glm::ivec2 size)>& rectangle) const {
    // Runs of marked tiles along each row, joined with the same run in the rows above.
    struct Run {
        int first, last, bottom, top;
    };
    std::vector<Run> open;
    std::vector<Run> closed;
    for (int row = 0; row < kRows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; column < kColumns; ++column) {
            if (!At(column, row)) continue;
            if (!runs.empty() && runs.back().last == column - 1) {
                runs.back().last = column;
            } else {
                runs.push_back({column, column, row, row});
            }
        }
        for (const Run& run : open) {
            const auto same = std::ranges::find_if(
                runs, [&](const Run& next) { return next.first == run.first && next.last == run.last; });
            if (same != runs.end()) {
                same->bottom = run.bottom;
            } else {
                closed.push_back(run);
            }
        }
        open = std::move(runs);
    }
    closed.insert(closed.end(), open.begin(), open.end());
    // Tile edges fall on whole pixels, so that neighbouring rectangles neither overlap nor leave a gap.
    const auto edge = [](int tile, int count, int pixels) { return tile * pixels / count; };
    for (const Run& run : closed) {
        const glm::ivec2 origin(edge(run.first, kColumns, pictureSize.x), edge(run.bottom, kRows, pictureSize.y));
        const glm::ivec2 end(edge(run.last + 1, kColumns, pictureSize.x), edge(run.top + 1, kRows, pictureSize.y));
        rectangle(origin, end - origin);
    }
}

}  // namespace hm
