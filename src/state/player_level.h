#pragma once

#include "state/concern.h"

namespace hm {

/// The experience that it takes to leave a level.
constexpr float ExperienceToLeave(int level) {
    return 100 + 50 * static_cast<float>(level - 1);
}

/// The player's experience, level and talent points.
class PlayerLevel : public Concern {
public:
    using Concern::Concern;

    /// Gains at most one level; experience beyond it is dropped.
    void ArtirDeneyim(float amount);
    void ArtirTalentPoint(int amount);
    /// The caller has made sure that a point is free.
    void HarcaTalentPoint();

    /// The rate prompt is due at the next return to the kingdom, which clears this.
    bool oylamaSorulsunMu = false;

private:
    void Build() override;
    void Yukle() override { Refresh(); }
    void ArtirLevel();
    void Refresh();

    Saved<int> level{saves, keys::level};
    Saved<float> suankiDeneyim{saves, keys::suankiDeneyim};
    Saved<int> talentPoint{saves, keys::talentPoint};
    bool oylamaSorulduMu = false;
};

}  // namespace hm
