#pragma once

#include "battle/battle_state.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "castle/gate.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"

namespace hm {

/// The game with the battlefield in view, and short cuts through a battle.
class FlowFixture : public GameFixture {
protected:
    void Open() {
        game.running() ? ReloadGameScene() : game.Start();
        game.Do("SwitchToBattleMode");
        game.Wait(1.5);
    }

    template <class T>
    T Stored(Key<T> key) {
        return game.saves().Get(key);
    }

    void FillInventory() {
        for (int slot = 0; slot < 20; ++slot) game.saves().Set(keys::Inventory[slot], 0);
    }

    auto& enemies() { return gm().battle->EnemyCharacterList; }

    /// Plays until that many enemies are on the field.
    void AwaitEnemies(std::size_t count) {
        if (!game.WaitUntil([&] { return enemies().size() >= count; }, 8)) throw DriverError("no enemy came");
    }

    void SlayEnemies() {
        while (!enemies().empty()) enemies().front()->HasarAl(enemies().front()->Can, UnitType::Untyped);
    }

    /// Each wave falls in the frame in which its last enemy appears.
    void WinWaves(int count) {
        for (int wave = 0; wave < count; ++wave) {
            AwaitEnemies(5);
            SlayEnemies();
        }
    }

    void WinDay(float gateLeft = 1000) {
        game.Do("StartNextDay");
        gm().gate->KapiCani = gateLeft;
        WinWaves(3);
    }

    void StartHunt(int monster) {
        game.Do({"OpenMonsterDetails", monster});
        game.Do("StartMonsterHunt");
    }
};

}  // namespace hm
