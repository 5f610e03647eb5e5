#pragma once

#include "platform/ui/widget.h"

namespace hm {

/// Scraps of coloured paper that flutter down the whole screen for a few seconds each time that it is shown.
class Confetti : public ui::Widget {
public:
    void Draw(ui::Painter& painter) const override;

private:
    void Awake() override;
    void OnEnable() override { shownAt_ = time().realNow; }

    double shownAt_ = 0;
};

}  // namespace hm
