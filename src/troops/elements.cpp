/*
 * Turns the element tables into actions for selecting, buying and declining, and moves the
 * selection on when a level earns a new element. Build registers everything once per set: earned
 * elements get one action, while those for sale also get a GemUnlock that asks, takes the gems and
 * leads to the shop. Selecting and buying only write to the saves, so other code learns of a
 * choice by reading them. The two Aktiflestir methods expect the new level to be saved already.
 */
#include "troops/elements.h"

#include "presentation/floating_texts.h"
#include "presentation/kit/kit.h"
#include "troops/element_table.h"

namespace hm {

void Elements::Build() {
    // The actions keep references to the set that is passed in, which works because kArrows and
    // kBolts live as long as the program.
    AddSet(kArrows, {"pnlShopaGitArcherArrows_", "ShopaGitArcherArrow", "VazgecShopaGitArcherArrow"});
    AddSet(kBolts, {"pnlShopaGitMageBolts_", "ShopaGitMageBolt", "VazgecShopaGitMageBolts"});
}

void Elements::AddSet(const ElementSet& set, const PromptNames& prompts) {
    // In table order, so an element's prompt number is its position here.
    std::vector<GemUnlock*> forSale;
    for (int index = 0; index < std::ssize(set.elements); ++index) {
        if (set.elements[index].IsForSale()) {
            forSale.push_back(&AddForSale(set, index, prompts));
        } else {
            AddEarned(set, index);
        }
    }
    const auto registerAnswer = [&](const char* action, void (GemUnlock::*answer)()) {
        // The list is copied into the action, as the local one is gone when the button is pressed.
        // A set's prompts share these two actions and differ only in the number passed, from 0 to
        // 3; other numbers are ignored.
        actions().Register(action, [forSale, answer](int prompt) {
            if (prompt >= 0 && prompt < std::ssize(forSale)) (forSale[prompt]->*answer)();
        });
    };
    registerAnswer(prompts.goToShop, &GemUnlock::GoToShop);
    registerAnswer(prompts.close, &GemUnlock::ClosePrompt);
}

void Elements::AddEarned(const ElementSet& set, int index) {
    actions().Register("Etkinlestir" + set.NameOf(index), [this, &set, index] {
        // A level that is too low shows the notice and leaves the saved selection as it was.
        if (!set.IsAvailable(saves, index)) return gm.texts->Show(set.levelTooLow);
        saves.Set(set.selected, index);
    });
}

GemUnlock& Elements::AddForSale(const ElementSet& set, int index, const PromptNames& prompts) {
    const std::string name = set.NameOf(index);
    // Has to match the position in AddSet's forSale, because the shop prompt's actions hand this
    // number back: index 5 gives prompt 1, the second entry.
    const int prompt = index - ElementSet::kFirstForSale;
    const GemUnlockOffer offer{.title = kit::Loc(name),
                               .icon = set.IconOf(index),
                               .gems = set.elements[index].gems,
                               .panelName = "pnl" + name + "Unlock",
                               .buy = "Unlock" + name,
                               .decline = "Decline" + name + "Unlock",
                               .promptName = prompts.panel + std::to_string(prompt),
                               .goToShop = {prompts.goToShop, prompt},
                               .closePrompt = {prompts.close, prompt}};
    // A deque keeps its elements in place when more are appended. The actions below and AddSet's
    // list hold on to this object, so a vector that reallocates would leave them dangling.
    GemUnlock& unlock = unlocks_.emplace_back(gm, offer);
    kit::Body(unlock.description(), "txtDescription", kit::Fill(10),
              kit::Loc(std::string(set.noun) + "UnlockQuestion"));

    actions().Register("Etkinlestir" + name, [this, &set, index, &unlock] {
        // Pressing an element that is not yet owned opens the offer instead of selecting it.
        if (!set.IsAvailable(saves, index)) return unlock.Ask();
        saves.Set(set.selected, index);
    });
    actions().Register(offer.buy.name, [this, &set, index, &unlock] {
        // Ownership is tested first, so a second press on buy takes no gems. Buying sets only the
        // flag; the element is selected by its own action.
        if (!set.IsAvailable(saves, index) && unlock.TryPay()) saves.Set(set.elements[index].bought, 1);
    });
    actions().Register(offer.decline.name, &unlock, &GemUnlock::Decline);
    return unlock;
}

void Elements::AktiflestirUygunOku() {
    SelectNewlyEarned(kArrows);
}

void Elements::AktiflestirUygunMageBoltu() {
    SelectNewlyEarned(kBolts);
}

// Compares for equality, so the selection moves only at the very level that earns an element.
// Archers reaching 56 switch to index 2; at 57 nothing matches, and a player who has gone back to
// an older element keeps it.
void Elements::SelectNewlyEarned(const ElementSet& set) {
    if (set.elements[saves.Get(set.selected)].IsForSale()) return;
    for (int index = 0; index < ElementSet::kFirstForSale; ++index) {
        if (set.elements[index].levelNeeded == saves.Get(InfoOf(set.troop).level)) saves.Set(set.selected, index);
    }
}

}  // namespace hm
