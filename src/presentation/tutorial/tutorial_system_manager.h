#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

class TutorialGuide;

/// Walks a new player through the game. Each step lifts one control over an overlay, and the action behind that
/// control moves on to the next step. Every operation does nothing while the tutorial is not running.
class TutorialSystemManager : public Concern {
public:
    using Concern::Concern;

    bool EgitimAktifMi() const { return egitimIndeksi >= 0; }
    int step() const { return egitimIndeksi; }
    /// The control that the player is asked to tap, or null while the tutorial stands back.
    ui::Widget* focus() const;

    /// Starts the tutorial, unless the player has finished it or is past level 5.
    void KontrolEtEgitimBaslasinMi();
    /// Ends the current step and shows the next.
    void GecBirSonrakiEgitime();

    /// A day has begun: pauses it shortly, to teach sending a troop.
    void DurdurOyunuTroopSpawnOgretmekIcin();
    /// A troop was sent: at the troop step, lets the battle run for a moment and then teaches the speed buttons.
    void AktiflestirSavasHiziEgitimiEnum();
    /// The middle speed was chosen: at the speed step, leaves the player alone until the day is decided.
    void EndSpeedLesson();
    /// The player has come back from a lost day: goes back to the step that starts it.
    void RepeatBattleLesson();

private:
    void Update() override;
    void GoToStep(int next);
    void Finish();
    /// Takes the overlay away and lets the battle run.
    void StandBack();
    Routine PauseForLesson(float delay, int lesson);
    ui::Widget* FindControl() const;

    TutorialGuide* guide_ = nullptr;
    int egitimIndeksi = -1;
    /// For how long the step's control has been missing.
    float waited_ = 0;
    RoutineId lesson_ = 0;
};

}  // namespace hm
