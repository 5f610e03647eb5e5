#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct ProductionSpan;

/// The two alchemy labs. Each brews one batch of potions over real time and then waits for it to be collected.
/// A `lab` is a row of kLabs.
class AlchemyLabManager : public Concern {
public:
    using Concern::Concern;

    /// The production step of both.
    void Uret(const ProductionSpan& span);
    /// Pays what the goblin gathered while the game was closed.
    void CreditGoblinWork(double seconds);

    void ToplaUrunlerAlchemyLab(int lab);
    void UpgradeAlchemyLab(int lab);
    bool HoldsPotions() const;

private:
    void Build() override;
    void Yukle() override { ShowRedDot(); }

    void UretAlchemyLab(int lab, const ProductionSpan& span);
    void AddPotions(int lab, int count, bool uyariCiksinMi);
    /// Shows it while either lab is finished.
    void ShowRedDot();

    /// Where in the panel each lab's potions set out from.
    std::vector<ui::Widget*> iconAnchors_;
};

}  // namespace hm
