#pragma once

#include <string_view>

namespace hm {

/// The steps that the tutorial's rules refer to. The others only follow one another.
namespace tutorial_step {
inline constexpr int kStartDay = 5;
inline constexpr int kSendTroop = 6;
inline constexpr int kSpeedUp = 7;
inline constexpr int kReturn = 8;
inline constexpr int kHeroesHall = 13;
inline constexpr int kPickItem = 17;
inline constexpr int kCloseHall = 19;
inline constexpr int kTroops = 20;
}  // namespace tutorial_step

/// For each step, the control that it lifts: its name or its action. Step n is explained by the text "Tutorial_n".
inline constexpr std::string_view egitimButonlari[] = {
    // The daily deals
    "btnDailyDeals", "AlBedavaAltin", "AlBedavaGem", "btnCloseDailyDeals",
    // The first day
    "btnBattleMode", "StartNextDay", "SpawnSwordsman", "SetGameSpeed_x1_5", "DonKoye",
    // A talent
    "btnTalents", "OpenMeleeUnitHPTalentAciklama", "UpgradeMeleeHP", "btnCloseTalents",
    // A hero
    "btnHeroesHall", "OpenMeleeHeroUnlockEminMisin_1", "UnlockMeleeHero_1", "OpenInventory", "Inventory_0_0",
    "EquipItem", "btnCloseHeroesHall",
    // The troops
    "btnTroops", "UpgradeSwordsman", "btnCloseTroops", "btnNormalMode",
    // The farm and the wall
    "btnFarm", "ToplaUrunlerFarm", "btnCloseFarm", "btnCastle", "UpgradeWall", "btnCloseCastle",
    // The shop
    "btnShop", "OpenShopMiscellaneousTab", "AlBedavaCanIksiri", "CloseShopPanel"};

static_assert(egitimButonlari[tutorial_step::kStartDay] == "StartNextDay" &&
              egitimButonlari[tutorial_step::kReturn] == "DonKoye" &&
              egitimButonlari[tutorial_step::kHeroesHall] == "btnHeroesHall" &&
              egitimButonlari[tutorial_step::kTroops] == "btnTroops");

}  // namespace hm
