#pragma once

#include <optional>

#include "state/save/keys.h"

/// What the game gives away on countdowns.
namespace hm {

/// The shop's four free items, then the four daily deals.
enum class FreeReward { HealthPotions, ManaPotions, CommonChest, RareChest, Gold, Gems, VideoGems, VideoChest };
inline constexpr int kFreeRewardCount = 8;

inline constexpr int kVideosPerDeal = 3;

struct FreeRewardInfo {
    FreeReward reward;
    const char* action;
    int amount;
    Key<float> countdown;
    /// How long the countdown runs after a claim or a video.
    float hours;
    /// How many videos have been watched for it; none for a reward that asks only for patience.
    std::optional<Key<int>> videos = {};

    constexpr bool isDailyDeal() const { return reward >= FreeReward::Gold; }
};

inline constexpr FreeRewardInfo kFreeRewards[kFreeRewardCount] = {
    {FreeReward::HealthPotions, "AlBedavaCanIksiri", 3, keys::bedavaCanIksirineKalanSure, 12},
    {FreeReward::ManaPotions, "AlBedavaManaIksiri", 3, keys::bedavaManaIksirineKalanSure, 12},
    {FreeReward::CommonChest, "AlBedavaCommonChest", 1, keys::bedavaCommonChesteKalanSure, 4},
    {FreeReward::RareChest, "AlBedavaRareChest", 1, keys::bedavaRareChesteKalanSure, 12},
    {FreeReward::Gold, "AlBedavaAltin", 500, keys::bedavaAltinaKalanSure, 8},
    {FreeReward::Gems, "AlBedavaGem", 10, keys::bedavaGemeKalanSure, 8},
    {FreeReward::VideoGems, "IzleVideoBedavaGemIcin", 15, keys::bedavaGemeKalanSureVideolu, 4,
     keys::bedavaGemIcinIzlenenVideoSayisi},
    {FreeReward::VideoChest, "IzleVideoBedavaChestIcin", 1, keys::bedavaChesteKalanSureVideolu, 4,
     keys::bedavaChestIcinIzlenenVideoSayisi},
};

constexpr const FreeRewardInfo& InfoOf(FreeReward reward) {
    return kFreeRewards[static_cast<int>(reward)];
}

}  // namespace hm
