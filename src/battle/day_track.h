#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The ten-day reward track: nine points that light up day by day, and the gems at its end. It is only a show; the
/// gems are paid with the win.
class DayTrack : public Concern {
public:
    using Concern::Concern;

    /// Flies a gem to the place of the day that has just been won.
    void SendGem();

private:
    void Build() override;
    void Yukle() override;
    int LitPoints() const;
    /// The gem has arrived. Returns whether it has completed the track.
    bool ArtirSliderDayReward();
    Routine KapaDayPointsEnum();

    std::vector<ui::Image*> points_;
    ui::Image* imgGemDestination = nullptr;
};

}  // namespace hm
