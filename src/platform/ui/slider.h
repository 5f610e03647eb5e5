#pragma once

#include "platform/ui/control.h"

namespace hm::ui {

/// Shows a value between two limits: a progress bar or a cooldown, or, once it has an action, a control that the
/// player drags. A drag calls the action with the new value as its last argument; `SetValue` never calls it.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    Sprite fillSprite;
    Color fillColor = kWhite;
    Reveal::Mode fillMode = Reveal::Mode::FromLeft;
    /// The margin between the rectangle and the track, and between the track and the fill.
    Vec2 trackInset{};
    Vec2 fillInset{};
    /// Drawn at the end of the fill, as high as the rectangle.
    Sprite handleSprite;

    /// Always within the limits, whichever of them and the value was set first.
    float value() const;
    void SetValue(float value) { value_ = value; }
    void Set(float value, float max);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float Share() const;

    bool Catches(const Frame& frame, Vec2 pixel) const override;
    bool TakesPress() const override { return !action.name.empty(); }
    void OnPress(Vec2 pixel) override { MoveTo(pixel); }
    bool TakesDrag(Vec2 /*direction*/) const override { return TakesPress(); }
    void OnDrag(Vec2 pixel, Vec2 /*delta*/) override { MoveTo(pixel); }
    void Draw(Painter& painter) const override;

private:
    void MoveTo(Vec2 pixel);

    float value_ = 0;
};

}  // namespace hm::ui
