/*
 * Takes the player from the result panel back to the kingdom. DonKoye reads the result, ends the
 * battle state, restores the field and then the screen, and finishes with the flying rewards, the
 * tutorial and a waiting prompt. Clearing the battle flags also guards against a second call,
 * which finds decided false and does nothing.
 */
#include "battle/kingdom_return.h"

#include <utility>

#include "battle/battle_state.h"
#include "battle/courage.h"
#include "battle/day_track.h"
#include "battle/mana.h"
#include "battle/monster_hunt.h"
#include "battle/outcome.h"
#include "battle/potions.h"
#include "battle/skills/area_skills.h"
#include "battle/waves.h"
#include "castle/gate.h"
#include "economy/goblin.h"
#include "economy/quest_manager.h"
#include "economy/shop.h"
#include "economy/special_offers.h"
#include "heroes/heroes.h"
#include "platform/scene/scene.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/effects/villagers.h"
#include "presentation/hud.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/options/options_manager.h"
#include "state/options/sharing.h"
#include "state/player_level.h"
#include "state/save/save_cycle.h"
#include "troops/garrison.h"

namespace hm {

void KingdomReturn::DonKoye() {
    BattleState& battle = *gm.battle;
    if (!battle.decided) return;
    const bool won = gm.outcome->won();
    // Worked out before the flags below are cleared; read later, a won hunt would count as a won
    // day.
    const bool wonDay = won && !battle.isMonsterHuntActive;
    battle.inBattle = battle.decided = false;
    battle.isEndlessModeActive = battle.isMonsterHuntActive = false;

    gm.saveCycle->ResumeAfterBattle();
    RestoreField();
    RestoreScreen();

    // Reads the gold before it is set to zero; a battle whose kills paid none sends no coins.
    if (battle.kazanilanToplamAltin != 0) gm.flyingIcons->OlusturCoinsDonKoye(5);
    battle.kazanilanToplamAltin = 0;
    battle.kazanilanToplamIsci = 0;
    // A won monster hunt takes neither branch, so it moves neither the day track nor the tutorial.
    if (wonDay) {
        gm.dayTrack->SendGem();
        gm.tutorial->GecBirSonrakiEgitime();
    } else if (!won) {
        gm.tutorial->RepeatBattleLesson();
    }
    OpenWaitingPrompt();
    // The battle's figures, effects and pictures are gone with this frame.
    scene().RequestMemoryTidy();
}

void KingdomReturn::RestoreField() {
    gm.courage->ClearLoot();
    // Must come before Rebuild and YukleMeleeHerolar below, or it would remove the new units along
    // with the old.
    gm.battle->OrtadanKaldirAskerler();
    gm.battle->OrtadanKaldirDusmanlar();
    gm.waves->Reset();
    gm.monsterHunt->ClearChoice();

    gm.areaSkills->ResetCooldowns();
    gm.potions->ResetCooldowns();
    gm.gate->DuzenleKapiCani();
    gm.mana->DuzenleMana();
    gm.courage->DuzenleCouragePoint();

    gm.garrison->Rebuild();
    gm.heroes->YukleMeleeHerolar();
    gm.villagers->SetShown(true);
    gm.goblin->SetShown(true);
}

void KingdomReturn::RestoreScreen() {
    gm.outcome->HideResult();
    gm.areaSkills->HideAimOverlays();
    gm.shop->CloseShopPanel();
    gm.options->KapaOptionsPanel();
    gm.quests->KapaQuestsPanel();
    gm.cameraMovement->SwitchToCameraView(1, false);
    gm.hud->ShowBattleControls(false);
    gm.sounds->OynatButonSesi();
    gm.sounds->PlayKingdomMusic();
}

void KingdomReturn::OpenWaitingPrompt() {
    // At most one prompt opens: when an offer does, the rate request keeps its flag for a later
    // return.
    if (gm.offers->OpenWaitingOffer()) return;
    if (std::exchange(gm.playerLevel->oylamaSorulsunMu, false)) gm.sharing->ShowRatePopup();
}

}  // namespace hm
