#pragma once

#include <optional>

#include "economy/offers_panel.h"
#include "state/concern.h"

namespace hm {

/// The special offers: gifts that wait for twelve hours in one of three slots.
class SpecialOffers : public Concern {
public:
    using Concern::Concern;

    /// Puts an offer in the first empty slot. With none empty, the offer is dropped.
    void AktiflestirSpecialOffer(int specialOfferIDsi);
    /// Opens the latest offer if the player has not looked at any since it came. Returns whether it did.
    bool OpenWaitingOffer() { return AcSpecialOffersPanel(gosterilecekSpecialOfferIndeksi); }
    /// Shortens the slots' time by the real time that has passed, and empties those that run out.
    void AdvanceCountdowns(float hours);

private:
    void Build() override;
    void Yukle() override;
    /// The first slot that holds the id; `kNoOffer` finds an empty one.
    std::optional<int> SlotOf(int id) const;
    void FillSlot(int slot, int id, float hours);
    /// False for an offer that is in no slot.
    bool AcSpecialOffersPanel(int specialOfferIDsi);
    void KapaSpecialOffersPanel();
    bool HasRoomFor(const Offer& offer) const;
    void Take(int id);

    std::optional<OffersPanel> panel_;
    int gosterilecekSpecialOfferIndeksi = kNoOffer;
    int acikOlanSpecialOfferIDsi = kNoOffer;
};

}  // namespace hm
