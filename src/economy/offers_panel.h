#pragma once

#include <array>
#include <functional>

#include "economy/offer_table.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class ItemCatalogue;
class Object;

/// The special offers' window, with one page that is filled for whichever offer is open, and two buttons for each
/// slot: one on the main screen and one in the window's list.
class OffersPanel {
public:
    /// `timeLeft` gives the text of a slot's countdown.
    OffersPanel(Object& canvas, Object& mainScreen, const ItemCatalogue& items,
                std::function<std::string(int slot)> timeLeft);

    /// Makes a slot's buttons lead to an offer, or hides them for `kNoOffer`.
    void ShowSlot(int slot, int offerId) const;
    /// Opens the window on the offer in a slot. `canTake` tells whether the inventory has room for it.
    void Open(int slot, const Offer& offer, std::function<bool()> canTake) const;
    void Close() const;

private:
    struct SlotButtons {
        kit::ButtonWidget* onScreen = nullptr;
        kit::ButtonWidget* inList = nullptr;
    };

    void BuildPoster(const Offer& offer) const;
    void BuildContents(const Offer& offer) const;

    const ItemCatalogue& items_;
    std::function<std::string(int slot)> timeLeft_;
    kit::WindowWidget* pnlSpecialOffers = nullptr;
    ui::Widget* page_ = nullptr;
    std::array<SlotButtons, kOfferSlotCount> slots_;
};

}  // namespace hm
