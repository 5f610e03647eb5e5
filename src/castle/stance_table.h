/*
 * Defines the four castle stances as constant data: what each costs, where its purchase is saved
 * and which bonuses it gives. The selection is saved as an index into `kStances`, and
 * `SelectedStanceBonuses` turns it back into percentages.
 */
#pragma once

#include <array>
#include <string_view>

#include "presentation/notice.h"
#include "state/save/saves.h"

namespace hm {

/// What a stance adds, in percent.
struct StanceBonuses {
    int CastleSwordsmanHp = 0;
    int CastleSpearmanHp = 0;
    int CastleCavalryHp = 0;
    int CastleSwordsmanAttack = 0;
    int CastleSpearmanAttack = 0;
    int CastleCavalryAttack = 0;
    int CastleTowerAttack = 0;
    int CastleCatapultAttack = 0;
    int CastleWallHp = 0;
};

// Entries refer to save keys, so the table itself holds no player state.
struct Stance {
    /// The stem of its actions, widgets and text key.
    std::string_view name;
    std::string_view icon;
    int gems;
    // Whether the stance is owned, which is saved apart from which one is selected.
    Key<bool> bought;
    Notice notice;
    StanceBonuses bonuses;
};

// The position is what gets saved as the selection, so reordering would give players another
// stance. Bonuses that aren't named stay 0 and are left out of the lists on screen.
inline constexpr std::array<Stance, 4> kStances{{
    {"Defence",
     "stance_defence",
     700,
     keys::defenceAcikMi,
     Notice::DefenceStance,
     {.CastleSwordsmanHp = 16, .CastleSpearmanHp = 16, .CastleTowerAttack = 24, .CastleWallHp = 5}},
    {"Balance",
     "stance_balance",
     800,
     keys::balanceAcikMi,
     Notice::BalanceStance,
     {.CastleSwordsmanHp = 16, .CastleSpearmanHp = 16, .CastleSwordsmanAttack = 24, .CastleSpearmanAttack = 24}},
    {"Aggressive",
     "stance_aggressive",
     900,
     keys::aggressiveAcikMi,
     Notice::AggressiveStance,
     {.CastleSwordsmanAttack = 24, .CastleSpearmanAttack = 24, .CastleCavalryAttack = 24}},
    {"KingsAura",
     "stance_kings_aura",
     1000,
     keys::kingsAuraAcikMi,
     Notice::KingsAuraStance,
     {.CastleCavalryHp = 16, .CastleCavalryAttack = 16, .CastleTowerAttack = 24, .CastleCatapultAttack = 16}},
}};

/// The bonuses of the selected stance; all 0 while there is none.
inline StanceBonuses SelectedStanceBonuses(const Saves& saves) {
    // A negative index means no selection; any other is used unchecked and must be below 4.
    const int selected = saves.Get(keys::seciliCastleStanceIndeksi);
    return selected < 0 ? StanceBonuses{} : kStances[selected].bonuses;
}

}  // namespace hm
