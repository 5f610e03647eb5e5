#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct ShopCard;

/// The three daily quests. Each counts up to its goal, pays gems when it is claimed, and then rests for a day.
class DailyQuests : public Concern {
public:
    using Concern::Concern;

    /// These report an enemy killed, a day won and a chest opened.
    void KontrolEtGunlukDusmanOldurmeGorevi() { Count(Kills); }
    void KontrolEtGunlukDayKazanmaGorevi() { Count(Days); }
    void KontrolEtGunlukChestAcmaGorevi() { Count(OpenedChests); }

    /// Whether any quest is running or waiting for its claim.
    bool KontrolEtAktifGunlukGorevVarMi() const;
    /// Shortens the rests by the real time that has passed.
    void AdvanceCountdowns(float hours);

private:
    enum Quest { Kills, Days, OpenedChests, kQuestCount };

    struct Card {
        ShopCard* card = nullptr;
        ui::Slider* progress = nullptr;
        ui::Image* dot = nullptr;
        /// A quest completed since the game was started goes on showing its full count.
        bool counted = false;
    };

    void Build() override;
    void Yukle() override { Refresh(); }
    bool IsResting(int quest) const;
    bool IsComplete(int quest) const;
    void Count(int quest);
    void AlOdul(int quest);
    std::string StatusText(int quest) const;
    void Refresh() const;

    std::array<Card, kQuestCount> cards_;
};

}  // namespace hm
