#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "economy/shop_goods.h"
#include "economy/shop_panel.h"
#include "state/concern.h"

namespace hm {

struct ShopCard;

/// The shop: its six tabs, its gem trades and the gem packs. The quests, the achievements and the free items put
/// their own cards on its pages.
class Shop : public Concern {
public:
    using Concern::Concern;

    /// Opens on the gems tab, unless a battle runs.
    void OpenShopPanel();
    void CloseShopPanel();

    /// The parent of a tab's cards.
    Object& Page(ShopTab tab) const;
    /// Brings the dots of the tabs and of the shop buttons into line with what is waiting behind them.
    void RefreshDots() const;

private:
    /// What shows a gem pack's first-time bonus.
    using BonusMarks = std::array<ui::Widget*, 2>;

    struct SkinCard {
        ShopCard* card = nullptr;
        ui::Image* selectedMark = nullptr;
    };

    void Build() override;
    void Yukle() override;
    void OpenTab(ShopTab tab);
    void TurnCardsFaceUp() const;

    /// Why a chest trade cannot go ahead now: the gems first, then the room.
    std::optional<Notice> ChestRefusal(const ChestTrade& trade) const;
    /// Keeps a card's button greyed, with a red price, while the gems fall short of `price`.
    void ShowGemPrice(ShopCard& card, std::int64_t price) const;

    void SatinAlChest(const ChestTrade& trade);
    void SatinAlAltinGemle(const GoldTrade& trade);
    void SatinAlCanIksiri();
    void SatinAlManaIksiri();
    void SatinAlOzelCavalry(int skin);
    void SatinAlGem(const GemPack& pack);

    // The cards, in shop_pages.cpp
    void BuildChestCards();
    void BuildTreasureCards();
    void BuildGoblinCard();
    void BuildSkinCards();
    void BuildGemCards();
    void Describe(ShopCard& card, const std::string& flipAction, std::function<std::string()> description);
    std::string GoblinDescription() const;
    void YukleCavalrySkins() const;
    void YukleSatinAlimlar() const;

    Saved<int> aktifCavalrySkinIndeksi{saves, keys::aktifCavalrySkinIndeksi};
    ShopPanel panel_;
    std::vector<ShopCard*> twoFacedCards_;
    std::array<SkinCard, kCavalrySkinCount> skinCards_;
    std::array<BonusMarks, std::size(kGemPacks)> bonusMarks_{};
};

}  // namespace hm
