/*
 * Offers videos for rewards and pays once the service reports a video as completed. Each request,
 * whether from a button here or from a caller of ShowRewardedAd, passes the same readiness check
 * and carries its VideoReward through the callback to CompleteMethod. That pays the wallet or
 * passes the count on to the daily deals. The gem button runs in a cycle: a timed routine shows
 * it, and a completed video hides it and starts the next wait. BuildVictoryBonus must run before
 * the victory button is offered, hidden or tapped, because those steps use the pointer it sets.
 */
#include "economy/rewarded_videos.h"

#include <fmt/core.h>

#include "battle/battle_state.h"
#include "economy/daily_deals.h"
#include "economy/video_screen.h"
#include "presentation/effects/special_offer_shine_controller.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/account/ad_consent.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr int kButtonGems = 3;
/// Seconds of game time before the gem button first turns up, and before it comes back.
constexpr float kFirstButtonWait = 60;
// Also the pause between two checks while no video is ready.
constexpr float kButtonWait = 300;

}  // namespace

void RewardedVideos::Build() {
    auto& button = kit::IconButton(*gm.hud->pnlSavasEsnasindaKaldirilacaklar, "btnRewardedAdGem",
                                   kit::At(kit::kTopRight, -28, -72, 44, 44), "video", "IzleVideoRewardedGemIcin", {},
                                   kit::Tone::Blue);
    kit::Counter(button, "txtRewardedAdGem", kit::At(kit::kBottom, 1, -2, 44, 17), "gem")
        .SetText(fmt::format("+{}", kButtonGems));
    button.SetActive(false);
    btnRewardedAdGem = &button;

    // The check on shown() makes the action do nothing during the button's wait.
    actions().Register("IzleVideoRewardedGemIcin", [this] {
        if (btnRewardedAdGem->shown()) ShowRewardedAd(VideoReward::GemButton);
    });
    actions().Register("IzleVideoVictoryBonusIcin", [this] {
        if (victoryBonusParent->shown()) ShowRewardedAd(VideoReward::VictoryBonus);
    });
    actions().Register("CloseRewardedVideo", [this] {
        gm.sounds->OynatButonSesi_2();
        advertising_.Close();
    });
}

void RewardedVideos::Start() {
    StartRoutine(AktiflestirBtnRewardedAdGemEnum(kFirstButtonWait));
}

void RewardedVideos::BuildVictoryBonus(Object& parent, const ui::Place& place) {
    victoryBonusParent = &kit::IconTextButton(parent, "victoryBonusParent", place, "video", kit::Loc("VideoDoubleGold"),
                                              "IzleVideoVictoryBonusIcin", kit::Tone::Purple);
    victoryBonusParent->object().Add<SpecialOfferShineController>();
    HideVictoryBonus();
}

void RewardedVideos::OfferVictoryBonus() {
    // Readiness is read once here, so the button does not turn up later by itself; ShowRewardedAd
    // checks again at the tap.
    victoryBonusParent->SetActive(IsVideoReady());
}

void RewardedVideos::HideVictoryBonus() {
    victoryBonusParent->SetActive(false);
}

bool RewardedVideos::IsVideoReady() const {
    return gm.adConsent->decided() && !advertising_.playing();
}

void RewardedVideos::ShowRewardedAd(VideoReward reward) {
    if (!IsVideoReady()) return gm.texts->Show(Notice::NoVideo);
    gm.sounds->OynatButonSesi();
    // The reward is captured by value, so it outlives this call. A video that is not completed
    // pays nothing.
    advertising_.ShowRewardedVideo([this, reward](bool completed, std::string_view /*advertiser*/) {
        if (completed) CompleteMethod(reward);
    });
    VideoScreen::Show(gm.hud->interfaceV(), advertising_);
}

void RewardedVideos::CompleteMethod(VideoReward reward) {
    switch (reward) {
        case VideoReward::DealGems:
            return gm.dailyDeals->CountVideo(FreeReward::VideoGems);
        case VideoReward::DealChest:
            return gm.dailyDeals->CountVideo(FreeReward::VideoChest);
        case VideoReward::VictoryBonus:
            // Adds the battle's total as a bonus: a total of 500 adds 500. Hiding the button then
            // keeps it from being tapped again for the same battle.
            gm.wallet->ArtirToplamAltin(gm.battle->kazanilanToplamAltin, true);
            HideVictoryBonus();
            gm.sounds->OynatAltinSesi();
            return;
        case VideoReward::GemButton:
            gm.wallet->ArtirToplamGem(kButtonGems, true, false);
            btnRewardedAdGem->SetActive(false);
            // A new wait starts only after a payout, so an unfinished video leaves the button on
            // screen with no second routine running.
            StartRoutine(AktiflestirBtnRewardedAdGemEnum(kButtonWait));
            return;
    }
}

Routine RewardedVideos::AktiflestirBtnRewardedAdGemEnum(float beklemeSuresi) {
    // With a first wait of 60, the button shows at 60 seconds if a video is ready, otherwise the
    // checks follow at 360, 660 and so on.
    co_await Wait(beklemeSuresi);
    while (!IsVideoReady()) co_await Wait(kButtonWait);
    btnRewardedAdGem->SetActive(true);
}

}  // namespace hm
