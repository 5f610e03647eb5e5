/*
 * Moves an openness between 0 and 1 towards the open or closed end in each update and turns it
 * into the panel's offset and alpha. Closing also starts the wait after which the object is
 * switched off.
 */
#include "presentation/sliding_panel.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace hm {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void SlidingPanel::Awake() {
    widget_ = object().Get<ui::Widget>();
    // Read before HideAtOnce, which moves the object away.
    home_ = object().localPosition;
    HideAtOnce();
}

bool SlidingPanel::shown() const {
    return object().activeSelf();
}

void SlidingPanel::Open() {
    open_ = widget_->blocksPointer = true;
    object().SetActive(true);
}

void SlidingPanel::Close() {
    if (open_) closedFor_ = 0;
    open_ = widget_->blocksPointer = false;
}

void SlidingPanel::HideAtOnce() {
    Close();
    openness_ = 0;
    Place();
    object().SetActive(false);
}

void SlidingPanel::Update() {
    openness_ = std::clamp(openness_ + (open_ ? 1 : -1) * time().realDelta / kSlideSeconds, 0.f, 1.f);
    Place();
    closedFor_ += time().delta;
    if (!open_ && closedFor_ >= hideDelay_) HideAtOnce();
}

void SlidingPanel::Place() {
    const float remaining = openness_ > 0 ? 1 - openness_ : 0;
    // Halfway open, a quarter of the way remains.
    object().localPosition = home_ + away_ * remaining * remaining;
    widget_->alpha = openness_;
}

}  // namespace hm
