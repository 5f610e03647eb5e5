#pragma once

#include <array>

#include "economy/free_rewards.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct ShopCard;

/// The rewards that come back on countdowns: the shop's four free items and the four daily deals.
class DailyDeals : public Concern {
public:
    using Concern::Concern;

    /// Whether any of the shop's free items is ready.
    bool KontrolEtGunlukBedavaItemVarMi() const { return IsAnyReady(false); }
    /// Whether any daily deal can be claimed or watched for.
    bool KontrolEtAktifDailyDealsVarMi() const { return IsAnyReady(true); }

    /// Shortens the countdowns by the real time that has passed.
    void AdvanceCountdowns(float hours);
    /// A video for one of the two video deals has been watched to its end.
    void CountVideo(FreeReward deal);

private:
    struct Card {
        ShopCard* card = nullptr;
        ui::Image* dot = nullptr;
    };

    void Build() override;
    void Yukle() override { Refresh(); }
    bool HasAllVideos(const FreeRewardInfo& info) const;
    bool IsReady(const FreeRewardInfo& info) const;
    bool IsAnyReady(bool dailyDeals) const;
    void Take(const FreeRewardInfo& info);
    /// False when there is no room for it.
    bool Give(const FreeRewardInfo& info);
    void RestartCountdown(const FreeRewardInfo& info);

    // The cards, in daily_deals_cards.cpp
    void BuildCards();
    std::string StatusText(const FreeRewardInfo& info) const;
    void Refresh() const;

    std::array<Card, kFreeRewardCount> cards_;
};

}  // namespace hm
