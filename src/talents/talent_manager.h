#pragma once

#include "state/concern.h"
#include "talents/talent_table.h"

namespace hm {

/// The talent levels and their purchase.
class TalentManager : public Concern {
public:
    enum class Purchase { Bought, PrerequisiteMissing, AtCap, NoPoint };

    using Concern::Concern;

    int LevelOf(const Talent& talent) const { return saves.Get(talent.level); }
    bool IsCapped(const Talent& talent) const { return LevelOf(talent) == talent.cap(); }
    /// Whether every talent between it and its root stands at its cap.
    bool IsOpen(const Talent& talent) const;

    /// What an upgrade would come to now, without buying.
    Purchase Assess(const Talent& talent) const;
    /// Buys one level for one talent point.
    Purchase Upgrade(const Talent& talent);

private:
    /// Most talents are read when they are needed; these few must reach the game at once.
    void ApplyAtOnce(const Talent& talent);
};

}  // namespace hm
