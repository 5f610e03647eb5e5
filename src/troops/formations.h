#pragma once

#include <optional>

#include "platform/core/math.h"
#include "troops/troop.h"

/// How many units of each troop stand ready at a level, of which tier, and where.
namespace hm {

/// The units stand in the first slots: up to four of a melee troop, seven archers or six wizards.
int UnitCount(Troop troop, int level);
int SlotCount(Troop troop);
/// The tier of the unit in that slot. The garrison improves all at once, and the wall one unit at a time.
int UnitTier(Troop troop, int level, int slot = 0);
/// The next level at which a unit is added or improved.
std::optional<int> NextChangeLevel(Troop troop, int level);

/// A stationed melee unit's post, measured from the waiting point before the gate.
Vec3 PostOffset(Troop troop, int slot);
/// The tier of a melee troop that is sent out for courage.
int SentTier(Troop troop, int level);

}  // namespace hm
