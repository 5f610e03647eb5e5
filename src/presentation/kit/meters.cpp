/*
 * Builds the widgets that show or take a value: counters, bars, news dots, sliders, toggles and
 * text inputs. Several return an inner part, such as the label of a Counter, because that is what
 * callers update; the picture or group around it is its parent. ProgressBar is the base of
 * HealthBar and Slider, which overwrite some of what it sets.
 */
#include "presentation/kit/meters.h"

#include "presentation/kit/buttons.h"
#include "presentation/kit/frames.h"
#include "presentation/kit/labels.h"

namespace hm::kit {
namespace {

// The centre lies 5 inside the corner and the dot is 17 wide, so it sticks out 3.5 past both
// edges. It starts hidden.
ui::Image& Dot(Object& parent, std::string name, const char* sprite) {
    ui::Image& dot = Icon(parent, std::move(name), At(kTopRight, -5, -5, 17, 17), sprite);
    dot.SetActive(false);
    return dot;
}

}  // namespace

ui::Label& Counter(Object& parent, std::string name, const Place& place, Sprite icon, Action action) {
    const float height = place.size.y;
    // Read before the action is moved into the Hotspot below.
    const bool tappable = !action.name.empty();
    ui::Image& pill = tappable ? Hotspot(parent, name + "Pill", place, std::move(action), "kit/pill")
                               : Icon(parent, name + "Pill", place, "kit/pill");
    pill.solid = true;
    // The icon is larger than the pill: at a height of 30 it is 34.5 wide and spans about -4.7 to
    // 29.9. The text starts at 30.6, just past it, and ends 28.5 from the right if there is a
    // plus, else 10.5.
    Icon(pill, "icon", At(kLeft, height * 0.42f, 0, height * 1.15f, height * 1.15f), std::move(icon));
    if (tappable) Icon(pill, "plus", At(kRightEdge, -height * 0.48f, 0, height * 0.86f, height * 0.86f), "kit/add");
    return Number(pill, std::move(name), Fill(height * 1.02f, 2, height * (tappable ? 0.95f : 0.35f), 2));
}

ui::Label& IconValue(Object& parent, std::string name, const Place& place, Sprite icon, Text text) {
    const float side = place.size.y;
    // The row holds both icon and text; hiding only the returned label would leave the icon.
    ui::Widget& row = Group(parent, name + "Row", place);
    Icon(row, "icon", At(kLeft, side / 2, 0, side, side), std::move(icon));
    return Heading(row, std::move(name), Fill(side + 4, 0, 0, 0), std::move(text)).Sized(14).Aligned(Align::Left);
}

ui::Slider& ProgressBar(Object& parent, std::string name, const Place& place, Color color) {
    auto& bar = ui::Add<ui::Slider>(parent, std::move(name), place);
    bar.sprite = "kit/track";
    bar.fillSprite = "kit/fill";
    bar.fillColor = color;
    // The rim is 14% of the height, kept between 1 and 3: a height of 6 gives 1, 16 gives 2.24,
    // and 30 gives 3.
    bar.fillInset = Vec2(glm::clamp(place.size.y * 0.14f, 1.f, 3.f));
    return bar;
}

ui::Slider& HealthBar(Object& owner, std::string name, float height, Color color, float width) {
    Object& anchor = owner.CreateChild(name + "Anchor");
    anchor.localPosition.y = height;
    anchor.Add<ui::WorldCanvas>();
    ui::Slider& bar = ProgressBar(anchor, std::move(name), At(0, 0, width, 6), color);
    bar.sprite = "kit/health_track";
    // The bar starts full.
    bar.SetValue(bar.maxValue);
    return bar;
}

ui::Image& RedDot(Object& parent, std::string name) {
    return Dot(parent, std::move(name), "kit/dot_red");
}

ui::Image& GreenDot(Object& parent, std::string name) {
    return Dot(parent, std::move(name), "kit/dot_green");
}

ui::Slider& Slider(Object& parent, std::string name, const Place& place, Action action, float min, float max) {
    ui::Slider& slider = ProgressBar(parent, std::move(name), place, kGold);
    slider.action = std::move(action);
    slider.minValue = min;
    slider.maxValue = max;
    // Leaves a track 14 high in the middle whatever the height: 36 / 2 - 7 = 11 above and below.
    // The rest of the height is room for the handle.
    slider.trackInset = {4, place.size.y / 2 - 7};
    slider.fillInset = Vec2(2);
    slider.handleSprite = "kit/handle";
    return slider;
}

ui::Toggle& Toggle(Object& parent, std::string name, const Place& place, Action action) {
    auto& toggle = ui::Add<ui::Toggle>(parent, std::move(name), place);
    toggle.action = std::move(action);
    toggle.sprite = "kit/toggle_off";
    toggle.onSprite = "kit/toggle_on";
    return toggle;
}

ui::TextInput& Input(Object& parent, std::string name, const Place& place, Text placeholder) {
    auto& input = ui::Add<ui::TextInput>(parent, std::move(name), place);
    input.sprite = "kit/field";
    input.textColor = kInk;
    input.placeholder = Body(input, "placeholder", Fill(input.padding + 2, 3, input.padding, 3), std::move(placeholder))
                            .Colored(Rgb(0xA08A68))
                            .Aligned(Align::Left);
    return input;
}

}  // namespace hm::kit
