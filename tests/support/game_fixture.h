#pragma once

#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "state/game_manager.h"

namespace hm {

/// Content never changes, so one load serves all the tests of a program.
AssetFiles& SharedAssets();

/// The whole game, headless and still closed, for a player who has given consent and finished the tutorial.
///
///     game.saves().Set(keys::toplamAltin, 20);
///     game.Start();
///     game.Do("UpgradeWall");
class GameFixture : public testing::Test {
protected:
    GameFixture();
    /// Fails the test if the game has logged an error that nobody took.
    void TearDown() override;

    /// Builds the game scene anew from the saved state: a quick restart, without the loading scene.
    void ReloadGameScene();

    /// The running game's manager.
    GameManager& gm();

    GameDriver game;
};

}  // namespace hm
