#include "state/running_counter.h"

#include <algorithm>

#include "platform/core/saturate.h"
#include "platform/ui/label.h"

namespace hm {

void RunningCounter::Show(int total) {
    shown_ = total_ = total;
    label_.SetNumber(total);
}

void RunningCounter::Run(int from, int to) {
    Show(from);
    total_ = to;
}

void RunningCounter::Update() {
    if (shown_ == total_) return;
    // Real time keeps the number true in a shop that was opened over a paused battle.
    const double step = time().delta > 0 ? time().delta : time().realDelta;
    shown_ += (total_ - shown_) * std::min(1.0, step * rate_);
    if (std::abs(total_ - shown_) <= 0.1) shown_ = total_;
    label_.SetNumber(RoundToInt(shown_));
}

}  // namespace hm
