#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

struct ShopCard;

/// The five achievement lines. Each goes on for ever in equal stages, and each stage pays gold once.
class QuestManager : public Concern {
public:
    using Concern::Concern;

    /// These report an enemy killed and a hunt won, and count it.
    void KontrolEtDusmanDusmanOldurmeQuest();
    void KontrolEtMonsterOldurmeQuest();
    /// These report that the day, the endless wave or the number of workers ever gained has been raised.
    void KontrolEtDayQuest() { Advance(Days); }
    void KontrolEtEndlessWaveQuest() { Advance(EndlessWaves); }
    void KontrolEtWorkerDropQuest() { Advance(Workers); }

    /// Whether any line has a stage to claim.
    bool KontrolEtTamamlanmisQuestVarMi() const;

    /// The shop is shut during a battle, so the lines can also be seen in a window of their own.
    void AcQuestPanel();
    void KapaQuestsPanel();

private:
    enum Line { Kills, Days, Monsters, EndlessWaves, Workers, kLineCount };

    struct Card {
        ShopCard* card = nullptr;
        ui::Slider* progress = nullptr;
        ui::Image* dot = nullptr;
    };

    void Build() override;
    void BuildLine(int line);
    void Yukle() override { DuzenleQuestEkrani(); }
    int CountOf(int line) const;
    /// The count that the first unclaimed stage asks for.
    std::int64_t GoalOf(int line) const;
    bool HasUnpaidStage(int line) const;
    bool IsClaimable(int line) const;
    void Advance(int line);
    void ToplaOdul(int line);
    void DuzenleQuestEkrani() const;

    kit::WindowWidget* pnlQuests = nullptr;
    /// The cards, which move between the shop's page and the window's.
    ui::Widget* lines_ = nullptr;
    ui::Widget* windowPage_ = nullptr;
    std::array<Card, kLineCount> cards_;
};

}  // namespace hm
