/*
 * Runs the shop panel and carries out its trades. Build makes the panel and the cards, whose
 * actions lead to the SatinAl methods here, and Yukle then brings the skins and the bonus marks
 * into line with the save. A trade that costs gems checks or takes the payment before it hands
 * anything over. Skins and gem packs also store their state in the save, then refresh their cards
 * from it.
 */
#include "economy/shop.h"

#include "battle/battle_state.h"
#include "battle/potions.h"
#include "economy/daily_deals.h"
#include "economy/daily_quests.h"
#include "economy/quest_manager.h"
#include "economy/shop_card.h"
#include "heroes/heroes.h"
#include "heroes/inventory.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/account/cloud_upload.h"
#include "state/game_sounds.h"
#include "state/wallet.h"
#include "troops/garrison.h"

namespace hm {

void Shop::Build() {
    panel_ = BuildShopPanel(gm.hud->interfaceV());
    actions().Register("OpenShopPanel", this, &Shop::OpenShopPanel);
    actions().Register("CloseShopPanel", this, &Shop::CloseShopPanel);
    // The index is cast to ShopTab, so the order of panel_.tabs must match the order of the enum.
    for (int index = 0; index < kShopTabCount; ++index) {
        actions().Register(panel_.tabs[index]->action.name, [this, index] {
            gm.sounds->OynatButonSesi_2();
            OpenTab(static_cast<ShopTab>(index));
        });
    }
    BuildGoblinCard();
    BuildSkinCards();
    BuildChestCards();
    BuildTreasureCards();
    BuildGemCards();
}

// Needs the cards from Build, since both calls go through the widgets that were stored there.
void Shop::Yukle() {
    YukleCavalrySkins();
    YukleSatinAlimlar();
}

Object& Shop::Page(ShopTab tab) const {
    return panel_.pages[static_cast<int>(tab)]->content();
}

void Shop::OpenShopPanel() {
    // The shop button stays on screen in battle, for its dots: a tap there tells why it waits.
    if (gm.battle->inBattle) return gm.texts->Show(Notice::CannotLeaveBattle);
    // A second call while the panel is open would replay the sound, jump back to the gems tab and
    // call the tutorial again.
    if (panel_.pnlShop->shown()) return;
    gm.sounds->Play("shop_open");
    panel_.pnlShop->ShowInFront();
    gm.cameraMovement->SetBarsCovered(true);
    OpenTab(ShopTab::Gems);
    gm.tutorial->GecBirSonrakiEgitime();
}

void Shop::CloseShopPanel() {
    if (!panel_.pnlShop->shown()) return;
    gm.sounds->OynatButonSesi_2();
    panel_.pnlShop->SetActive(false);
    gm.cameraMovement->SetBarsCovered(false);
    panel_.ClearTints();
    TurnCardsFaceUp();
    gm.tutorial->GecBirSonrakiEgitime();
}

void Shop::OpenTab(ShopTab tab) {
    panel_.ShowPage(tab);
    // Without this, a card left on its description would still show it when the player comes back
    // to the tab.
    TurnCardsFaceUp();
    // OpenShopPanel opens the gems tab, which skips this line, so its own tutorial call is not
    // doubled.
    if (tab == ShopTab::Miscellaneous) gm.tutorial->GecBirSonrakiEgitime();
}

void Shop::TurnCardsFaceUp() const {
    for (ShopCard* card : twoFacedCards_) card->ShowFront();
}

void Shop::RefreshDots() const {
    const bool quest = gm.dailyQuests->KontrolEtAktifGunlukGorevVarMi();
    const bool achievement = gm.quests->KontrolEtTamamlanmisQuestVarMi();
    const bool freeItem = gm.dailyDeals->KontrolEtGunlukBedavaItemVarMi();
    panel_.txtYesilNoktaDailyQuestsTab->SetActive(quest);
    panel_.txtKirmiziNoktaAchiTab->SetActive(achievement);
    panel_.txtKirmiziNoktaMiscTab->SetActive(freeItem);
    for (const HudCommand command : {HudCommand::Shop, HudCommand::ShopBattleMode, HudCommand::ShopInBattle}) {
        gm.hud->Command(command).greenDot->SetActive(quest);
        // The shop buttons sum up the tabs: a free item alone lights the red dot here and on its
        // own tab, while a quest lights the green one.
        gm.hud->Command(command).redDot->SetActive(achievement || freeItem);
    }
}

std::optional<Notice> Shop::ChestRefusal(const ChestTrade& trade) const {
    if (!gm.wallet->CanPayGems(trade.price)) return Notice::NotEnoughGems;
    // Each chest needs its own slot, so the pack of three is refused when two are free.
    if (!gm.inventory->SuKadarSlotlukYerVarMi(static_cast<int>(trade.chests.size()))) return Notice::InventoryFull;
    return std::nullopt;
}

void Shop::SatinAlChest(const ChestTrade& trade) {
    // Both conditions are checked before anything changes, so a refused pack hands over no chest
    // and takes no gems.
    if (const std::optional<Notice> refusal = ChestRefusal(trade)) return gm.texts->Show(*refusal);
    for (const Rarity rarity : trade.chests) gm.inventory->VerItem(ChestId(rarity));
    gm.wallet->AzaltToplamGem(trade.price, true);
    gm.texts->Show(trade.received);
}

void Shop::SatinAlAltinGemle(const GoldTrade& trade) {
    if (!gm.wallet->TryPayGems(trade.price, false)) return;
    gm.wallet->ArtirToplamAltin(trade.gold, true);
    gm.sounds->OynatAltinSesi();
}

void Shop::SatinAlCanIksiri() {
    if (gm.wallet->TryPayGems(kPotionsPrice)) gm.potions->ArtirHPPot(kPotionsPerTrade, true);
}

void Shop::SatinAlManaIksiri() {
    if (gm.wallet->TryPayGems(kPotionsPrice)) gm.potions->ArtirMPPot(kPotionsPerTrade, true);
}

void Shop::SatinAlOzelCavalry(int skin) {
    if (gm.battle->inBattle) return;
    if (saves.Get(keys::CavalrySkinAcikMi[skin])) {
        gm.sounds->OynatButonSesi();
        // Tapping the worn skin takes it off and tapping another owned one replaces it: with skin
        // 1 active, a tap on 1 gives kNoCavalrySkin and a tap on 2 gives 2.
        aktifCavalrySkinIndeksi = aktifCavalrySkinIndeksi == skin ? kNoCavalrySkin : skin;
    } else {
        if (!gm.wallet->TryPayGems(kCavalrySkinPrices[skin])) return;
        saves.Set(keys::CavalrySkinAcikMi[skin], true);
        aktifCavalrySkinIndeksi = skin;
    }
    // Runs after both branches, since buying, wearing and taking off all change the active skin.
    YukleCavalrySkins();
    gm.garrison->Rebuild();
    gm.heroes->YukleMeleeHerolar();
}

void Shop::SatinAlGem(const GemPack& pack) {
    // Must be read before the flag is set below. The pack of 550 pays 550 the first time and 275
    // from then on.
    const bool first = saves.Get(pack.taken) == 0;
    gm.wallet->ArtirToplamGem(first ? pack.firstTime : pack.afterwards(), true, first);
    saves.Set(pack.taken, 1);
    YukleSatinAlimlar();
    // Comes last, when the gems and the flag have both been updated.
    gm.cloudUpload->SaveUserDataToCloud();
}

}  // namespace hm
