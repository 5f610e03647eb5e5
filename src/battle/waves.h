#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

class EnemySwordsmanManager;

/// Feeds a battle with enemies, and shows how far it has come.
class Waves : public Concern {
public:
    using Concern::Concern;

    /// Sends in a wave, whose first enemy comes after that many seconds. It replaces any that is still coming.
    void StartWave(float beklemeSuresi);
    /// Sends in the chosen monster.
    void SpawnMonster();
    /// Called at every soldier's death: wins the wave if nobody is left of it.
    void KontrolEtWaveKazanildiMi();
    /// The battle is decided: nobody else comes.
    void Stop();
    /// Shows the coming day, with all its waves ahead.
    void Reset();

    /// The wave of the running day, from 1.
    int waveNo = 1;

private:
    void Build() override;
    void Yukle() override { Reset(); }
    /// The number of the wave in whichever mode is running.
    int CurrentWave() const;

    Routine SpawnEnemyEnum(float beklemeSuresi);
    void SpawnEnemy();
    void SetEnemyStats(EnemySwordsmanManager& enemy, float strength) const;
    Routine ShowWaveStarted();

    /// How many of the wave are still to come.
    int EnemyForces = 0;
    /// The day on show, which a win changes only with the return to the kingdom.
    int shownDay_ = 1;
    RoutineId spawner_ = 0;
    RoutineId announcement_ = 0;
    ui::Widget* pnlOrtaUst = nullptr;
    ui::Slider* sliderDay = nullptr;
    ui::Widget* waveBanner_ = nullptr;
};

}  // namespace hm
