#pragma once

#include "economy/producer_table.h"
#include "state/concern.h"

namespace hm {

class GoblinAssistantManager;

/// The hire of the goblin assistant: he is in the kingdom for as long as any of his days are left.
class Goblin : public Concern {
public:
    using Concern::Concern;

    /// What one hire costs in gems, and how many days it lasts.
    static constexpr int kPrice = 1500;
    static constexpr int kDays = 5;

    /// Empty while nobody is hired.
    Handle<GoblinAssistantManager> GoblinAssistant;

    void SatinAlGoblin();
    double SecondsLeft() const;
    /// Uses up his time, and dismisses him at its end.
    void AdvanceCountdown(double seconds);
    void SendTo(BuildingGroup group);
    /// A hired goblin drops his collecting and hides for a battle, and comes back afterwards.
    void SetShown(bool shown) { grounds_->SetActive(shown); }

private:
    void Build() override;
    void Yukle() override { CreateIfHired(); }
    void CreateIfHired();

    /// In days.
    Saved<float> goblinKalanSure{saves, keys::goblinKalanSure};
    /// His parent, so that one who is hired during a battle is hidden as well.
    Object* grounds_ = nullptr;
};

}  // namespace hm
