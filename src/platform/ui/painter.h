#pragma once

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace hm::ui {

/// What a widget draws with. Everything is in that widget's own coordinates, and is clipped, tinted, faded and
/// greyed as the widget is.
class Painter {
public:
    virtual ~Painter() = default;

    /// The widget's rectangle.
    virtual Rect rect() const = 0;
    /// Confines the rest of this widget's drawing.
    virtual void Clip(const Rect& rect) = 0;

    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite, Reveal reveal = {},
                            Shine shine = {}) = 0;
    virtual void DrawModel(const ModelView& view, const PictureStyle& style, const Rect& rect) = 0;
    /// `centre` is the centre of the box that the text was set in.
    virtual void DrawText(const text::Layout& layout, Vec2 centre, const Ink& ink) = 0;
    virtual void DrawBox(const Rect& rect, Color color) = 0;
    virtual void FillScreen(Color color) = 0;
};

}  // namespace hm::ui
