#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

/// The interface as a player would find it, for scenarios and tests. None of this needs drawing.
namespace hm::ui {

/// An object's rectangle in pixels from the top left; nothing when it is on no canvas or behind the camera.
std::optional<Rect> ScreenRectOf(const Object& object);

/// The object of the frontmost widget that stops a pointer at that pixel, or null.
Object* TopmostAt(Scene& scene, Vec2 pixel);

/// A pixel at which a tap reaches the object, its centre if possible; nothing when it is hidden, off screen or
/// covered.
std::optional<Vec2> ReachablePoint(const Object& object);

/// Every shown control that has an action, from the back to the front. Some may be covered or scrolled away.
std::vector<Control*> ShownControls(Scene& scene);

/// What a label or a text input reads, or else the first label within the object.
std::optional<std::string> TextOf(const Object& object);

/// Scrolls every scroll view around the object so that it can be seen.
void BringIntoView(const Object& object);

/// One line for each fault in what is shown: a missing glyph or icon, a text that overflows at its smallest size,
/// two texts over one another, a text in front of the words of a window that opened after it, a control that leaves
/// the screen.
std::vector<std::string> AuditLayout(Scene& scene);

}  // namespace hm::ui
