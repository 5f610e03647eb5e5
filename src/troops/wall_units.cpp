/*
 * Keeps the units on the wall in step with the saved levels. Yukle runs Grow for each wall troop;
 * Grow fills or replaces slots and then hands out attack speed, range and damage. The setters can
 * also run alone, since they read WallStats afresh and store nothing here.
 */
#include "troops/wall_units.h"

#include "battle/units/unit_factory.h"
#include "castle/castle_rules.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/world.h"
#include "troops/formations.h"
#include "troops/troop_stats.h"

namespace hm {
namespace {

Place PlaceOnWall(AssetFiles& assets, const Saves& saves, Troop troop, int slot) {
    return assets.Get<WorldLayout>().OnWall(troop == Troop::Archer ? "wall_archers" : "wall_wizards", slot,
                                            WallModelAt(saves.Get(keys::wallSeviyeIndeksi)));
}

// Leaves out empty slots, so an index into the result is a slot number only while the slots are
// filled without gaps. Grow and SetPositions both count on that.
std::vector<WallShooter*> Present(const auto& slots) {
    std::vector<WallShooter*> units;
    for (const auto& unit : slots) {
        if (unit) units.push_back(unit.get());
    }
    return units;
}

}  // namespace

void WallUnits::Yukle() {
    for (Troop troop : kWallTroops) Grow(troop);
}

std::vector<WallShooter*> WallUnits::Units(Troop troop) const {
    return troop == Troop::Archer ? Present(archers) : Present(wizards);
}

void WallUnits::Grow(Troop troop) {
    const int level = saves.Get(InfoOf(troop).level);
    const std::vector<WallShooter*> standing = Units(troop);
    // With 3 units standing and 4 due, slots 0 to 2 are checked and slot 3 is created. Units
    // beyond the due count are left alone. The count must stay within the arrays, 7 archers and 6
    // wizards.
    for (int slot = 0; slot < UnitCount(troop, level); ++slot) {
        const std::string id = TroopTemplateId(saves, troop, UnitTier(troop, level, slot));
        if (slot < std::ssize(standing)) {
            if (standing[slot]->base().id == id) continue;
            standing[slot]->Dismiss();
        }
        Create(troop, slot, id);
    }
    // Comes after the loop so that new units get their stats too, and runs even when no template
    // changed.
    SetAttackSpeed(troop);
    SetRange(troop);
    SetDamage(troop);
}

void WallUnits::Create(Troop troop, int slot, const std::string& id) {
    const Place place = PlaceOnWall(platform().assets, saves, troop, slot);
    if (troop == Troop::Archer) {
        archers[slot] = CreateArcher(gm, id, place.position, place.rotation());
    } else {
        wizards[slot] = CreateMage(gm, id, place.position, place.rotation());
    }
}

void WallUnits::SetPositions(Troop troop) {
    for (int slot = 0; WallShooter * unit : Units(troop)) {
        const Place place = PlaceOnWall(platform().assets, saves, troop, slot++);
        unit->object().SetPosition(place.position);
        unit->object().SetRotation(place.rotation());
    }
}

void WallUnits::SetAttackSpeed(Troop troop) {
    for (WallShooter* unit : Units(troop)) unit->SetAttackSpeed(WallStats(saves, troop).attackSpeed);
}

void WallUnits::SetRange(Troop troop) {
    for (WallShooter* unit : Units(troop)) unit->Range() = WallStats(saves, troop).range;
}

void WallUnits::SetDamage(Troop troop) {
    for (WallShooter* unit : Units(troop)) unit->Damage() = WallStats(saves, troop).damage;
}

}  // namespace hm
