/*
 * Runs the troops panel: it sells levels for gold and switches between the cards and the three
 * sheets. An upgrade saves the new level first and then passes it on to the announcement, the
 * elements and either the wall or the garrison, which read the saves or compare the level with the
 * one before. The sheets exclude each other, and opening the panel hides them, so it starts on its
 * cards.
 */
#include "troops/troops_manager.h"

#include "platform/ui/widget.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"
#include "troops/elements.h"
#include "troops/formations.h"
#include "troops/garrison.h"
#include "troops/wall_units.h"

namespace hm {

void TroopsManager::Build() {
    panel_ = BuildTroopsPanel(gm.hud->interfaceV(), saves, *gm.wallet);
    gm.cameraMovement->SetPanel(View::Troops, *panel_.pnlTroops, {.opened = [this] { HideSheets(); }});

    for (const TroopInfo& info : kTroops) {
        // The reference is to an entry of the constant table kTroops, so it stays valid after the
        // loop.
        actions().Register("Upgrade" + std::string(info.name), [this, &info] { Upgrade(info.troop); });
    }
    const auto registerSheet = [this](const char* toggle, const char* close, ui::Widget* sheet) {
        // The pointer is copied into both actions, since the parameter ends with this call.
        actions().Register(toggle, [this, sheet] { Toggle(*sheet); });
        actions().Register(close, [this, sheet] {
            gm.sounds->OynatButonSesi();
            sheet->SetActive(false);
        });
    };
    registerSheet("OpenArrowsPanel", "CloseArrowsPanel", panel_.pnlArrows);
    registerSheet("OpenSpellsPanel", "CloseSpellsPanel", panel_.pnlSpells);
    registerSheet("AcTroopDetails", "KapaTroopDetails", panel_.TroopsDetails);
}

void TroopsManager::Upgrade(Troop troop) {
    const Key<int> level = InfoOf(troop).level;
    // The price is that of the level being left: swordsmen going from level 1 to 2 pay 1 * 71 + 25
    // = 96. If the gold is not paid, the level and the units stay as they are.
    if (gm.wallet->TryPayGold(TroopUpgradePrice(troop, saves.Get(level)))) {
        // Must precede the calls below: the elements look for the exact new level, and Grow
        // compares it with the level before.
        saves.Add(level, 1);
        Announce(troop, saves.Get(level));
        if (troop == Troop::Archer) gm.elements->AktiflestirUygunOku();
        if (troop == Troop::Wizard) gm.elements->AktiflestirUygunMageBoltu();
        StandsOnWall(troop) ? gm.wallUnits->Grow(troop) : gm.garrison->Grow(troop);
        gm.sounds->OynatAltinSesi();
    }
    if (troop == Troop::Swordsman) gm.tutorial->GecBirSonrakiEgitime();
}

void TroopsManager::Announce(Troop troop, int newLevel) const {
    // Most levels change no unit and pass without a text. Swordsmen at level 14 have their next
    // change at 16, so nothing is shown; with no change left, the empty optional differs from the
    // level too.
    if (NextChangeLevel(troop, newLevel - 1) != newLevel) return;
    // Tells the two kinds of change apart. Archers at level 4 go from 1 to 2 units and count as
    // joined; at level 28 they stay at 7, so it is an improvement.
    const bool joined = UnitCount(troop, newLevel) > UnitCount(troop, newLevel - 1);
    gm.texts->Show(joined ? InfoOf(troop).unlocked : InfoOf(troop).improved);
}

void TroopsManager::Toggle(ui::Widget& sheet) {
    gm.sounds->OynatButonSesi();
    // Has to be read before HideSheets, which would make it false and leave the button unable to
    // close its own sheet.
    const bool wasShown = sheet.object().activeSelf();
    HideSheets();
    sheet.SetActive(!wasShown);
}

void TroopsManager::HideSheets() {
    for (ui::Widget* sheet : {panel_.pnlArrows, panel_.pnlSpells, panel_.TroopsDetails}) sheet->SetActive(false);
}

}  // namespace hm
