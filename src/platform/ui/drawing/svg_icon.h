#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/frame_capture.h"

namespace hm::ui {

/// An SVG file, ready to be turned into pixels at any size.
class SvgIcon {
public:
    explicit SvgIcon(std::string source);

    /// The size of its view box; zero when the file has none.
    Vec2 size() const { return size_; }
    /// The borders that are not stretched; see Sprite.
    const std::optional<Vec2>& slice() const { return slice_; }

    /// With premultiplied alpha; empty when the file cannot be read.
    Bitmap Rasterise(int height) const;

private:
    std::string source_;
    Vec2 size_{};
    std::optional<Vec2> slice_;
};

}  // namespace hm::ui
