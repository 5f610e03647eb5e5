#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace hm {

/// Added beside a control: the part of the interface that shows what the control opens, such as the card that
/// describes a talent once it is tapped. Whoever points at the control leaves that part's texts and pictures in sight,
/// since it is what the player reads next.
class ShownSubject : public Component {
public:
    explicit ShownSubject(const Object& shows) : shows_(&shows) {}

    const Object& shows() const { return *shows_; }

private:
    const Object* shows_;
};

}  // namespace hm
