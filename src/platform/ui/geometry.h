#pragma once

#include "platform/core/math.h"

namespace hm::ui {

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 centre() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Inset(Vec2 margin) const { return {min + margin, max - margin}; }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    /// The point that `Apply` sends to `point`; zero when the map squashes the plane flat.
    Vec2 Undo(Vec2 point) const;
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)}; }
};

/// Where a widget is. Its own coordinates are canvas units from its centre, y up; the screen's are pixels from the
/// top left.
struct Frame {
    Affine toScreen;
    Vec2 size{};

    Rect rect() const { return Rect::Around({}, size); }
    Rect ScreenRect() const { return toScreen.Bounds(rect()); }
    bool Covers(Vec2 pixel) const { return !ScreenRect().empty() && rect().Contains(toScreen.Undo(pixel)); }
};

}  // namespace hm::ui
