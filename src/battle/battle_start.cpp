/*
 * Takes the player from the kingdom into a battle, by one of three entries that differ in their
 * checks and in what they send onto the field. After its checks an entry marks its mode, if it has
 * one, runs the shared Begin, and then has gm.waves bring the enemies. Begin resets what the last
 * battle used up and swaps the kingdom's view, controls and music for those of a battle. The mode
 * flags are not reset here; KingdomReturn clears them when the battle is left.
 */
#include "battle/battle_start.h"

#include "battle/battle_speed.h"
#include "battle/battle_state.h"
#include "battle/monster_hunt.h"
#include "battle/potions.h"
#include "battle/skills/area_skills.h"
#include "battle/waves.h"
#include "castle/gate.h"
#include "economy/goblin.h"
#include "heroes/inventory.h"
#include "platform/scene/scene.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/effects/villagers.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/sliding_panel.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"

namespace hm {

void BattleStart::Build() {
    using kit::At, kit::Loc;
    Object& buttons = gm.hud->pnlSagOrtaBattleMode->object();
    const auto place = [](float y, float height) { return At(kit::kRightEdge, -84, y, 152, height); };
    kit::IconTextButton(buttons, "btnStartNextDay", place(44, 62), "battle", Loc("StartDay"), "StartNextDay",
                        kit::Tone::Red)
        .label->Sized(19);
    kit::IconTextButton(buttons, "btnStartEndlessMode", place(-15, 46), "endless", Loc("EndlessMode"),
                        "StartEndlessMode", kit::Tone::Blue);
    kit::IconTextButton(buttons, "btnOpenMonstersPanel", place(-66, 46), "hunt", Loc("MonsterHunt"),
                        "OpenMonstersPanel", kit::Tone::Purple);
    // The confirm button fires StartNextDay again; as the dialog is shown by then, the second call
    // gets past the check for a full inventory.
    pnlInventoryDoluUyari = &kit::Dialog(gm.hud->interfaceV(), "pnlInventoryDoluUyari", Loc("InventoryFullTitle"),
                                         Loc("InventoryFullQuestion"), {Loc("ToBattle"), "StartNextDay"},
                                         {Loc("Cancel"), "KapaInventoryDoluUyariPanel"});

    actions().Register("StartNextDay", this, &BattleStart::StartNextDay);
    actions().Register("StartEndlessMode", this, &BattleStart::StartEndlessMode);
    actions().Register("StartMonsterHunt", this, &BattleStart::StartMonsterHunt);
    actions().Register("KapaInventoryDoluUyariPanel", this, &BattleStart::KapaInventoryDoluUyariPanel);
}

void BattleStart::StartNextDay() {
    if (gm.battle->inBattle) return;
    // A negative slot means that none is free. The other two modes start without this warning.
    if (gm.inventory->GetirIlkBosSlot() < 0 && !pnlInventoryDoluUyari->shown()) {
        gm.sounds->OynatButonSesi();
        pnlInventoryDoluUyari->ShowInFront();
        return;
    }
    Begin();
    gm.waves->StartWave(0);
    gm.tutorial->DurdurOyunuTroopSpawnOgretmekIcin();
}

void BattleStart::KapaInventoryDoluUyariPanel() {
    gm.sounds->OynatButonSesi();
    pnlInventoryDoluUyari->SetActive(false);
}

void BattleStart::StartEndlessMode() {
    if (gm.battle->inBattle) return;
    // Set after the check above, since setting it during a day's battle would turn that battle
    // into an endless one.
    gm.battle->isEndlessModeActive = true;
    Begin();
    gm.waves->StartWave(0);
}

void BattleStart::StartMonsterHunt() {
    // A negative index means that no monster is chosen, so there would be nothing to hunt.
    if (gm.battle->inBattle || gm.monsterHunt->seciliMonsterIndeksi() < 0) return;
    gm.battle->isMonsterHuntActive = true;
    Begin();
    gm.waves->SpawnMonster();
}

void BattleStart::Begin() {
    BattleState& battle = *gm.battle;
    // With decided false, this makes running() true, which Deployment and BattleSpeed require
    // before they act.
    battle.inBattle = true;
    battle.decided = false;
    battle.kazanilanToplamAltin = 0;
    battle.kazanilanToplamIsci = 0;
    gm.gate->KapiCani = gm.gate->azamiCan;
    gm.areaSkills->ResetCooldowns();
    gm.potions->ResetCooldowns();
    // EndBattle left the game at normal speed, so the remembered one is applied again.
    gm.battleSpeed->AyarlaYeniSavasHizi();

    pnlInventoryDoluUyari->SetActive(false);
    gm.monsterHunt->HidePanels();
    if (!gm.cameraMovement->isBattleModeActive()) gm.cameraMovement->SwitchToBattleMode();
    gm.hud->ShowBattleControls(true);
    gm.villagers->SetShown(false);
    gm.goblin->SetShown(false);
    gm.sounds->OynatButonSesi();
    gm.sounds->PlayBattleMusic();
    // What drawing the kingdom's panels took is not wanted during the battle: the driver takes up to 10 MiB for a
    // frame of the interface's draws, more once a panel shows a hero's large picture. As at the end of a
    // battle, handing it back costs only the frame that changes the view.
    scene().RequestMemoryTidy();
}

}  // namespace hm
