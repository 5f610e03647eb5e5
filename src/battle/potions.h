#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct PotionKind;

/// Health and mana potions: their stock, and their two buttons in a battle.
class Potions : public Concern {
public:
    using Concern::Concern;

    /// Gains of less than 1 are ignored.
    void ArtirHPPot(int amount, bool uyariCiksinMi) { Add(health_, amount, uyariCiksinMi); }
    void ArtirMPPot(int amount, bool uyariCiksinMi) { Add(mana_, amount, uyariCiksinMi); }

    /// Heals the gate by a fifth and every melee hero by a quarter.
    void KullanCanIksiri();
    /// Restores a fifth of the mana.
    void KullanManaIksiri();
    void ResetCooldowns();

private:
    struct Potion {
        const PotionKind* kind = nullptr;
        /// Its cooldown slider holds the seconds that are left.
        kit::CooldownWidget* button = nullptr;
        /// Whether drinking it now would mend anything.
        bool (Potions::*isNeeded)() const = nullptr;
    };

    void Build() override;
    void Update() override;
    Potion BuildPotion(const PotionKind& kind, float x, bool (Potions::*isNeeded)() const);
    void Add(const Potion& potion, int amount, bool uyariCiksinMi);
    /// Uses one up and starts its cooldown, or shows why not and returns false.
    bool TryDrink(const Potion& potion);
    bool KontrolEtCaniDoluOlmayanHeroVarMi() const;
    bool IsHealthNeeded() const;
    bool IsManaNeeded() const;

    Potion health_;
    Potion mana_;
};

}  // namespace hm
