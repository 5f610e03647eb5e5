/*
 * Keeps the mana pool and its bar. Talent levels from the saves set the maximum and the recovery
 * speed, and the bar is refreshed even while no battle is running.
 */
#include "battle/mana.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/resource_bar.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"

namespace hm {

void Mana::Build() {
    sliderMana =
        &BuildResourceBar(*gm.hud->pnlBattlefield, ResourceRow(1), {"sliderMana", "txtMana", "mana", kit::kBlue},
                          [this] { return fmt::format("{} / {}", RoundToInt(mana), RoundToInt(azamiMana)); });
}

void Mana::DuzenleMana() {
    // Each level adds 4% of the base: level 5 gives 240.
    mana = azamiMana = 200 * (1 + 0.04f * static_cast<float>(saves.Get(keys::manaAmountLevel)));
}

void Mana::RestoreMana(float amount) {
    mana = std::min(mana + amount, azamiMana);
}

float Mana::manaRecoverySpeed() const {
    // Level 5 gives 1.2 a second.
    return 1 + 0.04f * static_cast<float>(saves.Get(keys::manaRecoveryLevel));
}

void Mana::LateUpdate() {
    if (gm.battle->running()) RestoreMana(manaRecoverySpeed() * time().delta);
    sliderMana->Set(mana, azamiMana);
}

}  // namespace hm
