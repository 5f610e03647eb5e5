/*
 * Fills the shop's pages with cards and keeps what they show in step with the wallet, the
 * inventory and the save. Each builder describes a card with CardContent, places it with
 * CardPlace, registers a refresh for its button and, where it has a second face, hands it to
 * Describe. The refreshes change only how a button looks; the trades make their own checks when
 * tapped. The two Yukle methods work on widgets that the builders stored, so they must run after
 * them, and shop.cpp calls them again after a trade that changes the saved state.
 */
#include <fmt/core.h>

#include "battle/units/unit_templates.h"
#include "economy/goblin.h"
#include "economy/shop.h"
#include "economy/shop_card.h"
#include "heroes/item_widgets.h"
#include "heroes/loot.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/refresher.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

// The cards of the shop's own goods, and the actions behind them. The trades themselves are in shop.cpp.
namespace hm {
namespace {

using kit::At, kit::Loc, kit::PictureOf;

// Indexed by skin, in the same order as kCavalrySkinPrices.
constexpr Color kSkinBackdrops[kCavalrySkinCount] = {backdrop::kMana, backdrop::kGems, backdrop::kAmber};

/// Makes a row's pictures grow from the first card to the last.
void ScaleByRank(ShopCard& card, int rank) {
    // Rank 0 gives 0.75 and each rank adds 0.05, so the sixth card of a row reaches full size at
    // rank 5.
    card.picture->object().localScale = Vec3(0.75f + 0.05f * static_cast<float>(rank));
}

}  // namespace

void Shop::ShowGemPrice(ShopCard& card, std::int64_t price) const {
    // The balance can change while the card exists, so affordability is asked for again at each
    // refresh. The price is captured by value, because the parameter is gone by then.
    KeepRefreshed(card, [&card, &wallet = *gm.wallet, price] {
        card.button->SetReadiness(kit::AffordableIf(wallet.CanPayGems(price)));
    });
}

// Takes a function and not a finished string, so that a description can depend on saved state, as
// the goblin's does.
void Shop::Describe(ShopCard& card, const std::string& flipAction, std::function<std::string()> description) {
    card.AddDescription(std::move(description), flipAction);
    // Shop::TurnCardsFaceUp calls ShowFront on this list, and that needs the back, so a card joins
    // only after AddDescription has made one.
    twoFacedCards_.push_back(&card);
    actions().Register(flipAction, [this, &card] {
        gm.sounds->OynatButonSesi();
        card.Flip();
    });
}

void Shop::BuildChestCards() {
    // The callers dereference the result, so the catalogue must hold a chest for each rarity that
    // is traded.
    const auto chestOf = [this](Rarity rarity) { return platform().assets.Get<ItemCatalogue>().Find(ChestId(rarity)); };
    int index = 0;
    for (const ChestTrade& trade : kChestTrades) {
        // The last chest stands for the whole trade. kPackedChests ends with the legendary one, so
        // the pack shows that picture.
        const Item& best = *chestOf(trade.chests.back());
        const bool isPack = trade.chests.size() > 1;
        // The names come from the trade: "RareChest" gives the card btnRareChestSatinAlim and the
        // action SatinAlRareChest.
        ShopCard& card = BuildCard(Page(ShopTab::Chests), CardPlace(index++, std::size(kChestTrades)),
                                   {.name = fmt::format("btn{}SatinAlim", trade.name),
                                    .action = fmt::format("SatinAl{}", trade.name),
                                    .title = Loc(isPack ? "ChestPack" : best.nameKey),
                                    .picture = PictureOf(best.ItemIcon),
                                    .backdrop = isPack ? backdrop::kHealth : ColorOf(best.rarity),
                                    .detail = Loc(fmt::format("Shop{}Detail", trade.name)),
                                    .buttonIcon = "gem",
                                    .buttonText = std::to_string(trade.price)});
        card.detail->Sized(14);
        if (isPack) {
            // The main picture shrinks to 92 so that the other two chests, at 76, fit on either
            // side of the middle.
            card.picture->SetPlace(At(0, 0, 92, 92));
            kit::Icon(*card.stage, "rare", At(-40, -48, 76, 76), PictureOf(chestOf(Rarity::Rare)->ItemIcon));
            kit::Icon(*card.stage, "epic", At(40, -48, 76, 76), PictureOf(chestOf(Rarity::Epic)->ItemIcon));
        }
        KeepRefreshed(card, [this, &card, &trade] {
            // Asks the same question as SatinAlChest, so the button and the trade agree. When both
            // gems and room are lacking, the gems win and the button reads as unaffordable.
            const std::optional<Notice> refusal = ChestRefusal(trade);
            card.button->SetReadiness(!refusal                           ? kit::Readiness::Ready
                                      : refusal == Notice::NotEnoughGems ? kit::Readiness::Unaffordable
                                                                         : kit::Readiness::Unavailable);
        });
        // The reference stays valid because kChestTrades is a constant that lives as long as the
        // program.
        actions().Register(card.action.name, [this, &trade] { SatinAlChest(trade); });
        Describe(card, fmt::format("Ac{}SatinAlimAciklama", trade.name), [this, &trade] {
            // Adds up the ranges of all chests in the trade. If three chests gave 1–2, 3–5 and 6–9
            // gems, the pack would show 10–16; a single chest shows its own range.
            Span<int> gems{0, 0};
            for (const Rarity rarity : trade.chests) {
                gems.least += LootOf(rarity).chestGems.least;
                gems.most += LootOf(rarity).chestGems.most;
            }
            return fmt::format("{}\n{}: {}–{}", Localized(fmt::format("Shop{}Description", trade.name)),
                               Localized("Gems"), gems.least, gems.most);
        });
    }
}

void Shop::BuildTreasureCards() {
    constexpr int kGoldCards = std::size(kGoldTrades);
    // Six gold cards and two potion cards. Both kinds pass this total to CardPlace, so all eight
    // get the same width and line up in one scrolling row.
    constexpr int kCards = kGoldCards + 2;
    for (int index = 0; index < kGoldCards; ++index) {
        // Two neighbours share a picture through index / 2 + 1: indices 0 and 1 use gold_pile_1, 2
        // and 3 use gold_pile_2, 4 and 5 use gold_pile_3.
        const GoldTrade& trade = kGoldTrades[index];
        ShopCard& card = BuildCard(Page(ShopTab::Treasures), CardPlace(index, kCards),
                                   {.name = fmt::format("btnAltinGemle_{}", index),
                                    .action = fmt::format("SatinAlAltinGemle_{}", index),
                                    .title = Loc(fmt::format("GoldTrade_{}", index)),
                                    .picture = fmt::format("gold_pile_{}", index / 2 + 1),
                                    .backdrop = backdrop::kMeadow,
                                    .detail = std::to_string(trade.gold),
                                    .buttonIcon = "gem",
                                    .buttonText = std::to_string(trade.price)});
        card.EmphasiseAmount(Loc("Gold"));
        ScaleByRank(card, index);
        // The second card of each pair gets an extra pile, which tells it apart from the first.
        if (index % 2 == 1) kit::Icon(*card.stage, "more", At(kit::kBottomLeft, 34, 30, 58, 58), "gold_pile_1");
        ShowGemPrice(card, trade.price);
        actions().Register(card.action.name, [this, &trade] { SatinAlAltinGemle(trade); });
    }

    // Builds the card but does not register its action: "SatinAl" + name must match one of the two
    // registrations below.
    const auto potions = [this](int index, const std::string& name, const char* title, const char* icon, Color color) {
        ShopCard& card = BuildCard(Page(ShopTab::Treasures), CardPlace(index, kCards),
                                   {.name = "btn" + name + "SatinAlim",
                                    .action = "SatinAl" + name,
                                    .title = Loc(title),
                                    .picture = icon,
                                    .backdrop = color,
                                    .detail = fmt::format("×{}", kPotionsPerTrade),
                                    .buttonIcon = "gem",
                                    .buttonText = std::to_string(kPotionsPrice)});
        card.detail->Sized(24);
        ShowGemPrice(card, kPotionsPrice);
    };
    // The potions take the places after the gold, 6 and 7.
    potions(kGoldCards, "CanIksiri", "HealthPotions", "potion_health", backdrop::kHealth);
    potions(kGoldCards + 1, "ManaIksiri", "ManaPotions", "potion_mana", backdrop::kMana);
    actions().Register("SatinAlCanIksiri", this, &Shop::SatinAlCanIksiri);
    actions().Register("SatinAlManaIksiri", this, &Shop::SatinAlManaIksiri);
}

void Shop::BuildGoblinCard() {
    // The format string is a translation looked up at run time, so fmt cannot check it while
    // compiling and needs fmt::runtime. Each translation must fit the argument passed here.
    const auto days = [this] { return fmt::format(fmt::runtime(Localized("GoblinHire")), Goblin::kDays); };
    // The free items take the first kFreeItemCount places of this page, the goblin the next one,
    // and the skins follow.
    ShopCard& card = BuildCard(Page(ShopTab::Miscellaneous), CardPlace(kFreeItemCount, kMiscellaneousCardCount),
                               {.name = "btnGoblin",
                                .action = "SatinAlGoblin",
                                .title = Loc("GoblinAssistant"),
                                .picture = PictureOf("goblin"),
                                .backdrop = backdrop::kMeadow,
                                .detail = days,
                                .buttonIcon = "gem",
                                .buttonText = std::to_string(Goblin::kPrice)});
    card.detail->Sized(14);
    ShowGemPrice(card, Goblin::kPrice);
    Describe(card, "AcGoblinAciklama", [this] { return GoblinDescription(); });
}

std::string Shop::GoblinDescription() const {
    const std::string description = Localized("btnGoblinAciklama");
    const float days = saves.Get(keys::goblinKalanSure);
    // With no time left the text is the plain description, without a second line.
    if (days <= 0) return description;
    // Less than a day is told in hours: 0.25 days shows as 6 hours, while 2.4 days shows as 2
    // days. Exactly 1 still counts as a day.
    const bool inHours = days < 1;
    return fmt::format("{}\n{}", description,
                       fmt::format(fmt::runtime(Localized(inHours ? "GoblinHoursLeft" : "GoblinDaysLeft")),
                                   RoundToInt(inHours ? days * 24 : days)));
}

void Shop::BuildSkinCards() {
    for (int skin = 0; skin < kCavalrySkinCount; ++skin) {
        // Names, actions and texts count from 1, while the save keys, prices and arrays count from
        // 0: skin 0 is btnCavalrySkin_1. The number also places the skins, so that the first one
        // lands after the goblin.
        const int number = skin + 1;
        ShopCard& card =
            BuildCard(Page(ShopTab::Miscellaneous), CardPlace(kFreeItemCount + number, kMiscellaneousCardCount),
                      {.name = fmt::format("btnCavalrySkin_{}", number),
                       .action = fmt::format("SatinAlOzelCavalry_{}", number),
                       .title = Loc(fmt::format("CavalrySkin_{}", number)),
                       .picture = PictureOf(TierId("cavalry_skin", skin), {.yaw = 50}),
                       .backdrop = kSkinBackdrops[skin],
                       .detail = Loc("CavalrySkin"),
                       .buttonIcon = "gem",
                       .buttonText = std::to_string(kCavalrySkinPrices[skin])});
        card.detail->Sized(14);
        kit::Named(card.button->label, fmt::format("txtCavalrySkin_{}", number));
        // Kept for YukleCavalrySkins, which switches the mark and relabels the button later.
        skinCards_[skin] = {&card, &kit::Icon(*card.stage, fmt::format("imgCavalrySkinSelected_{}", number),
                                              At(kit::kBottomLeft, 22, 22, 36, 36), "check")};
        // Once bought, a skin is worn or taken off for nothing.
        KeepRefreshed(card, [this, &card, skin] {
            // Read at each refresh, so the button stops depending on the gems as soon as the skin
            // has been bought.
            const bool owned = saves.Get(keys::CavalrySkinAcikMi[skin]);
            card.button->SetReadiness(kit::AffordableIf(owned || gm.wallet->CanPayGems(kCavalrySkinPrices[skin])));
        });
        actions().Register(card.action.name, [this, skin] { SatinAlOzelCavalry(skin); });
        Describe(card, fmt::format("AcCavalrySkinAciklama_{}", number), [this, number] {
            return Localized(fmt::format("CavalrySkinStory_{}", number)) + "\n" + Localized("CavalrySkinDescription");
        });
    }
}

void Shop::YukleCavalrySkins() const {
    for (int skin = 0; skin < kCavalrySkinCount; ++skin) {
        const auto& [card, selectedMark] = skinCards_[skin];
        // kNoCavalrySkin is -1 and matches no index, so with no skin worn all the marks go off.
        const bool active = skin == aktifCavalrySkinIndeksi;
        selectedMark->SetActive(active);
        // A skin that is not owned keeps the gem icon and the price that BuildSkinCards gave it.
        if (!saves.Get(keys::CavalrySkinAcikMi[skin])) continue;
        // Replacing the icon works because these cards were built with one. Gold marks the worn
        // skin and blue the other owned ones.
        card->SetButton("troop_cavalry", active ? kit::Tone::Gold : kit::Tone::Blue);
        card->button->label->SetText(Loc(active ? "SkinInUse" : "SkinUse"));
    }
}

void Shop::BuildGemCards() {
    for (int index = 0; index < std::ssize(kGemPacks); ++index) {
        const GemPack& pack = kGemPacks[index];
        // Makes the same choice as SatinAlGem, so the card shows what the next tap pays: 2600 at
        // first, then 1300. Passed as a function, because the flag changes while the card exists.
        const auto amount = [this, &pack] {
            return std::to_string(saves.Get(pack.taken) ? pack.afterwards() : pack.firstTime);
        };
        // The six packs fit the page without scrolling. With no icon given, BuildCard makes a
        // button with text alone.
        ShopCard& card = BuildCard(Page(ShopTab::Gems), CardPlace(index, std::size(kGemPacks)),
                                   {.name = fmt::format("btnGem_{}", pack.firstTime),
                                    .action = fmt::format("SatinAlGem_{}", pack.firstTime),
                                    .title = Loc(fmt::format("GemPack_{}", index)),
                                    .picture = fmt::format("gem_pack_{}", index + 1),
                                    .backdrop = backdrop::kGems,
                                    .detail = amount,
                                    .buttonIcon = {},
                                    .buttonText = Loc("Free")});
        card.EmphasiseAmount(Loc("Gems"));
        // Overrides the picture's place from BuildCard; the 30 left at the bottom gives the note
        // and the sticker some room.
        card.picture->SetPlace(kit::Fill(4, 38, 4, 30));
        ScaleByRank(card, index);
        // The 41 on the right keeps the note clear of the sticker, which is 38 wide and reaches 40
        // in from that edge.
        auto& note = kit::Outlined(*card.stage, "txtFirstTime", kit::Fill(5, 136, 41, 4), Loc("FirstTimeBonus"));
        note.Sized(11).Colored(kit::kGold);
        // The ×2 holds because the first payout is twice the later one. Both widgets are stored so
        // that they can be hidden together.
        bonusMarks_[index] = {&card.AddSticker(fmt::format("imgGemBonus_{}", pack.firstTime), "×2"), &note};
        actions().Register(card.action.name, [this, &pack] { SatinAlGem(pack); });
    }
}

void Shop::YukleSatinAlimlar() const {
    for (int index = 0; index < std::ssize(kGemPacks); ++index) {
        // Sticker and note show while the pack is untaken. SatinAlGem sets the flag before it
        // calls this, so they disappear right after the first take.
        for (ui::Widget* mark : bonusMarks_[index]) mark->SetActive(saves.Get(kGemPacks[index].taken) == 0);
    }
}

}  // namespace hm
