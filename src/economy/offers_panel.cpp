#include "economy/offers_panel.h"

#include <fmt/core.h>

#include "economy/shop_card.h"
#include "heroes/hero_roster.h"
#include "heroes/item_widgets.h"
#include "presentation/effects/special_offer_shine_controller.h"
#include "presentation/refresher.h"

namespace hm {
namespace {

using kit::At, kit::Loc, kit::PictureOf;

/// A button keeps its slot's place, whatever becomes of the other slots.
constexpr float kScreenButtonX[kOfferSlotCount] = {49.8f, 1.8f, -46.2f};
constexpr float kListButtonY[kOfferSlotCount] = {109.9f, 59.4f, 8};
constexpr float kListButtonX = -225;

/// An item's stats after health and damage are in percent.
constexpr int kFirstPercentStat = 2;

/// In the order of OfferKind.
constexpr const char* kTitles[] = {"OfferStarter", "OfferHeroGear", "OfferBundle", "OfferGems"};

kit::Sprite EmblemOf(const Offer& offer, const ItemCatalogue& items, bool bust) {
    if (offer.kind == OfferKind::HeroGear) return PictureOf(HeroId(offer.subject), {.bust = bust});
    if (offer.kind == OfferKind::Gems) return fmt::format("gem_pack_{}", offer.subject + 3);
    return PictureOf(items.Find(offer.items.front())->ItemIcon);
}

kit::ButtonWidget& SlotButton(Object& parent, const std::string& name, const kit::Place& place, kit::Text timeLeft) {
    auto& button = kit::IconButton(parent, "btn" + name, place, {}, {}, std::move(timeLeft), kit::Tone::Gold);
    kit::Named(button.label, "txt" + name)->Sized(10.5f).format.wrap = false;
    button.label->SetPlace(kit::Across(kit::kBottom, 4, 14, -1));
    return button;
}

}  // namespace

OffersPanel::OffersPanel(Object& canvas, Object& mainScreen, const ItemCatalogue& items,
                         std::function<std::string(int slot)> timeLeft)
    : items_(items), timeLeft_(std::move(timeLeft)) {
    pnlSpecialOffers =
        &kit::Window(canvas, "pnlSpecialOffers", At(0, -22, 560, 360), Loc("SpecialOffer"), "KapaSpecialOffersPanel");
    kit::Inset(*pnlSpecialOffers, "list", At(kListButtonX, -8, 66, 300));
    page_ = &kit::Group(*pnlSpecialOffers, "specialOffers", kit::Fill(94, 38, 22, 22));

    auto& specialOfferButtons = kit::Group(mainScreen, "specialOfferButtons", At(kit::kTopRight, -128, -72, 144, 48));
    for (int slot = 0; slot < kOfferSlotCount; ++slot) {
        const auto time = [label = timeLeft_, slot] { return label(slot); };
        slots_[slot] = {&SlotButton(specialOfferButtons, fmt::format("SpecialOffer_{}", slot),
                                    At(kScreenButtonX[slot], -0.05f, 45, 45), time),
                        &SlotButton(*pnlSpecialOffers, fmt::format("SpecialOfferPaneldeki_{}", slot),
                                    At(kListButtonX, kListButtonY[slot], 54, 48), time)};
        slots_[slot].onScreen->object().Add<SpecialOfferShineController>();
    }
}

void OffersPanel::ShowSlot(int slot, int offerId) const {
    const auto& [onScreen, inList] = slots_[slot];
    onScreen->SetActive(offerId != kNoOffer);
    inList->SetActive(offerId != kNoOffer);
    if (offerId == kNoOffer) return;
    onScreen->action = {"AcSpecialOffersPanel", offerId};
    inList->action = {"AcSpecialOfferPaneldeki", offerId};
    onScreen->icon->sprite = inList->icon->sprite = EmblemOf(OfferOf(offerId), items_, true);
}

void OffersPanel::Open(int slot, const Offer& offer, std::function<bool()> canTake) const {
    for (int other = 0; other < kOfferSlotCount; ++other) {
        slots_[other].inList->SetTone(other == slot ? kit::Tone::Gold : kit::Tone::Wood);
    }
    page_->object().DestroyChildren();
    BuildPoster(offer);
    BuildContents(offer);
    kit::Counter(*page_, "txtSpecialOfferKalanSure", At(kit::kBottomLeft, 98, 22, 132, 26), "clock")
        .SetText([label = timeLeft_, slot] { return label(slot); });
    auto& take = kit::IconTextButton(*page_, "btnTakeSpecialOffer", At(kit::kBottomRight, -121, 24, 220, 48), "gift",
                                     Loc("OfferTake"), offer.grant, kit::Tone::Green);
    take.object().Add<SpecialOfferShineController>();
    KeepRefreshed(take, [&take, canTake = std::move(canTake)] { take.SetReadiness(kit::ReadyIf(canTake())); });
    pnlSpecialOffers->ShowInFront();
}

void OffersPanel::Close() const {
    pnlSpecialOffers->SetActive(false);
}

void OffersPanel::BuildPoster(const Offer& offer) const {
    const Color color = offer.items.empty() ? backdrop::kGems : ColorOf(items_.Find(offer.items.front())->rarity);
    ui::Image& stage = BuildStage(*page_, At(kit::kLeft, 98, 0, 196, 300), color);
    kit::Title(stage, "txtSpecialOfferTitle", kit::Across(kit::kTop, -32, 52, 8),
               Loc(kTitles[static_cast<int>(offer.kind)]))
        .Sized(22);
    auto& emblem = kit::Icon(stage, "emblem", At(0, -4, 176, 176), EmblemOf(offer, items_, false));
    if (offer.kind == OfferKind::HeroGear) {
        emblem.SetPlace(At(0, 6, 188, 188));
        kit::Outlined(stage, "txtSpecialOfferHero", At(0, -98, 180, 24), Loc(HeroNameKey(offer.subject))).Sized(17);
    } else if (offer.gold > 0) {
        emblem.SetPlace(At(0, 22, 150, 150));
        kit::Icon(stage, "gold", At(-46, -62, 88, 88), "gold_pile_3");
        kit::Icon(stage, "gems", At(48, -62, 84, 84), "gem_pack_3");
    }
}

void OffersPanel::BuildContents(const Offer& offer) const {
    constexpr float kHeight = 246;
    constexpr float kGap = 3;
    auto& list = kit::Group(*page_, "contents", At(kit::kTopRight, -121, -kHeight / 2, 240, kHeight));
    const auto rows =
        static_cast<float>(offer.items.size() + (offer.gems > 0) + (offer.gold > 0) + (offer.talentPoints > 0));
    const kit::Grid grid{.cell = {240, (kHeight + kGap) / rows - kGap}, .gap = {0, kGap}, .offset = {0, kGap}};

    if (offer.kind == OfferKind::Gems) {
        auto& card = kit::Card(list, "row", grid[0]);
        kit::Icon(card, "icon", At(0, 62, 84, 84), "gem");
        kit::Title(card, "amount", At(0, -14, 220, 60), std::to_string(offer.gems)).Sized(48);
        kit::Divider(card, "divider", At(0, -52, 180, 8));
        kit::Heading(card, "name", At(0, -78, 220, 32), Loc("Gems")).Sized(22);
        return;
    }

    int row = 0;
    const float side = grid.cell.y - 12;
    const kit::Place picture = At(kit::kLeft, 7 + side / 2, 1, side, side);
    const kit::Place words = kit::Fill(side + 14, 5, 8, 6);
    for (const int id : offer.items) {
        const Item& item = *items_.Find(id);
        auto& card = kit::Card(list, "row", grid[row++]);
        ShowItem(kit::ItemSlot(card, "item", picture), &item);
        auto& name = kit::Heading(card, "name", words, Loc(item.nameKey)).Sized(15).Aligned(kit::Align::Left);
        if (item.itemType == ItemType::Box) continue;
        name.SetPlace(kit::Fill(side + 14, 5, 8, 48));
        const kit::Grid stats{
            .columns = 3, .cell = {49, 18}, .gap = {1, 1}, .anchor = kit::kTopLeft, .offset = {side + 13, -33}};
        int shown = 0;
        for (int stat = 0; stat < kStatCount; ++stat) {
            if (StatOf(item, stat) == 0) continue;
            const std::string value = GeneralForm(StatOf(item, stat)) + (stat >= kFirstPercentStat ? "%" : "");
            kit::IconValue(card, "stat", stats[shown++], kStatLooks[stat].icon, value).Sized(12).format.wrap = false;
        }
    }
    const auto addAmount = [&](int amount, const char* icon, const char* nameKey) {
        if (amount == 0) return;
        auto& card = kit::Card(list, "row", grid[row++]);
        kit::Icon(card, "icon", picture, icon);
        kit::Heading(card, "name", kit::Fill(side + 14, 5, 80, 6), Loc(nameKey)).Sized(15).Aligned(kit::Align::Left);
        kit::Number(card, "amount", At(kit::kRightEdge, -44, 1, 68, 28), std::to_string(amount))
            .Sized(20)
            .Colored(kit::kGold)
            .Aligned(kit::Align::Right);
    };
    addAmount(offer.gems, "gem", "Gems");
    addAmount(offer.gold, "gold", "Gold");
    addAmount(offer.talentPoints, "talent_point", "OfferTalentPoints");
}

}  // namespace hm
