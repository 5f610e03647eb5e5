/*
 * Sells an unlock for gems through two windows that the constructor builds once. Ask opens the
 * question, which Decline closes. TryPay closes it too, and either takes the gems or brings up the
 * prompt, which leads on to GoToShop or ClosePrompt. The unlocking itself is up to the owner, who
 * acts on what TryPay returns.
 */
#include "economy/gem_unlock.h"

#include "platform/scene/scene.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {

using kit::At, kit::Loc;

GemUnlock::GemUnlock(GameManager& manager, const GemUnlockOffer& offer) : gm(manager), gems_(offer.gems) {
    Object& canvas = gm.hud->interfaceV();
    auto& window = kit::Window(canvas, offer.panelName, At(0, -14, 440, 240), offer.title);
    kit::Glow(window, "glow", At(kit::kLeft, 80, 22, 130, 130));
    kit::Icon(window, "icon", At(kit::kLeft, 80, 22, 80, 80), offer.icon);
    description_ = &kit::Inset(window, "description", At(62, 22, 268, 120)).object();
    kit::Button(window, "btnCancel", At(kit::kBottom, -84, 46, 150, 44), Loc("Cancel"), offer.decline, kit::Tone::Red);
    auto& unlock = kit::PriceButton(window, "btnUnlock", At(kit::kBottom, 84, 46, 150, 44), "gem", "txtPrice",
                                    std::to_string(offer.gems), offer.buy);
    // Short of gems, the button offers the shop instead.
    KeepRefreshed(unlock, [&unlock, &gm = gm, gems = gems_] {
        // The callback holds the manager and the price, not `this`, so it does not depend on where
        // the GemUnlock lives.
        unlock.SetReadiness(kit::AffordableIf(gm.wallet->CanPayGems(gems)));
    });
    question_ = &window;
    prompt_ = &kit::Dialog(canvas, offer.promptName, offer.title, Loc("UnlockNeedsGems"), {Loc("Shop"), offer.goToShop},
                           {Loc("Cancel"), offer.closePrompt});
}

void GemUnlock::Ask() {
    gm.sounds->OynatButonSesi();
    question_->ShowInFront();
}

void GemUnlock::Decline() {
    gm.sounds->OynatButonSesi();
    question_->SetActive(false);
}

bool GemUnlock::TryPay() {
    // Closed in both cases, so that the prompt never shares the screen with the question.
    question_->SetActive(false);
    // With 80 gems and a price of 100, nothing is deducted and the owner must not unlock.
    if (!gm.wallet->CanPayGems(gems_)) {
        prompt_->ShowInFront();
        return false;
    }
    gm.wallet->AzaltToplamGem(gems_, true);
    return true;
}

void GemUnlock::GoToShop() {
    prompt_->SetActive(false);
    gm.scene().actions().Invoke("OpenShopPanel");
}

void GemUnlock::ClosePrompt() {
    gm.sounds->OynatButonSesi();
    prompt_->SetActive(false);
}

}  // namespace hm
