#pragma once

#include "platform/core/math.h"

namespace hm::ui {

/// Anchors: points of the parent's rectangle, as shares of its size from the bottom left.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRightEdge{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a widget stands in its parent, in canvas units, y up.
struct Place {
    /// From the anchor to the widget's pivot. It becomes the object's `localPosition`.
    Vec2 position{};
    /// Added to the span between the two anchors, which is zero unless the widget stretches.
    Vec2 size{};
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    /// The point of the widget that is positioned, and about which it scales and turns.
    Vec2 pivot = kCentre;
};

/// A widget whose centre lies at (x, y) from the parent's centre.
constexpr Place At(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

/// A widget whose centre lies at (x, y) from an anchor.
constexpr Place At(Vec2 anchor, float x, float y, float width, float height) {
    return {{x, y}, {width, height}, anchor, anchor};
}

/// A widget that stretches over its parent, apart from the margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, kBottomLeft, kTopRight};
}

constexpr Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// A strip as wide as its parent less a margin at each side, whose middle lies `y` above the anchor.
constexpr Place Across(Vec2 anchor, float y, float height, float margin = 0) {
    return {{0, y}, {-2 * margin, height}, {0, anchor.y}, {1, anchor.y}};
}

}  // namespace hm::ui
