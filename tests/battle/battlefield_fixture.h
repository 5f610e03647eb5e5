#pragma once

#include <vector>

#include "battle/battle_state.h"
#include "battle/units/unit_factory.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"
#include "troops/wall_units.h"

namespace hm {

/// A running day with an empty field and a bare wall, on which a test places its own units.
class BattlefieldFixture : public GameFixture {
protected:
    /// On the road, far from the gate.
    static constexpr Vec3 kField{-90, 0, 2.5f};

    /// Starts the day and sends its first wave away, which keeps the next one from coming.
    void StartBattle() {
        game.Start();
        game.Do("SwitchToBattleMode");
        game.Wait(2);
        game.Do("StartNextDay");
        game.Wait(3);
        DismissAll(gm().battle->EnemyCharacterList);
    }

    void StartBattleWithBareWall() {
        StartBattle();
        gm().wallUnits->archers[0]->Dismiss();
        gm().wallUnits->wizards[0]->Dismiss();
    }

    template <class Kind>
    static void DismissAll(std::vector<Handle<Kind>> units) {
        for (const auto& unit : units) unit->Dismiss();
    }

    /// An enemy that stays where it is and does nothing.
    Handle<EnemySwordsmanManager> Dummy(Vec3 position, float health = 1000, std::string_view id = "enemy_1_1") {
        EnemySwordsmanManager& enemy = CreateEnemy(gm(), id, position);
        enemy.SetMaxHealth(health);
        enemy.SetEnabled(false);
        enemy.NMAgent->SetEnabled(false);
        return enemy;
    }

    /// Plays until the unit loses hit points, and returns how many; 0 when it does not within ten seconds.
    float NextHit(const FieldUnit& unit) {
        const float before = unit.Can;
        return game.WaitUntil([&] { return unit.Can < before; }, 10) ? before - unit.Can : 0;
    }
};

}  // namespace hm
