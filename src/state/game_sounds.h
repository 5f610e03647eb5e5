#pragma once

#include "state/concern.h"

namespace hm {

class AudioSource;

/// Plays the game's effects and music at the volumes that the player has set.
class GameSounds : public Concern {
public:
    using Concern::Concern;

    float EffectsVolume() const;
    /// Plays a clip of assets/sounds to its end, at that share of the effects volume.
    void Play(std::string_view clip, float share = 1) const;

    /// The two clicks share one source, so a click cuts off the one before.
    void OynatButonSesi() const;
    void OynatButonSesi_2() const;
    void OynatYetersizSesi() const { Play("refusal"); }
    void OynatAltinSesi() const { Play("coins"); }
    void OynatGemSesi() const { Play("gem"); }
    void OynatHpPotSesi() const { Play("health_potion"); }
    void OynatManaPotSesi() const { Play("mana_potion"); }
    void OynatUnlockSesi() const { Play("unlock"); }
    void OynatUpgradeSesi() const { Play("upgrade"); }
    void OynatDailyDealsSesi() const { Play("daily_deals"); }
    void OynatLevelUpSesi() const { Play("level_up"); }

    /// These loop a tune drawn at random.
    void PlayKingdomMusic();
    void PlayBattleMusic();
    /// Replaces the music with a piece that plays once.
    void PlayFanfare(std::string_view clip);
    /// Sets the music to that share of the music volume.
    void ApplyMusicVolume(float share = 1);

private:
    void Build() override;
    void Yukle() override;
    void PlayMusic(std::string_view clip, bool loop);

    AudioSource* audioSource = nullptr;
    AudioSource* audioSourceSlotuButon = nullptr;
};

}  // namespace hm
