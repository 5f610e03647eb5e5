/*
 * Decides whether a talent can be bought, and buys it one level at a time. Upgrade asks Assess,
 * spends the point, stores the level and then lets ApplyAtOnce update the part of the game
 * concerned. Levels are read from the saves for each question, so there is no copy here to
 * refresh.
 */
#include "talents/talent_manager.h"

#include "battle/courage.h"
#include "battle/mana.h"
#include "castle/gate.h"
#include "state/player_level.h"
#include "troops/wall_units.h"

namespace hm {

bool TalentManager::IsOpen(const Talent& talent) const {
    const Talent* needed = talent.needs();
    // Climbs from talent to needed talent until a root, which needs nothing and is open. One
    // uncapped talent on the way closes all that follow it.
    return !needed || (IsCapped(*needed) && IsOpen(*needed));
}

TalentManager::Purchase TalentManager::Assess(const Talent& talent) const {
    // The order decides which reason is given: a locked talent reports its prerequisite even when
    // there is no point to spend either.
    if (talent.needs() && !IsCapped(*talent.needs())) return Purchase::PrerequisiteMissing;
    if (IsCapped(talent)) return Purchase::AtCap;
    if (saves.Get(keys::talentPoint) < 1) return Purchase::NoPoint;
    return Purchase::Bought;
}

TalentManager::Purchase TalentManager::Upgrade(const Talent& talent) {
    if (const Purchase answer = Assess(talent); answer != Purchase::Bought) return answer;
    gm.playerLevel->HarcaTalentPoint();
    // The level is stored before ApplyAtOnce, so whatever that call reads from the saves is
    // already the new level.
    saves.Add(talent.level, 1);
    ApplyAtOnce(talent);
    return Purchase::Bought;
}

void TalentManager::ApplyAtOnce(const Talent& talent) {
    // Rows are unique to their keys, so they identify the talent. A talent without a case needs no
    // call and falls through.
    switch (talent.level.row) {
        case keys::archerAttackSpeedLevel.row:
            return gm.wallUnits->SetArchersAttackSpeed();
        case keys::wizardAttackSpeedLevel.row:
            return gm.wallUnits->SetWizardsAttackSpeed();
        case keys::archerRangeLevel.row:
            return gm.wallUnits->SetArchersRange();
        case keys::wizardRangeLevel.row:
            return gm.wallUnits->SetWizardsRange();
        case keys::archerDamageLevel.row:
            return gm.wallUnits->SetArchersDamage();
        case keys::wizardDamageLevel.row:
            return gm.wallUnits->SetWizardsDamage();
        case keys::wallHpAmountLevel.row:
            return gm.gate->DuzenleKapiCani();
        case keys::manaAmountLevel.row:
            return gm.mana->DuzenleMana();
        case keys::couragePointAmountLevel.row:
            return gm.courage->DuzenleCouragePoint();
    }
}

}  // namespace hm
