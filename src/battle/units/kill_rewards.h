#pragma once

namespace hm {

class EnemySwordsmanManager;
class GameManager;

/// The gold that a soldier's death pays.
int KillGold(float altinDegeri, int goldGainRateLevel, float oyunZorlugu);

/// Pays for an enemy that has died and left its list. A monster's death wins the hunt; a soldier's counts for the
/// quests and may win the wave.
void PayKillRewards(GameManager& gm, const EnemySwordsmanManager& enemy);

}  // namespace hm
