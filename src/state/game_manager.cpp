/*
 * Makes the concerns, builds them and loads the saved state into them. Awake first adds them all
 * as components of this object and sets the member pointers, then runs each Build; Start later
 * runs each Yukle through the method of that name. Both loops walk `concerns_`, so the order of
 * the Make calls is the order of every phase.
 */
#include "state/game_manager.h"

#include "battle/battle_speed.h"
#include "battle/battle_start.h"
#include "battle/battle_state.h"
#include "battle/courage.h"
#include "battle/day_track.h"
#include "battle/deployment.h"
#include "battle/kingdom_return.h"
#include "battle/mana.h"
#include "battle/monster_hunt.h"
#include "battle/outcome.h"
#include "battle/potions.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/support_skills.h"
#include "battle/waves.h"
#include "castle/castle_scene.h"
#include "castle/gate.h"
#include "castle/siege_upgrades.h"
#include "castle/stances.h"
#include "castle/wall.h"
#include "economy/alchemy_lab_manager.h"
#include "economy/daily_deals.h"
#include "economy/daily_quests.h"
#include "economy/goblin.h"
#include "economy/gold_producers.h"
#include "economy/production.h"
#include "economy/quest_manager.h"
#include "economy/reminders.h"
#include "economy/rewarded_videos.h"
#include "economy/shop.h"
#include "economy/special_offers.h"
#include "heroes/chests.h"
#include "heroes/equipment.h"
#include "heroes/heroes.h"
#include "heroes/heroes_hall.h"
#include "heroes/inventory.h"
#include "heroes/item_details.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/effects/villagers.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/account/accounts.h"
#include "state/account/ad_consent.h"
#include "state/account/cloud_upload.h"
#include "state/game_pause.h"
#include "state/game_sounds.h"
#include "state/language/language_choice.h"
#include "state/options/graphics_options.h"
#include "state/options/options_manager.h"
#include "state/options/sharing.h"
#include "state/player_level.h"
#include "state/save/save_cycle.h"
#include "state/wallet.h"
#include "state/word_generator.h"
#include "talents/talent_manager.h"
#include "talents/talent_screen.h"
#include "troops/elements.h"
#include "troops/garrison.h"
#include "troops/troops_manager.h"
#include "troops/wall_units.h"

namespace hm {

// Each member's pointer type picks the component to add. The comma fold runs from left to right:
// `Make(stances, siege)` adds, stores and lists Stances before it makes SiegeUpgrades. A concern's
// constructor therefore still sees null for itself and for those after it.
template <class... Concerns>
void GameManager::Make(Concerns*&... members) {
    (concerns_.push_back(members = &object().Add<Concerns>(*this)), ...);
}

// All concerns are made before the first Build, so a Build may keep a pointer to any other. It may
// use what another one has built only if that one stands earlier here. Moving a name changes the
// build and load order.
void GameManager::Awake() {
    Make(hud, sounds, pause, texts, flyingIcons, cameraMovement, villagers);
    Make(wallet, playerLevel, saveCycle, options, graphics, languages, sharing, accounts, cloudUpload, adConsent);
    Make(battle, battleStart, waves, outcome, battleSpeed, kingdomReturn, dayTrack, monsterHunt, mana, potions, courage,
         deployment, areaSkills, supportSkills);
    Make(stances, siege, wall, castleScene, gate);
    Make(heroesHall, heroes, equipment, inventory, itemDetails, chests);
    Make(talents, talentScreen, troops, garrison, wallUnits, elements);
    Make(shop, offers, dailyDeals, videos, dailyQuests, quests, producers, alchemyLabs, goblin, production, reminders);
    Make(tutorial);
    for (Concern* concern : concerns_) concern->Build();
    scene().actions().Register("OlusturKelime", [this] { OlusturKelime(platform().random); });
}

// Public, so it can run again after Start; each concern's Yukle must then cope with being
// repeated.
void GameManager::Yukle() {
    for (Concern* concern : concerns_) concern->Yukle();
}

}  // namespace hm
