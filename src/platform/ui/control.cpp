/*
 * Gives the controls their behaviour on a tap, which ends in the scene's actions through `Fire`;
 * an action without a name is skipped.
 */
#include "platform/ui/control.h"

#include "platform/scene/scene.h"
#include "platform/ui/painter.h"

namespace hm::ui {

void Control::Fire(const Action& what) const {
    if (!what.name.empty()) scene().actions().Invoke(what);
}

void Control::FireWith(std::string value) const {
    // A copy, so that values do not pile up in `action` from call to call.
    Action withValue = action;
    withValue.args.push_back(std::move(value));
    Fire(withValue);
}

Affine Button::Flourish() const {
    constexpr Affine kSunk{{0.95f, 0}, {0, 0.93f}, {0, -1.5f}};
    return pressed_ && sinks ? kSunk : Affine{};
}

void Toggle::OnClick() {
    isOn = !isOn;
    FireWith(isOn ? "true" : "false");
}

void Toggle::Draw(Painter& painter) const {
    painter.DrawSprite(isOn ? onSprite : sprite, painter.rect(), color);
}

}  // namespace hm::ui
