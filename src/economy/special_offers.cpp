#include "economy/special_offers.h"

#include "economy/countdown.h"
#include "heroes/inventory.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/ui/widget.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "state/account/cloud_upload.h"
#include "state/game_sounds.h"
#include "state/player_level.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr float kOfferHours = 12;

}  // namespace

void SpecialOffers::Build() {
    panel_.emplace(gm.hud->interfaceV(), *gm.hud->pnlSavasEsnasindaKaldirilacaklar,
                   platform().assets.Get<ItemCatalogue>(),
                   [this](int slot) { return TimeLeftText(scene(), saves.Get(keys::SpecialOfferKalanSure[slot])); });
    for (const char* name : {"AcSpecialOffersPanel", "AcSpecialOfferPaneldeki"}) {
        actions().Register(name, [this](int id) {
            if (AcSpecialOffersPanel(id)) gm.sounds->OynatButonSesi();
        });
    }
    actions().Register("KapaSpecialOffersPanel", [this] {
        gm.sounds->OynatButonSesi_2();
        KapaSpecialOffersPanel();
    });
    for (int id = 0; id < kOfferCount; ++id) actions().Register(OfferOf(id).grant, [this, id] { Take(id); });
}

void SpecialOffers::Yukle() {
    for (int slot = 0; slot < kOfferSlotCount; ++slot)
        panel_->ShowSlot(slot, saves.Get(keys::ActiveSpecialOffers[slot]));
}

std::optional<int> SpecialOffers::SlotOf(int id) const {
    for (int slot = 0; slot < kOfferSlotCount; ++slot) {
        if (saves.Get(keys::ActiveSpecialOffers[slot]) == id) return slot;
    }
    return std::nullopt;
}

void SpecialOffers::FillSlot(int slot, int id, float hours) {
    saves.Set(keys::SpecialOfferKalanSure[slot], hours);
    saves.Set(keys::ActiveSpecialOffers[slot], id);
    panel_->ShowSlot(slot, id);
}

void SpecialOffers::AktiflestirSpecialOffer(int specialOfferIDsi) {
    const std::optional<int> slot = SlotOf(kNoOffer);
    if (!slot) return;
    FillSlot(*slot, specialOfferIDsi, kOfferHours);
    gosterilecekSpecialOfferIndeksi = specialOfferIDsi;
}

bool SpecialOffers::AcSpecialOffersPanel(int specialOfferIDsi) {
    const std::optional<int> slot = SlotOf(specialOfferIDsi);
    if (specialOfferIDsi == kNoOffer || !slot) return false;
    const Offer offer = OfferOf(specialOfferIDsi);
    panel_->Open(*slot, offer, [this, offer] { return HasRoomFor(offer); });
    acikOlanSpecialOfferIDsi = specialOfferIDsi;
    gosterilecekSpecialOfferIndeksi = kNoOffer;
    return true;
}

void SpecialOffers::KapaSpecialOffersPanel() {
    panel_->Close();
    acikOlanSpecialOfferIDsi = kNoOffer;
}

bool SpecialOffers::HasRoomFor(const Offer& offer) const {
    return gm.inventory->SuKadarSlotlukYerVarMi(static_cast<int>(offer.items.size()));
}

void SpecialOffers::Take(int id) {
    const std::optional<int> slot = SlotOf(id);
    if (!slot) return;
    const Offer offer = OfferOf(id);
    if (!HasRoomFor(offer)) return gm.texts->Show(Notice::InventoryFull);
    for (const int item : offer.items) gm.inventory->VerItem(item);
    gm.wallet->ArtirToplamGem(offer.gems, true, false);
    gm.wallet->ArtirToplamAltin(offer.gold, true);
    if (offer.talentPoints > 0) gm.playerLevel->ArtirTalentPoint(offer.talentPoints);
    FillSlot(*slot, kNoOffer, 0);
    KapaSpecialOffersPanel();
    if (offer.kind == OfferKind::HeroGear) {
        gm.sounds->OynatUnlockSesi();
        gm.texts->Show(Notice::ChestPackReceived);
    }
    gm.cloudUpload->SaveUserDataToCloud();
}

void SpecialOffers::AdvanceCountdowns(float hours) {
    for (int slot = 0; slot < kOfferSlotCount; ++slot) {
        const int id = saves.Get(keys::ActiveSpecialOffers[slot]);
        if (id == kNoOffer) continue;
        const float left = saves.Get(keys::SpecialOfferKalanSure[slot]) - hours;
        if (left >= 0) {
            saves.Set(keys::SpecialOfferKalanSure[slot], left);
            continue;
        }
        FillSlot(slot, kNoOffer, 0);
        if (id == acikOlanSpecialOfferIDsi) KapaSpecialOffersPanel();
    }
}

}  // namespace hm
