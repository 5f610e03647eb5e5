/*
 * Pays out what an enemy's death is worth. Experience comes first and for every kind; then a
 * monster ends the hunt and returns, while a soldier may yield a worker, gold and loot before the
 * wave and the quests are checked. Talent levels and difficulty are read from the saves at each
 * kill.
 */
#include "battle/units/kill_rewards.h"

#include "battle/battle_state.h"
#include "battle/courage.h"
#include "battle/monster_hunt.h"
#include "battle/outcome.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/waves.h"
#include "economy/daily_quests.h"
#include "economy/quest_manager.h"
#include "platform/core/random.h"
#include "platform/platform.h"
#include "state/player_level.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr int kLootChance = 10;

float GainRate(int talentLevel) {
    // Each talent level adds 3 percent: level 5 gives 1.15.
    return 1 + 0.03f * static_cast<float>(talentLevel);
}

}  // namespace

int KillGold(float altinDegeri, int goldGainRateLevel, float oyunZorlugu) {
    // Difficulty 1 changes nothing, and each point above it adds half. A value of 10 at talent
    // level 5 and difficulty 2 gives 10 * 1.15 * 1.5 = 17.25, paid as 17.
    return TruncateToInt(altinDegeri * GainRate(goldGainRateLevel) * (1 + 0.5f * (oyunZorlugu - 1)));
}

void PayKillRewards(GameManager& gm, const EnemySwordsmanManager& enemy) {
    const Saves saves(gm.platform().preferences);
    const UnitTemplate& kind = enemy.base();
    gm.playerLevel->ArtirDeneyim(GainRate(saves.Get(keys::xpGainRateLevel)) * static_cast<float>(kind.experience));

    if (enemy.monsterMi()) {
        gm.outcome->KazanMonsterHunt();
        saves.Add(keys::MonsterLevel[kind.monsterIndex], 1);
        gm.monsterHunt->KaldirMonsterPerdesi(kind.monsterIndex);
        return;
    }

    Random& random = gm.platform().random;
    // Level 0 gives 10 percent and level 5 gives 20.
    if (random.Percent() <= 2 * (saves.Get(keys::workerDropRateLevel) + 5)) {
        ++gm.battle->kazanilanToplamIsci;
        gm.wallet->ArtirBostakiIsciSayisi(1);
    }
    const int gold = KillGold(kind.gold, saves.Get(keys::goldGainRateLevel), saves.Get(keys::oyunZorlugu));
    gm.wallet->ArtirToplamAltin(gold, false);
    gm.battle->kazanilanToplamAltin = SaturatingAdd(gm.battle->kazanilanToplamAltin, gold);
    if (random.Percent() <= kLootChance) gm.courage->DropLoot(enemy.position());

    // The wave is checked after the totals are raised, so that the kill that wins it is already
    // counted.
    gm.waves->KontrolEtWaveKazanildiMi();
    gm.quests->KontrolEtDusmanDusmanOldurmeQuest();
    gm.dailyQuests->KontrolEtGunlukDusmanOldurmeGorevi();
}

}  // namespace hm
