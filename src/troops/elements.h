#pragma once

#include <deque>

#include "economy/gem_unlock.h"
#include "state/concern.h"

namespace hm {

struct ElementSet;

/// Selects and sells the arrow and bolt elements. The wall's shooters read the saved choice at every shot.
class Elements : public Concern {
public:
    using Concern::Concern;

    /// Each selects the element that its troop's new level has just earned, unless a bought one is selected.
    void AktiflestirUygunOku();
    void AktiflestirUygunMageBoltu();

private:
    /// What the prompts that lead to the shop, and their two actions, are called.
    struct PromptNames {
        const char* panel;
        const char* goToShop;
        const char* close;
    };

    void Build() override;
    void AddSet(const ElementSet& set, const PromptNames& prompts);
    void SelectNewlyEarned(const ElementSet& set);
    void AddEarned(const ElementSet& set, int index);
    GemUnlock& AddForSale(const ElementSet& set, int index, const PromptNames& prompts);

    std::deque<GemUnlock> unlocks_;
};

}  // namespace hm
