#pragma once

#include <span>

#include "heroes/item.h"
#include "presentation/notice.h"
#include "state/save/keys.h"

/// What the shop trades for gems. Every price is in gems.
namespace hm {

inline constexpr Rarity kPackedChests[] = {Rarity::Rare, Rarity::Epic, Rarity::Legendary};

struct ChestTrade {
    /// In the names of its card and its actions.
    const char* name;
    int price;
    std::span<const Rarity> chests;
    Notice received;
};

inline constexpr ChestTrade kChestTrades[] = {
    {"RareChest", 50, {&kPackedChests[0], 1}, Notice::RareChestReceived},
    {"EpicChest", 100, {&kPackedChests[1], 1}, Notice::EpicChestReceived},
    {"LegendaryChest", 150, {&kPackedChests[2], 1}, Notice::LegendaryChestReceived},
    {"ChestPack", 250, kPackedChests, Notice::ChestPackReceived},
};

struct GoldTrade {
    int price;
    int gold;
};

inline constexpr GoldTrade kGoldTrades[] = {{50, 2000},   {225, 10000},   {400, 20000},
                                            {720, 40000}, {1600, 100000}, {2850, 200000}};

inline constexpr int kPotionsPrice = 80;
inline constexpr int kPotionsPerTrade = 20;

inline constexpr int kCavalrySkinPrices[] = {250, 400, 650};
inline constexpr int kCavalrySkinCount = std::size(kCavalrySkinPrices);
inline constexpr int kNoCavalrySkin = -1;

/// A gem pack costs nothing and may be taken again and again.
struct GemPack {
    Key<int> taken;
    /// Half of this is a bonus that only the first time gives.
    int firstTime;

    constexpr int afterwards() const { return firstTime / 2; }
};

inline constexpr GemPack kGemPacks[] = {
    {keys::_100GemAlindiMi, 100},   {keys::_550GemAlindiMi, 550},   {keys::_1200GemAlindiMi, 1200},
    {keys::_2600GemAlindiMi, 2600}, {keys::_7000GemAlindiMi, 7000}, {keys::_15000GemAlindiMi, 15000},
};

}  // namespace hm
