#include "presentation/announcement_layer.h"

#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"
#include "presentation/layers.h"

namespace hm {

void AnnouncementLayer::Awake() {
    widget_ = object().Get<ui::Widget>();
    widget_->sortingOrder = layer::kAnnouncements;
    appearedAt_ = time().realNow;
}

void AnnouncementLayer::LateUpdate() {
    // A window that opens in the same frame comes with the announcement, which then stays in front of it.
    const bool windowOpenedSince = scene().System<ui::UiSystem>().NewestWindowOpening() > appearedAt_;
    widget_->sortingOrder = windowOpenedSince ? layer::kBehindWindows : layer::kAnnouncements;
}

}  // namespace hm
