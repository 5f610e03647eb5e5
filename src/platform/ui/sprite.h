#pragma once

#include <string>
#include <string_view>

#include "platform/render/model_pictures.h"

namespace hm::ui {

/// Something to show: an icon, a model's picture, or nothing.
///
/// The icon "gold" is assets/icons/gold.svg. It keeps its proportions, unless its root element has
/// `data-slice="X Y"`: then it fills its rectangle, and borders of X and Y canvas units stay unstretched. With Y = 0
/// it is scaled to the rectangle's height and stretched only sideways.
struct Sprite {
    Sprite() = default;
    Sprite(const char* icon) : id(icon) {}
    Sprite(std::string_view icon) : id(icon) {}
    Sprite(std::string icon) : id(std::move(icon)) {}

    std::string id;
    bool isModel = false;
    PictureStyle style;

    bool empty() const { return id.empty(); }
    /// Where an icon lies among the assets.
    std::string IconPath() const { return "icons/" + id + ".svg"; }
};

/// The picture of a 3D model.
inline Sprite PictureOf(std::string_view modelId, const PictureStyle& style = {}) {
    Sprite sprite(modelId);
    sprite.isModel = true;
    sprite.style = style;
    return sprite;
}

/// Which part of a sprite is shown.
struct Reveal {
    /// Radial sweeps clockwise from the top and suits unsliced icons.
    enum class Mode { FromLeft, FromBottom, Radial };

    Mode mode = Mode::FromLeft;
    float share = 1;
};

/// A slanted band of light across a sprite, in shares of the sprite's width.
struct Shine {
    float location = 0;
    float width = 0;
};

}  // namespace hm::ui
