/*
 * Shows the way to the gems of every tenth day as a row of points, and sends a gem to the newest
 * place after a win. The row is derived from the saved dayNo, which must already have moved on
 * when SendGem runs. When the gem lands, ArtirSliderDayReward lights that point or, at the track's
 * end, announces the gems and puts the row out.
 */
#include "battle/day_track.h"

#include <fmt/core.h>

#include "battle/battle_rules.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/sliding_panel.h"
#include "state/game_sounds.h"

namespace hm {

void DayTrack::Build() {
    using kit::At;
    constexpr float kPitch = 37;
    auto& track =
        kit::Plaque(gm.hud->pnlSolAltBattleMode->object(), "dayPointsParent", At(kit::kBottomLeft, 288, 36, 380, 42));
    kit::ProgressBar(track, "rail", kit::Fill(24, 16, 24, 16));
    for (int day = 1; day < kDaysPerTrack; ++day) {
        const auto place = At(kit::kLeft, kPitch * static_cast<float>(day) - 12, 0, 29, 29);
        auto& socket = kit::Icon(track, "socket", place, "kit/round_wood");
        kit::Number(socket, "txtTrackDay", kit::Fill(2, 1, 2, 3), std::to_string(day)).Sized(13);
        // Named from 0, so day 1 is dayPoint_0 and points_[0].
        auto& point = kit::Icon(socket, fmt::format("dayPoint_{}", day - 1), kit::Fill(-1), "kit/round_gold");
        kit::Icon(point, "icon", kit::Fill(6, 5, 6, 7), "check");
        points_.push_back(&point);
    }
    kit::Glow(track, "glow", At(kit::kRightEdge, -10, 4, 84, 84)).blocksPointer = false;
    imgGemDestination = &kit::Icon(track, "imgGemDestination", At(kit::kRightEdge, -10, 6, 48, 48), "gem");
    kit::Number(*imgGemDestination, "txtTrackGems", At(kit::kBottom, 0, 2, 48, 20), fmt::format("+{}", kTrackGems));
}

int DayTrack::LitPoints() const {
    // A dayNo of 1 gives 0, 10 gives 9, and 11 gives 0 again.
    return (saves.Get(keys::dayNo) - 1) % kDaysPerTrack;
}

void DayTrack::Yukle() {
    for (int point = 0; point < std::ssize(points_); ++point) points_[point]->SetActive(point < LitPoints());
}

void DayTrack::SendGem() {
    // After day 3 is won, dayNo is 4 and the gem flies to points_[2]; after day 10 it is 11,
    // LitPoints is 0, and the gem picture is the target.
    const ui::Image& target = LitPoints() > 0 ? *points_[LitPoints() - 1] : *imgGemDestination;
    gm.flyingIcons->LaunchVictoryGem(target, [this] { return ArtirSliderDayReward(); });
}

bool DayTrack::ArtirSliderDayReward() {
    gm.sounds->OynatGemSesi();
    if (LitPoints() > 0) {
        points_[LitPoints() - 1]->SetActive(true);
        return false;
    }
    gm.texts->Show(Notice::GemsGained, kTrackGems);
    StartRoutine(KapaDayPointsEnum());
    return true;
}

Routine DayTrack::KapaDayPointsEnum() {
    // Goes from the last point back to the first, with a wait after each.
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        (*point)->SetActive(false);
        co_await Wait(0.1);
    }
}

}  // namespace hm
