/*
 * Hands out the free rewards and keeps their countdowns and video counts in the saves. A claim
 * goes through Take, which refuses what is not ready, sends a video deal that lacks videos to an
 * ad, and otherwise gives the reward and restarts the countdown. CountVideo restarts it as well,
 * so a video deal asks for a wait between its videos.
 */
#include "economy/daily_deals.h"

#include <algorithm>

#include "battle/potions.h"
#include "economy/countdown.h"
#include "economy/reminders.h"
#include "economy/rewarded_videos.h"
#include "heroes/inventory.h"
#include "presentation/floating_texts.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {

void DailyDeals::Build() {
    BuildCards();
    for (const FreeRewardInfo& info : kFreeRewards) {
        // The reference outlives this loop because kFreeRewards is a static table.
        actions().Register(info.action, [this, &info] {
            Take(info);
            if (!info.videos) gm.tutorial->GecBirSonrakiEgitime();
        });
    }
}

bool DailyDeals::HasAllVideos(const FreeRewardInfo& info) const {
    return info.videos && saves.Get(*info.videos) >= kVideosPerDeal;
}

bool DailyDeals::IsReady(const FreeRewardInfo& info) const {
    // The third video restarts the countdown like the others, but the full count makes the deal
    // claimable at once.
    return saves.Get(info.countdown) <= 0 || HasAllVideos(info);
}

bool DailyDeals::IsAnyReady(bool dailyDeals) const {
    return std::ranges::any_of(
        kFreeRewards, [&](const FreeRewardInfo& info) { return info.isDailyDeal() == dailyDeals && IsReady(info); });
}

void DailyDeals::Take(const FreeRewardInfo& info) {
    if (!IsReady(info)) return gm.sounds->OynatYetersizSesi();
    if (info.videos && !HasAllVideos(info)) {
        return gm.videos->ShowRewardedAd(info.reward == FreeReward::VideoGems ? VideoReward::DealGems
                                                                              : VideoReward::DealChest);
    }
    // A chest that finds no room in the inventory leaves the countdown and the videos as they are,
    // so the deal can be claimed later.
    if (!Give(info)) return;
    // Cleared before RestartCountdown, whose Refresh would otherwise still see three videos and
    // offer the claim again.
    if (info.videos) saves.Set(*info.videos, 0);
    RestartCountdown(info);
}

bool DailyDeals::Give(const FreeRewardInfo& info) {
    const auto giveChest = [this](Rarity rarity, Notice received) {
        if (!gm.inventory->VerItem(ChestId(rarity))) return false;
        gm.texts->Show(received);
        gm.sounds->OynatGemSesi();
        return true;
    };
    switch (info.reward) {
        case FreeReward::HealthPotions:
            gm.potions->ArtirHPPot(info.amount, true);
            gm.sounds->OynatHpPotSesi();
            break;
        case FreeReward::ManaPotions:
            gm.potions->ArtirMPPot(info.amount, true);
            gm.sounds->OynatManaPotSesi();
            break;
        case FreeReward::Gold:
            gm.wallet->ArtirToplamAltin(info.amount, true);
            gm.sounds->OynatAltinSesi();
            break;
        case FreeReward::Gems:
        case FreeReward::VideoGems:
            gm.wallet->ArtirToplamGem(info.amount, true, false);
            break;
        case FreeReward::CommonChest:
            return giveChest(Rarity::Common, Notice::CommonChestReceived);
        case FreeReward::RareChest:
            return giveChest(Rarity::Rare, Notice::RareChestReceived);
        case FreeReward::VideoChest:
            return giveChest(Rarity::Epic, Notice::EpicChestReceived);
    }
    return true;
}

void DailyDeals::CountVideo(FreeReward deal) {
    // `deal` must be VideoGems or VideoChest. The other rewards have no video key to dereference.
    saves.Add(*InfoOf(deal).videos, 1);
    RestartCountdown(InfoOf(deal));
    gm.sounds->OynatUnlockSesi();
}

void DailyDeals::RestartCountdown(const FreeRewardInfo& info) {
    saves.Set(info.countdown, info.hours);
    if (info.isDailyDeal()) gm.reminders->HazirlaDailyDealsNotification();
    Refresh();
}

void DailyDeals::AdvanceCountdowns(float hours) {
    for (const FreeRewardInfo& info : kFreeRewards) {
        // A deal with all its videos is ready whatever its countdown says, so that stands still
        // until the claim sets it anew.
        if (!HasAllVideos(info)) CountDown(saves, info.countdown, hours);
    }
    Refresh();
}

}  // namespace hm
