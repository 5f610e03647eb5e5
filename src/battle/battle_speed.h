#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The game speed, the pause and leaving a battle. The player has these only while a battle is undecided.
class BattleSpeed : public Concern {
public:
    using Concern::Concern;

    /// Takes up the speed at which the last battle ended.
    void AyarlaYeniSavasHizi() { SetSpeed(enSonSavasHizi); }
    /// Remembers the speed, goes back to the normal one, and closes the pause.
    void EndBattle();

private:
    /// In the order of the buttons.
    enum Speed { kNormal, kFast, kFastest, kSpeedCount };

    void Build() override;
    void Yukle() override { SetSpeed(kNormal); }
    void BuildPanels();

    void SetSpeed(Speed speed);
    void ChooseSpeed(Speed speed);
    void SatinAlx3Hiz();
    void Pause();
    void LeaveBattle();
    /// Hides one of the two panels and lets the game run on.
    void Close(ui::Widget& panel);

    Saved<bool> x3HizAcikMi{saves, keys::x3HizAcikMi};
    Speed speed_ = kNormal;
    Speed enSonSavasHizi = kNormal;
    std::array<ui::Button*, kSpeedCount> btnBattleSpeed{};
    ui::Image* lock_ = nullptr;
    ui::Widget* pnlPause = nullptr;
    ui::Widget* pnlx3HizUnlock = nullptr;
};

}  // namespace hm
