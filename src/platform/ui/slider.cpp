/*
 * Keeps the value as it was given and limits it only when it is read. Drawing turns it into a
 * share of the handle's travel, and a press or drag goes the opposite way over the same travel, so
 * that the handle lands under the pointer.
 */
#include "platform/ui/slider.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/painter.h"

namespace hm::ui {
namespace {

/// How far the handle's centre can travel.
float Travel(Vec2 size) {
    return std::max(size.x - size.y, 1.f);
}

}  // namespace

float Slider::value() const {
    // In this order a value that is not a number reads as the minimum.
    return std::max(minValue, std::min(value_, maxValue));
}

void Slider::Set(float value, float max) {
    maxValue = max;
    value_ = value;
}

float Slider::Share() const {
    const float share = (value() - minValue) / (maxValue - minValue);
    // Equal limits divide zero by zero; that reads as 0.
    return std::isfinite(share) ? share : 0;
}

bool Slider::Catches(const Frame& frame, Vec2 pixel) const {
    return TakesPress() && Control::Catches(frame, pixel);
}

void Slider::MoveTo(Vec2 pixel) {
    const Frame frame = FrameOf(object());
    // A slider of 200 by 20 has a travel of 180, so x = 45 gives a share of 45 / 180 + 0.5 = 0.75.
    float chosen = Lerp(minValue, maxValue, frame.toScreen.Undo(pixel).x / Travel(frame.size) + 0.5f);
    if (wholeNumbers) chosen = std::round(chosen);
    // Keeps a drag within one step from calling the action again.
    if (chosen == value()) return;
    value_ = chosen;
    FireWith(fmt::format("{}", chosen));
}

void Slider::Draw(Painter& painter) const {
    const Vec2 whole = painter.rect().size();
    const Rect track = painter.rect().Inset(trackInset);
    const Rect fill = track.Inset(fillInset);
    const float handleX = (Share() - 0.5f) * Travel(whole);
    // With a handle, the fill must end at the handle's centre, whose travel differs from the
    // fill's width.
    const float filled = handleSprite.empty() ? Share() : (handleX - fill.min.x) / fill.size().x;
    painter.DrawSprite(sprite, track, color);
    painter.DrawSprite(fillSprite, fill, fillColor, {fillMode, filled});
    painter.DrawSprite(handleSprite, Rect::Around({handleX, 0}, Vec2(whole.y)));
}

}  // namespace hm::ui
