#pragma once

#include <string_view>

#include "battle/units/archer_manager.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/units/friend_tower_manager.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "battle/units/mage_manager.h"

/// Each of these makes a whole unit from a template's id, and enters it in the list of `BattleState` that it belongs
/// to. Wall archers and wizards have no list there.
namespace hm {

/// It faces the enemy.
FriendlySwordsmanManager& CreateFriendly(GameManager& gm, std::string_view id, Vec3 position);
/// It faces the gate.
EnemySwordsmanManager& CreateEnemy(GameManager& gm, std::string_view id, Vec3 position);
ArcherManager& CreateArcher(GameManager& gm, std::string_view id, Vec3 position, Quat rotation);
MageManager& CreateMage(GameManager& gm, std::string_view id, Vec3 position, Quat rotation);
/// Whichever of the above the hero is, with its special attack.
Unit& CreateHero(GameManager& gm, int heroIndex, Vec3 position, Quat rotation);

/// Arms an object that shows the model of a tower of that tier.
FriendTowerManager& CreateTurret(GameManager& gm, Object& tower, int tier);

}  // namespace hm
