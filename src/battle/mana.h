#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The mana that pays for skills. It is full between battles, and flows back slowly during one.
class Mana : public Concern {
public:
    using Concern::Concern;

    /// Works the maximum out anew from its talent, and fills the mana to it.
    void DuzenleMana();
    /// The caller has made sure of the mana.
    void HarcaMana(float amount) { mana -= amount; }
    /// Stops at the maximum.
    void RestoreMana(float amount);
    /// In mana a second of game time.
    float manaRecoverySpeed() const;

    /// The bar follows these by itself.
    float mana = 0;
    float azamiMana = 0;

private:
    void Build() override;
    void Yukle() override { DuzenleMana(); }
    void LateUpdate() override;

    ui::Slider* sliderMana = nullptr;
};

}  // namespace hm
