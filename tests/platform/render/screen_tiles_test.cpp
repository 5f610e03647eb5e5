#include "platform/render/screen_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hm {
namespace {

/// How many times each pixel of a picture is covered by the rectangles that the tiles give.
std::vector<int> Coverage(const ScreenTiles& tiles, glm::ivec2 size) {
    std::vector<int> covered(static_cast<size_t>(size.x * size.y));
    tiles.ForEachRectangle(size, [&](glm::ivec2 origin, glm::ivec2 extent) {
        for (int y = origin.y; y < origin.y + extent.y; ++y) {
            for (int x = origin.x; x < origin.x + extent.x; ++x) ++covered[static_cast<size_t>(y * size.x + x)];
        }
    });
    return covered;
}

int CoverageAt(const std::vector<int>& covered, glm::ivec2 size, Vec2 place) {
    const glm::ivec2 pixel((place * 0.5f + 0.5f) * Vec2(size));
    return covered[static_cast<size_t>(pixel.y * size.x + pixel.x)];
}

TEST(ScreenTilesTest, RectanglesCoverWhatABoxMayCoverOnceAndLittleElse) {
    const glm::ivec2 size(1021, 577);  // Tile edges do not fall on whole pixels.
    const Mat4 flat(1);                // The picture's place is the world's x and y.
    ScreenTiles tiles;
    tiles.Mark(MeshBounds{{-0.5f, -0.2f, 0}, {0.1f, 0.3f, 0}}, flat);
    tiles.Mark(MeshBounds{{0.6f, 0.6f, 0}, {0.7f, 0.9f, 0}}, flat);
    const std::vector<int> covered = Coverage(tiles, size);
    EXPECT_LE(std::ranges::max(covered), 1);
    for (const Vec2 inside : {Vec2(-0.5f, -0.2f), Vec2(0.1f, 0.3f), Vec2(0, 0), Vec2(0.65f, 0.75f)}) {
        EXPECT_EQ(CoverageAt(covered, size, inside), 1) << inside.x << ", " << inside.y;
    }
    for (const Vec2 outside : {Vec2(-0.9f, 0), Vec2(0.5f, -0.5f), Vec2(0.65f, 0.2f), Vec2(-0.9f, 0.9f)}) {
        EXPECT_EQ(CoverageAt(covered, size, outside), 0) << outside.x << ", " << outside.y;
    }
}

TEST(ScreenTilesTest, WhatReachesBehindTheEyeCoversEverythingAndWhatLiesWhollyBehindNothing) {
    // Looking along z: the eye's plane is z = 0.
    Mat4 looking(1);
    looking[2][3] = 1;
    looking[3][3] = 0;
    ScreenTiles behind;
    behind.Mark(MeshBounds{{-1, -1, -5}, {1, 1, -1}}, looking);
    EXPECT_TRUE(behind.none());

    ScreenTiles across;
    across.Mark(MeshBounds{{0.1f, 0.1f, -1}, {0.2f, 0.2f, 1}}, looking);
    const glm::ivec2 size(64, 64);
    EXPECT_EQ(std::ranges::min(Coverage(across, size)), 1);
}

}  // namespace
}  // namespace hm
