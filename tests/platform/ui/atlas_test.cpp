/*
 * Fills an atlas with 1000 pictures of random size, then checks how much of its memory they use
 * and that no two of them share texels. The window comes before the atlas so that it also outlives
 * it.
 */
#include "platform/ui/drawing/atlas.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/render/window.h"

namespace hm::ui {
namespace {

TEST(AtlasTest, PacksPicturesOfEveryHeightTightlyWithoutOverlap) {
    const Window window{{.width = 64, .height = 64, .offscreen = true}};
    Atlas atlas;
    std::mt19937 random(7);
    std::vector<Region> regions;
    double area = 0;
    for (int picture = 0; picture < 1000; ++picture) {
        // Mostly glyphs and small icons, now and then a large one.
        const int height = picture % 10 == 0 ? std::uniform_int_distribution(100, 250)(random)
                                             : std::uniform_int_distribution(6, 80)(random);
        // The width ends up between 1 and 250: for a height of 200, a draw of 300 becomes 300 %
        // 250 + 1 = 51.
        const glm::ivec2 size(std::uniform_int_distribution(height / 2, height * 2)(random) % 250 + 1, height);
        regions.push_back(atlas.Add({size, std::vector<std::uint8_t>(static_cast<size_t>(size.x) * size.y * 4, 255)}));
        ASSERT_NE(regions.back().texture, 0u);
        EXPECT_EQ(regions.back().size, Vec2(size));
        // Counts four bytes a texel and two extra texels each way, so a 10 by 20 picture adds 12 *
        // 22 * 4 = 1056.
        area += (size.x + 2) * (size.y + 2) * 4.0;
    }
    // Rows of a fixed height filled less than two thirds of the pages.
    EXPECT_GT(area / static_cast<double>(atlas.bytes()), 0.78);

    for (size_t a = 0; a < regions.size(); ++a) {
        for (size_t b = a + 1; b < regions.size(); ++b) {
            const Rect& first = regions[a].uv;
            const Rect& second = regions[b].uv;
            // Shared edges are allowed, and equal coordinates matter only within one texture.
            const bool apart = first.max.x <= second.min.x || second.max.x <= first.min.x ||
                               first.max.y <= second.min.y || second.max.y <= first.min.y;
            EXPECT_TRUE(regions[a].texture != regions[b].texture || apart) << a << " overlaps " << b;
        }
    }
}

}  // namespace
}  // namespace hm::ui
