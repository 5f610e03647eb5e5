#pragma once

#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

/// Added to a notice or a flying icon: keeps it in front of the interface, and of the windows that were open when it
/// appeared, but behind a window that opens after it. A window then comes in front of what was already up, while a
/// refusal from an open window still shows over that window.
class AnnouncementLayer : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    ui::Widget* widget_ = nullptr;
    double appearedAt_ = 0;
};

}  // namespace hm
