/*
 * Builds a card for each free reward and keeps its look in step with the saves. BuildCards walks
 * kFreeRewards and kLooks by the same index, places the free items on a shop page and the daily
 * deals in their own window, and stores each card with its dot in cards_. Refresh goes through
 * those pointers, so BuildCards has to come first. The button's words come from StatusText, its
 * icon and colour from Refresh.
 */
#include <fmt/core.h>

#include "economy/countdown.h"
#include "economy/daily_deals.h"
#include "economy/shop.h"
#include "economy/shop_card.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"

// The daily deals' panel and the cards of all the free rewards. Their rules are in daily_deals.cpp.
namespace hm {
namespace {

using kit::At, kit::Loc;

// `title` is a text key, while `timeLabel`, `dot` and `videoLabel` are names given to widgets.
struct RewardLook {
    const char* title;
    const char* picture;
    bool isModel;
    Color backdrop;
    const char* timeLabel;
    const char* dot;
    // Needed by the rewards that have a video key, and null for the others.
    const char* videoLabel = nullptr;
};

/// In the order of FreeReward.
constexpr RewardLook kLooks[kFreeRewardCount] = {
    {"HealthPotions", "potion_health", false, backdrop::kHealth, "txtBedavaCanIksirineKalanSure",
     "txtKirmiziNoktaBedavaCanIksiri"},
    {"ManaPotions", "potion_mana", false, backdrop::kMana, "txtBedavaManaIksirineKalanSure",
     "txtKirmiziNoktaBedavaManaIksiri"},
    {"Item_192", "chest_common", true, backdrop::kTeal, "txtBedavaCommonChesteKalanSure",
     "txtKirmiziNoktaBedavaCommonChest"},
    {"Item_193", "chest_rare", true, kit::kRarityColors[1], "txtBedavaRareChesteKalanSure",
     "txtKirmiziNoktaBedavaRareChest"},
    {"Gold", "gold_pile_2", false, backdrop::kMeadow, "txtBedavaAltinaKalanSure", "txtKirmiziNoktaDailyDeal_0"},
    {"Gems", "gem_pack_1", false, backdrop::kGems, "txtBedavaGemeKalanSure", "txtKirmiziNoktaDailyDeal_1"},
    {"Gems", "gem_pack_2", false, backdrop::kMana, "txtBedavaGemeKalanSureVideolu", "txtKirmiziNoktaDailyDeal_2",
     "txtBedavaGemIcinIzlenenVideoSayisi"},
    {"Item_194", "chest_epic", true, backdrop::kTeal, "txtBedavaChesteKalanSureVideolu", "txtKirmiziNoktaDailyDeal_3",
     "txtBedavaChestIcinIzlenenVideoSayisi"},
};

}  // namespace

void DailyDeals::BuildCards() {
    auto& window = kit::Window(gm.hud->interfaceV(), "DailyDealsPanel", At(kit::kRightEdge, -162, -27, 300, 384),
                               Loc("DailyDeals"), "KapaHerhangiBirPanel", kit::Modal::No);
    kit::Named(window.close, "btnCloseDailyDeals");
    gm.cameraMovement->SetPanel(View::DailyDeals, window);
    const kit::Grid deals{.columns = 2, .cell = {130, 162}, .gap = Vec2(4), .offset = {0, -32}};

    for (int index = 0; index < kFreeRewardCount; ++index) {
        // The text callbacks below keep references to both rows, which is sound because the two
        // tables are static.
        const FreeRewardInfo& info = kFreeRewards[index];
        const RewardLook& look = kLooks[index];
        const auto title = [this, &info, &look] {
            // A single item shows no amount: three health potions get "×3" after their name, a
            // chest gets its name alone.
            return info.amount > 1 ? fmt::format("{} ×{}", Localized(look.title), info.amount) : Localized(look.title);
        };
        const auto interval = [this, &info] {
            // The translation is itself the format string and known only at run time, hence
            // fmt::runtime. It may refer to one argument, the whole number of hours.
            return fmt::format(fmt::runtime(Localized("FreeEveryHours")), RoundToInt(info.hours));
        };
        // Subtracting kFreeItemCount lets the daily deals fill their window's grid from its first
        // cell, although they come after the free items in the table.
        ShopCard& card =
            BuildCard(info.isDailyDeal() ? window.object() : gm.shop->Page(ShopTab::Miscellaneous),
                      info.isDailyDeal() ? deals[index - kFreeItemCount] : CardPlace(index, kMiscellaneousCardCount),
                      {.name = fmt::format("btn{}", info.action),
                       .action = info.action,
                       .title = title,
                       .picture = look.isModel ? kit::PictureOf(look.picture) : kit::Sprite(look.picture),
                       .backdrop = look.backdrop,
                       .detail = interval,
                       .buttonIcon = "gift",
                       .buttonText = [this, &info] { return StatusText(info); }});
        card.detail->Sized(info.isDailyDeal() ? 12 : 14);
        kit::Named(card.button->label, look.timeLabel);
        // For a video deal the count, such as "1 / 3", replaces the interval that was passed as
        // the card's detail.
        if (info.videos) {
            kit::Icon(*card.detail, "imgVideo", At(-29, 0, 20, 20), "video");
            kit::Named(card.detail, look.videoLabel)->Sized(14).SetText([this, &info] {
                return fmt::format("{} / {}", saves.Get(*info.videos), kVideosPerDeal);
            });
        }
        cards_[index] = {&card, &kit::RedDot(card, look.dot)};
    }
}

// A video deal goes through three texts: the time left, "Watch" while it has fewer than three
// videos, then "Claim".
std::string DailyDeals::StatusText(const FreeRewardInfo& info) const {
    if (!IsReady(info)) return TimeLeftText(scene(), saves.Get(info.countdown));
    return Localized(info.videos && !HasAllVideos(info) ? "Watch" : "Claim");
}

void DailyDeals::Refresh() const {
    for (int index = 0; index < kFreeRewardCount; ++index) {
        const FreeRewardInfo& info = kFreeRewards[index];
        const auto& [card, dot] = cards_[index];
        dot->SetActive(IsReady(info));
        card->button->SetReadiness(kit::ReadyIf(IsReady(info)));
        // The order matters. A video deal that is still counting down also lacks videos, and would
        // show the video button if that were tested first. The three cases match those of
        // StatusText and must change together with them.
        if (!IsReady(info)) {
            card->SetButton("clock", kit::Tone::Wood);
        } else if (info.videos && !HasAllVideos(info)) {
            card->SetButton("video", kit::Tone::Blue);
        } else {
            card->SetButton("gift", kit::Tone::Green);
        }
    }
    // This dot speaks for all the daily deals together, so it is set once, after the cards.
    gm.hud->Command(HudCommand::DailyDeals).redDot->SetActive(KontrolEtAktifDailyDealsVarMi());
    gm.shop->RefreshDots();
}

}  // namespace hm
