#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace hm {

class Camera;

/// Added beside a control: what it changes in the world, such as the wall that an upgrade raises. Whoever points at
/// the control leaves that in sight, since it is what the player watches once the control has been tapped.
class WorldSubject : public Component {
public:
    /// `find` gives the object whose models show the change, or null while there is none.
    explicit WorldSubject(std::function<const Object*()> find) : find_(std::move(find)) {}

    /// The pixels that the models of the object and of its children take through that camera; nothing when none of
    /// them is in front of it.
    std::optional<ui::Rect> ScreenRect(const Camera& camera) const;

private:
    std::function<const Object*()> find_;
};

}  // namespace hm
