#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

class LootCouragePoint;

/// The courage points that pay for troops, and their pick-ups. Courage comes back by a point a second.
class Courage : public Concern {
public:
    using Concern::Concern;

    float points() const { return points_; }
    /// Works the maximum out anew from its talent, and fills the courage to it.
    void DuzenleCouragePoint();
    /// Stops at the maximum.
    void Gain(float amount);
    /// Returns false, and takes nothing, when there is too little.
    bool CanSpend(float amount) const { return points_ >= amount; }
    [[nodiscard]] bool TrySpend(float amount);

    /// Leaves a pick-up on the ground below that point.
    void DropLoot(Vec3 position);
    void ClearLoot();

private:
    void Build() override;
    void Yukle() override { DuzenleCouragePoint(); }
    void Update() override;
    void CollectTouchedLoot();

    float points_ = 0;
    float maximum_ = 0;
    /// The first shows during a battle, and the second between battles.
    ui::Slider* sliderCouragePoint = nullptr;
    ui::Slider* sliderCouragePointSolUst = nullptr;
    std::vector<Handle<LootCouragePoint>> lootList;
};

}  // namespace hm
