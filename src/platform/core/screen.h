#pragma once

#include "platform/core/math.h"

namespace hm {

/// The drawing surface, in pixels. Screen points count from the top left.
struct Screen {
    int width = 1280;
    int height = 720;
    /// The margins that cut-outs and rounded corners hide.
    float insetLeft = 0;
    float insetTop = 0;
    float insetRight = 0;
    float insetBottom = 0;

    Vec2 size() const { return Vec2(width, height); }
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

    bool operator==(const Screen&) const = default;
};

}  // namespace hm
