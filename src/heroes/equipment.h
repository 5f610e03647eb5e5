#pragma once

#include <array>
#include <optional>

#include "heroes/hero_stats.h"
#include "presentation/kit/widgets_fwd.h"
#include "presentation/notice.h"
#include "state/concern.h"

namespace hm {

/// What each hero wears, and the nine slots that show it in the hall. An item is put on or taken off by exchanging
/// the contents of an equipment slot and an inventory slot, so that none can be lost or doubled.
class Equipment : public Concern {
public:
    using Concern::Concern;

    /// Null for an empty slot.
    const Item* ItemAt(int hero, int slot) const;
    WornItems WornBy(int hero) const;

    /// Puts on the item of an inventory slot, or says why it cannot be worn there.
    /// Why the hero cannot put that item on in that slot, or nothing when it can.
    std::optional<Notice> EquipRefusal(const Item& item, int hero, int slot) const;
    void GiyItemi(int hero, int slot, int inventorySlot);
    /// Takes an item off into an inventory slot. Whatever lies there must fit in its place.
    void CikarItemi(int hero, int slot, int inventorySlot);
    /// Saves a slot's new content, and brings the hero and the hall into line.
    void GuncelleSlottakiItem(int hero, int slot, int itemID);

    /// Draws what the hero on show wears.
    void YukleEquipmentlar();

private:
    void Build() override;
    void Exchange(int hero, int slot, int inventorySlot);

    std::array<kit::SlotWidget*, kEquipmentSlotCount> slots_{};
};

}  // namespace hm
