#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

/// Opens and closes the widget on its object with a short slide and fade. It starts closed and hidden.
class SlidingPanel : public Component {
public:
    /// `away` is how far the closed panel stands from its open place. It is hidden `hideDelay` seconds after closing.
    SlidingPanel(Vec2 away, float hideDelay) : away_(away, 0), hideDelay_(hideDelay) {}

    bool open() const { return open_; }
    bool shown() const;
    /// Cancels a pending hide.
    void Open();
    /// The panel lets touches through from now on.
    void Close();
    void HideAtOnce();

private:
    void Awake() override;
    void Update() override;
    void Place();

    ui::Widget* widget_ = nullptr;
    Vec3 home_{};
    Vec3 away_;
    float hideDelay_;
    bool open_ = false;
    float openness_ = 0;
    float closedFor_ = 0;
};

}  // namespace hm
