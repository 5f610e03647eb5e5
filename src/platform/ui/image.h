#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace hm::ui {

/// Shows a sprite. Disabling the component hides the sprite and lets the pointer through, but keeps its children.
class Image : public Widget {
public:
    Sprite sprite;
    /// Multiplies the sprite, and unlike `tint` not the children.
    Color color = kWhite;
    Reveal reveal;
    Shine shine;

    void Draw(Painter& painter) const override;
};

/// A rectangle of one colour: a veil, a fade, a rule.
class Box : public Widget {
public:
    Color color = kWhite;

    void Draw(Painter& painter) const override;
};

/// A moving picture of a model in the scene, as it is posed now. Change `style.yaw` to turn it.
class LivePicture : public Widget {
public:
    Handle<ModelView> view;
    PictureStyle style;

    void Draw(Painter& painter) const override;
};

/// The body of a window. It opens with a small pop, and tells the UiSystem that it has opened.
class Panel : public Image {
public:
    /// Dims the screen behind it and takes every touch that misses it.
    bool modal = false;

    /// The real time at which it was last shown.
    double openedAt() const { return openedAt_; }

    bool Catches(const Frame& frame, Vec2 pixel) const override;
    Affine Flourish() const override;
    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override;

private:
    /// How far the opening has come, from 0 to 1.
    float Opening() const;

    double openedAt_ = 0;
};

}  // namespace hm::ui
