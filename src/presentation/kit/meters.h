#pragma once

#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "presentation/kit/theme.h"

/// Widgets that show or take a value.
namespace hm::kit {

/// A dark pill with an icon at its left end. Returns the amount's label, which has the name; the pill is its parent.
/// With an action, the pill is a button and has a plus at its right end. Its height must not stretch.
ui::Label& Counter(Object& parent, std::string name, const Place& place, Sprite icon, Action action = {});
/// An icon and, to its right, a bold text in ink: a stat or a reward. Returns the label, which has the name; the row
/// is its parent. Its height must not stretch.
ui::Label& IconValue(Object& parent, std::string name, const Place& place, Sprite icon, Text text = {});

/// For a text on it, add a `Number` that fills it.
ui::Slider& ProgressBar(Object& parent, std::string name, const Place& place, Color color = kGreen);
/// A small, full bar that floats `height` above a thing in the world.
ui::Slider& HealthBar(Object& owner, std::string name, float height, Color color = kGreen, float width = 30);

/// Notification dots on the parent's top right corner. They start hidden.
ui::Image& RedDot(Object& parent, std::string name);
ui::Image& GreenDot(Object& parent, std::string name);

/// The action gets the value as its last argument. 30 units is a good height.
ui::Slider& Slider(Object& parent, std::string name, const Place& place, Action action, float min = 0, float max = 1);
/// The action gets the new state as its last argument. 60 by 36 is a good size.
ui::Toggle& Toggle(Object& parent, std::string name, const Place& place, Action action);
/// Set `masked` for a password, and `action` for what Enter does.
ui::TextInput& Input(Object& parent, std::string name, const Place& place, Text placeholder);

}  // namespace hm::kit
