#pragma once

#include "state/concern.h"
#include "state/options/options_panel.h"

namespace hm {

/// The options window: the sound settings and the ways out of the game. It pauses the game while it is open.
class OptionsManager : public Concern {
public:
    using Concern::Concern;

    void AcOptionsPanel();
    /// Closes its confirmations too.
    void KapaOptionsPanel();

    OptionsPanel panel;

private:
    void Build() override;
    void Yukle() override { ShowSettings(); }
    void ShowSettings();

    void ChangeMusicVolume(float volume);
    void ChangeSoundsEffectVolume(float volume);
    void ToggleMusicOnOff(bool on);
    void ToggleSoundEffectsOnOff(bool on);
    /// Shows a confirmation in the place of the options.
    void Ask(kit::DialogWidget& question);
    /// Returns false when the question was not being asked.
    bool Cancel(kit::DialogWidget& question);
    void GosterUyariHesaptanCik();
    void KapatUyariHesaptanCik();
    void CikOyundan();

    Saved<float> musicVolume{saves, keys::musicVolume};
    Saved<float> soundsEffectVolume{saves, keys::soundsEffectVolume};
    Saved<int> musicAcikMi{saves, keys::musicAcikMi};
    Saved<int> soundEffectsAcikMi{saves, keys::soundEffectsAcikMi};
};

}  // namespace hm
