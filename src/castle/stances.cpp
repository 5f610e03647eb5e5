/*
 * Registers the actions behind the stance buttons and carries out buying and selecting. A press on
 * a tile reaches `Choose`, which selects an owned stance or opens its offer; `Unlock` pays,
 * records the purchase and selects. The selection lives in the saves, while `inForce_` decides
 * whether its bonuses count.
 */
#include "castle/stances.h"

#include "castle/gate.h"
#include "castle/stance_widgets.h"
#include "presentation/floating_texts.h"
#include "state/game_sounds.h"

namespace hm {

void Stances::Build() {
    for (int index = 0; index < std::ssize(kStances); ++index) {
        const Stance& stance = kStances[index];
        const std::string name(stance.name);
        const GemUnlockOffer offer{.title = ui::Loc("Stance" + name),
                                   .icon = stance.icon,
                                   .gems = stance.gems,
                                   .panelName = "pnl" + name + "UnlockEminMisin",
                                   .buy = "Unlock" + name,
                                   .decline = "Vazgec" + name + "Unlock",
                                   .promptName = "pnlShopaGitCastleStances_" + std::to_string(index),
                                   .goToShop = "ShopaGit" + name + "Unlock",
                                   .closePrompt = "VazgecShopaGit" + name + "Unlock"};
        // Offers are added in table order, so one index serves both `unlocks_` and `kStances`. The
        // actions capture that index and not the offer, because a growing vector moves its
        // elements.
        DescribeStance(unlocks_.emplace_back(gm, offer).description(), stance);

        actions().Register("Open" + name + "UnlockEminMisin", [this, index] { Choose(index); });
        actions().Register(offer.buy.name, [this, index] { Unlock(index); });
        actions().Register(offer.decline.name, [this, index] { unlocks_[index].Decline(); });
        actions().Register(offer.goToShop.name, [this, index] { unlocks_[index].GoToShop(); });
        actions().Register(offer.closePrompt.name, [this, index] { unlocks_[index].ClosePrompt(); });
    }
    actions().Register("ResetleCastleStancelari", this, &Stances::ResetleCastleStancelari);
}

void Stances::YukleCastlePanel() {
    // Set before the gate is worked out, because the gate reads `bonuses()`. The gate is also
    // refilled by this.
    inForce_ = true;
    gm.gate->DuzenleKapiCani();
}

void Stances::ResetleCastleStancelari() {
    inForce_ = false;
    gm.gate->DuzenleKapiCani();
}

void Stances::Choose(int index) {
    if (saves.Get(kStances[index].bought)) {
        Select(index);
    } else {
        unlocks_[index].Ask();
    }
}

void Stances::Unlock(int index) {
    // The test for ownership comes first, so that a repeated action can't charge twice.
    if (saves.Get(kStances[index].bought) || !unlocks_[index].TryPay()) return;
    saves.Set(kStances[index].bought, true);
    Select(index);
}

void Stances::Select(int index) {
    // Saved before `YukleCastlePanel`, which makes the gate read the new selection. Choosing the
    // stance already selected passes through here too, and so brings withdrawn bonuses back.
    saves.Set(keys::seciliCastleStanceIndeksi, index);
    gm.sounds->Play("stance");
    YukleCastlePanel();
    gm.texts->Show(kStances[index].notice);
}

}  // namespace hm
