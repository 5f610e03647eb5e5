#pragma once

#include <string_view>

/// The states that the benchmark measures, set up as a player would reach them, in the steps of a scenario.
namespace hm::bench_states {

/// A player who has finished the tutorial, in the kingdom.
inline constexpr std::string_view kKingdom = R"(
consent
set EgitimTamamlandiMi 1
start
wait 1
)";

/// The camera glides from view to view and is dragged about, which redraws the scenery.
inline constexpr std::string_view kKingdomTour = R"(
tap btnCastle
wait 1.2
tap btnFarm
wait 1.2
tap btnInventory
wait 1.2
tap KapaHerhangiBirPanel
wait 1
drag 900 420 300 380
wait 0.5
drag 300 380 900 420
wait 0.5
)";

/// The last wall milestone, every garrison slot filled with its top tier, twelve heroes at the level from which
/// every blow sets a special off, every skill, and enemies strong enough to crowd the field.
inline constexpr std::string_view kBusiestBattle = R"(
consent
set EgitimTamamlandiMi 1
set wallSeviyeIndeksi 228
set oyunZorlugu 80
set swordsmanLevel 60
set spearmanLevel 40
set javelinmanLevel 45
set cavalryLevel 50
set archerLevel 110
set wizardLevel 95
set MeleeHeroLevel_1 50
set MeleeHeroLevel_2 50
set MeleeHeroLevel_3 50
set MeleeHeroLevel_4 50
set MeleeHeroLevel_5 50
set MeleeHeroLevel_6 50
set RangedHeroLevel_1 50
set RangedHeroLevel_2 50
set RangedHeroLevel_3 50
set RangedHeroLevel_4 50
set RangedHeroLevel_5 50
set RangedHeroLevel_6 50
set healSkillLevel 1
set wizardSpecialSkillLevel 1
set swordsmanSpecialAttackLevel 1
set manaAmountLevel 5
set reducedSkillManaCostLevel 5
set couragePointAmountLevel 5
set manaIksiriMiktari 999
start
tap SwitchToBattleMode
wait 3
tap StartNextDay
wait 10
)";

/// Every troop that courage allows and every skill at once, then the fight that follows.
inline constexpr std::string_view kBattleVolley = R"(
tap SpawnSwordsman
tap SpawnCavalry
tap btnMeleeHeroSkill
tap btnBallista
tap btnFireball
tap btnFrostball
tap btnHealSkill
tap btnArcherBuff
tap btnSwordsmanSpecialSkill
tap btnWizardSpecialSkill
tap 760 250
tap btnCatapult
tap 760 250
wait 3
tap KullanManaIksiri
tap SpawnSpearman
tap SpawnJavelinman
wait 3
)";

}  // namespace hm::bench_states
