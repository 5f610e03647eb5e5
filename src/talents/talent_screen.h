#pragma once

#include "state/concern.h"
#include "talents/talent_panel.h"

namespace hm {

struct Talent;

/// The screen on which talents are read about and bought.
class TalentScreen : public Concern {
public:
    using Concern::Concern;

    void AcTalentEkrani();
    void KapaTalentEkrani();

private:
    void Build() override;
    void Yukle() override { DuzenleTalentPanel(); }

    void Choose(const Talent& talent);
    void Upgrade(const Talent& talent);
    void Refuse(ui::Label& message);
    /// Shows the message for a second in the place of the chosen talent.
    Routine ShowMessage(ui::Label& message);
    void DuzenleTalentPanel();
    void RefreshCard();

    TalentPanel panel_;
    const Talent* chosen_ = nullptr;
    ui::Label* message_ = nullptr;
    RoutineId messageRoutine_ = 0;
};

}  // namespace hm
