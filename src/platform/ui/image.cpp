/*
 * Passes each widget's settings to the painter, using the widget's own rectangle. A Panel also
 * notes when it was enabled, and both its pop and its backdrop's fade follow from that time.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {
namespace {

constexpr float kOpeningSeconds = 0.22f;
constexpr float kOpeningScale = 0.86f;
constexpr Color kBackdrop{0.06f, 0.04f, 0.03f, 0.6f};

/// Rises from 0, overshoots and settles at 1.
float EaseOutBack(float t) {
    // Halfway, left is -0.5 and the result is 1 + 0.25 * 0.6 = 1.15.
    constexpr float kOvershoot = 2.2f;
    const float left = t - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

void Image::Draw(Painter& painter) const {
    painter.DrawSprite(sprite, painter.rect(), color, reveal, shine);
}

void Box::Draw(Painter& painter) const {
    painter.DrawBox(painter.rect(), color);
}

void LivePicture::Draw(Painter& painter) const {
    if (view) painter.DrawModel(*view, style, painter.rect());
}

void Panel::OnEnable() {
    openedAt_ = time().realNow;
    system().WindowOpened(*this);
}

float Panel::Opening() const {
    // Capped at 1, so the panel stays at full size once 0.22 seconds have passed.
    return std::min(static_cast<float>(time().realNow - openedAt_) / kOpeningSeconds, 1.f);
}

bool Panel::Catches(const Frame& frame, Vec2 pixel) const {
    return modal || frame.Covers(pixel);
}

Affine Panel::Flourish() const {
    // The scale starts at 0.86, is about 1.02 halfway and ends at 1.
    const float scale = 1 - (1 - kOpeningScale) * (1 - EaseOutBack(Opening()));
    return {{scale, 0}, {0, scale}};
}

void Panel::Draw(Painter& painter) const {
    // Filled before the sprite so that it lies behind the panel; its alpha grows from 0.3 to 0.6.
    if (modal) painter.FillScreen(kBackdrop * Color(1, 1, 1, Lerp(0.5f, 1.f, Opening())));
    Image::Draw(painter);
}

}  // namespace hm::ui
