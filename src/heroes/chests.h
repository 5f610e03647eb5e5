#pragma once

#include "heroes/chest_screen.h"
#include "heroes/item.h"
#include "state/concern.h"

namespace hm {

class LootBoxController;
struct ChestContents;

/// Opens chests: asks, shows the chest on a screen of its own, and pays what is in it. Everything is paid and saved
/// in the instant of the opening; the rest is a show.
class Chests : public Concern {
public:
    using Concern::Concern;

    /// The inventory slot must hold a chest.
    void AskToOpen(int inventorySlot);

private:
    void Build() override;
    /// Whether the chest that was asked about still lies in its slot.
    bool IsChestWaiting() const;
    void ForgetChest();

    void AcChestAcmaEkrani();
    void UnlockChest();
    void KapaChestAcmaEkrani();
    ChestContents PayOut();
    void FillWinnings(const ChestContents& contents);
    Routine AktiflestirUnlockChestButtonEnum();
    Routine AcChesttenDusenItemTextleri();

    kit::DialogWidget* pnlChestUnlockEminMisin = nullptr;
    ui::Image* askedPicture_ = nullptr;
    ChestScreen screen_;
    /// Empty while the screen is closed.
    Handle<LootBoxController> ChestBox;
    const Item* acilmakUzereOlanChest = nullptr;
    int acilmakUzereOlanChestSlotIndeksi = -1;
    RoutineId show_ = 0;
};

}  // namespace hm
