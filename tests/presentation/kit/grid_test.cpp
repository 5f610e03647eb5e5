/*
 * Checks the first and last cell of a grid of three columns and two rows under four anchors.
 */
#include <gtest/gtest.h>

#include "presentation/kit/frames.h"

namespace hm::kit {
namespace {

TEST(GridTest, CellsRunRowByRowFromTheAnchor) {
    const struct {
        Vec2 anchor;
        Vec2 first;
        Vec2 last;
    } cases[] = {
        {kTop, {-50, -20}, {50, -50}},
        {kCentre, {-50, 15}, {50, -15}},
        {kLeft, {30, 15}, {130, -15}},
        {kBottomRight, {-130, 50}, {-30, 20}},
    };
    for (const auto& each : cases) {
        // Centres lie 50 and 30 apart. About the centre, the block of 140 by 50 starts at -70 + 20
        // = -50 and 25 - 10 = 15; at an anchored edge a gap comes first: 10 + 20 = 30.
        const Grid grid{.columns = 3, .cell = {40, 20}, .gap = Vec2(10), .anchor = each.anchor, .rows = 2};
        EXPECT_EQ(grid[0].position, each.first);
        EXPECT_EQ(grid[5].position, each.last);
    }
}

}  // namespace
}  // namespace hm::kit
