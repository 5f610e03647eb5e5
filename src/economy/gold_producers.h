#pragma once

#include <array>

#include "economy/producer_table.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct ProductionSpan;

/// The farm, the hayloft and the five garden beds, which fill with gold over real time until their storage is full.
/// A `producer` is a row of kProducers.
class GoldProducers : public Concern {
public:
    using Concern::Concern;

    /// The production step of all seven.
    void Uret(const ProductionSpan& span);
    /// Pays what the goblin gathered while the game was closed.
    void CreditGoblinWork(double seconds);

    /// Collects the whole coins of a producer's stock.
    void Collect(int producer);
    /// The player's collect: as `Collect`, and the farm's is a step of the tutorial.
    void ToplaUrunler(int producer);
    void Upgrade(int producer);
    /// Whether any producer of the group has anything in stock.
    bool HoldsGold(BuildingGroup group) const;

private:
    struct Site {
        /// Its children picture the stock, in the order of filling.
        Object* produce = nullptr;
        /// Where in the panel its coins set out from.
        ui::Widget* coinAnchor = nullptr;
    };

    void Build() override;
    void BuildProduce(int producer);
    void BuildViews();
    /// Names the producer's produce as what its collect button on that panel changes in the world.
    void ShowProduceOf(const ui::Widget& panel, int producer);

    void Uret(int producer, const ProductionSpan& span);
    void Empty(int producer);
    void ToplaUrunlerGardenbedWC(int bed);
    void AcGardenBedPanel();
    bool IsFull(int producer) const;
    /// Shows as much produce as is in stock. It hides none, so an upgrade takes nothing away.
    void YukleUretim(int producer);

    std::array<Site, kProducerCount> sites_;
};

}  // namespace hm
