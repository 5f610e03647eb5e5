#include "heroes/chests.h"

#include <fmt/core.h>

#include "economy/daily_quests.h"
#include "heroes/inventory.h"
#include "heroes/item_widgets.h"
#include "heroes/loot.h"
#include "heroes/loot_box_controller.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {

void Chests::Build() {
    const Confirmation question{kit::Loc("TreasureChest"),
                                {},
                                kit::Loc("OpenChestQuestion"),
                                {kit::Loc("OpenChest"), "AcChestAcmaEkrani"},
                                "VazgecChestUnlock"};
    const ConfirmationWidgets widgets = BuildConfirmation(gm.hud->interfaceV(), "pnlChestUnlockEminMisin", question);
    pnlChestUnlockEminMisin = widgets.dialog;
    askedPicture_ = widgets.picture;
    screen_ = BuildChestScreen(scene());

    actions().Register("AcChestAcmaEkrani", this, &Chests::AcChestAcmaEkrani);
    actions().Register("VazgecChestUnlock", [this] {
        if (ChestBox) return;
        gm.sounds->OynatButonSesi();
        ForgetChest();
    });
    // Either control opens a closed chest and leaves an open one, so the screen is never left with nothing won.
    for (const char* name : {"UnlockChest", "KapaChestAcmaEkrani"}) {
        actions().Register(name, [this] {
            if (!ChestBox) return;
            !ChestBox->isOpened() && IsChestWaiting() ? UnlockChest() : KapaChestAcmaEkrani();
        });
    }
}

void Chests::AskToOpen(int inventorySlot) {
    if (ChestBox) return;
    acilmakUzereOlanChest = gm.inventory->ItemAt(inventorySlot);
    acilmakUzereOlanChestSlotIndeksi = inventorySlot;
    askedPicture_->sprite = kit::PictureOf(acilmakUzereOlanChest->ItemIcon);
    pnlChestUnlockEminMisin->ShowInFront();
}

bool Chests::IsChestWaiting() const {
    return acilmakUzereOlanChest && gm.inventory->ItemAt(acilmakUzereOlanChestSlotIndeksi) == acilmakUzereOlanChest;
}

void Chests::ForgetChest() {
    acilmakUzereOlanChest = nullptr;
    acilmakUzereOlanChestSlotIndeksi = -1;
    pnlChestUnlockEminMisin->SetActive(false);
}

void Chests::AcChestAcmaEkrani() {
    if (ChestBox) return;
    if (!IsChestWaiting()) return ForgetChest();
    screen_.title->SetText(kit::Loc(acilmakUzereOlanChest->nameKey));
    screen_.winnings->SetActive(false);
    screen_.btnUnlockChest->SetActive(false);
    screen_.btnUnlockChest->label->SetText(kit::Loc("OpenChest"));
    screen_.btnClose->SetActive(true);
    screen_.InterfaceYedek->SetActive(true);
    gm.hud->interfaceV().SetActive(false);

    ChestBox = screen_.stage->object().CreateChild("ChestBox").Add<LootBoxController>(*acilmakUzereOlanChest);
    gm.sounds->Play("chest_arrive");
    RestartRoutine(show_, AktiflestirUnlockChestButtonEnum());
}

Routine Chests::AktiflestirUnlockChestButtonEnum() {
    co_await Wait(0.5);
    screen_.btnUnlockChest->SetActive(true);
}

void Chests::UnlockChest() {
    FillWinnings(PayOut());
    ForgetChest();
    gm.sounds->Play("chest_open");
    ChestBox->OlusturEfekt();
    RestartRoutine(show_, AcChesttenDusenItemTextleri());
}

ChestContents Chests::PayOut() {
    const ChestContents contents =
        RollChest(acilmakUzereOlanChest->rarity, platform().assets.Get<ItemCatalogue>(), saves.Get(keys::oyunZorlugu),
                  saves.Get(keys::itemDropRateLevel), random());
    // Freeing the chest's own slot first leaves room for the item even in a full inventory.
    gm.inventory->Put(acilmakUzereOlanChestSlotIndeksi, kNoItem);
    gm.inventory->Put(gm.inventory->GetirIlkBosSlot(), contents.itemID);
    gm.wallet->ArtirToplamAltin(contents.gold, true);
    gm.wallet->ArtirToplamGem(contents.gems, false, false);
    gm.dailyQuests->KontrolEtGunlukChestAcmaGorevi();
    return contents;
}

void Chests::FillWinnings(const ChestContents& contents) {
    const Item& item = *platform().assets.Get<ItemCatalogue>().Find(contents.itemID);
    ShowItem(*screen_.imgChesttenDusenItemIkon, &item);
    screen_.classIcon->sprite = ClassIcon(item.itemClass);
    screen_.txtChesttenDusenItemAdi->Colored(ColorOf(item.rarity)).SetText(kit::Loc(item.nameKey));
    screen_.txtChesttenDusenAltin->SetText(fmt::format("+{} {}", contents.gold, Localized("Gold")));
    screen_.txtChesttenDusenGem->SetText(fmt::format("+{} {}", contents.gems, Localized("Gems")));
}

Routine Chests::AcChesttenDusenItemTextleri() {
    constexpr float kBeat = 0.4f;
    screen_.btnUnlockChest->SetActive(false);
    screen_.btnClose->SetActive(false);
    co_await Wait(kBeat);

    // The winnings spring out of the chest.
    Object& winnings = *screen_.winnings;
    winnings.SetActive(true);
    for (float passed = 0; passed < kBeat; passed += time().delta) {
        const float left = 1 - passed / kBeat;
        winnings.localScale = Vec3(1 - left * left * (2.6f * left - 1.7f));
        co_await NextFrame();
    }
    winnings.localScale = Vec3(1);
    screen_.btnUnlockChest->label->SetText(kit::Loc("TakeWinnings"));
    screen_.btnUnlockChest->SetActive(true);
    screen_.btnClose->SetActive(true);
}

void Chests::KapaChestAcmaEkrani() {
    StopRoutine(show_);
    ForgetChest();
    ChestBox->object().Destroy();
    screen_.InterfaceYedek->SetActive(false);
    gm.hud->interfaceV().SetActive(true);
    gm.sounds->OynatButonSesi();
}

}  // namespace hm
