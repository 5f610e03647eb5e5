/*
 * Runs the monster list and the details panel, from which a hunt is chosen. Opening the details
 * stores the monster and its level, and the name and the rewards are worked out from that pair.
 * The panel actions do nothing during a battle, so the choice can't change under a running hunt.
 */
#include "battle/monster_hunt.h"

#include <fmt/core.h>

#include "battle/battle_state.h"
#include "battle/units/unit_templates.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"

namespace hm {

void MonsterHunt::Build() {
    panels_ = BuildMonsterPanels(gm.hud->interfaceV());
    actions().Register("OpenMonstersPanel", this, &MonsterHunt::OpenMonstersPanel);
    actions().Register("CloseMonstersPanel", this, &MonsterHunt::CloseMonstersPanel);
    actions().Register("OpenMonsterDetails", this, &MonsterHunt::OpenMonsterDetails);
    actions().Register("CloseMonsterDetails", this, &MonsterHunt::CloseMonsterDetails);
}

std::string MonsterHunt::ChosenName() const {
    return Localized(fmt::format("Monster_{}", chosen_));
}

void MonsterHunt::YukleMonsterPerdeleri() {
    for (const MonsterGroup& group : kMonsterGroups) {
        bool reached = true;
        for (int index = group.first; index < group.first + group.count; ++index) {
            // The curtain is set before this monster's own level is looked at, so a group's first
            // is always open. With levels 2, 1, 1 the first two are open and the third is covered.
            panels_.entries[index].curtain->SetActive(!reached);
            // A level above 1 counts as beaten. One unbeaten monster keeps reached false for the
            // rest of its group.
            reached = reached && saves.Get(keys::MonsterLevel[index]) > 1;
        }
    }
}

void MonsterHunt::KaldirMonsterPerdesi(int MonsterIndeksi) {
    // After a group's last comes the next group's first, which never has a curtain.
    if (MonsterIndeksi + 1 < kMonsterCount) panels_.entries[MonsterIndeksi + 1].curtain->SetActive(false);
}

void MonsterHunt::OpenMonstersPanel() {
    if (gm.battle->inBattle) return;
    gm.sounds->OynatButonSesi();
    for (int index = 0; index < kMonsterCount; ++index) {
        // Levels are read anew at each opening, since Build leaves these labels without a number.
        const int level = saves.Get(keys::MonsterLevel[index]);
        panels_.entries[index].level->SetText(fmt::format("{} {}", Localized("LevelShort"), level));
    }
    panels_.pnlMonsters->ShowInFront();
}

void MonsterHunt::CloseMonstersPanel() {
    if (gm.battle->inBattle) return;
    // This also clears the choice and plays the button sound, so neither is done here.
    CloseMonsterDetails();
    HidePanels();
}

void MonsterHunt::OpenMonsterDetails(int secilmekUzereOlanMonsterIndeksi) {
    const int index = secilmekUzereOlanMonsterIndeksi;
    if (gm.battle->inBattle || index < 0 || index >= kMonsterCount) return;
    gm.sounds->OynatButonSesi();
    // Both fields must be set before the labels are filled, because ChosenName and rewards read
    // them.
    chosen_ = index;
    // A copy of the saved level: raising that level later doesn't change the rewards of this
    // choice.
    level_ = saves.Get(keys::MonsterLevel[index]);

    panels_.picture->sprite = kit::PictureOf(MonsterId(index));
    panels_.name->SetText(ChosenName());
    panels_.level->SetText(fmt::format("{} {}", Localized("Level"), level_));
    panels_.gold->SetNumber(rewards().MonsterAltinOdulu);
    panels_.gems->SetNumber(rewards().MonsterGemOdulu);
    panels_.workers->SetNumber(rewards().MonsterWorkerOdulu);
    panels_.pnlMonsterDetails->ShowInFront();
}

void MonsterHunt::CloseMonsterDetails() {
    if (gm.battle->inBattle) return;
    gm.sounds->OynatButonSesi();
    panels_.pnlMonsterDetails->SetActive(false);
    ClearChoice();
}

void MonsterHunt::HidePanels() {
    panels_.pnlMonsters->SetActive(false);
    panels_.pnlMonsterDetails->SetActive(false);
}

}  // namespace hm
