#pragma once

#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

/// Lets the number on a label run towards a new total instead of jumping.
class RunningCounter : public Component {
public:
    /// `rate` is the share of the remaining gap that one second of game time would close.
    RunningCounter(ui::Label& label, double rate) : label_(label), rate_(rate) {}

    void Show(int total);
    void Run(int from, int to);

private:
    void Update() override;

    ui::Label& label_;
    double rate_;
    double shown_ = 0;
    int total_ = 0;
};

}  // namespace hm
