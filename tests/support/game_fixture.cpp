/*
 * Prepares the saves in the constructor, so a test's own values come after them and before its
 * start of the game.
 */
#include "support/game_fixture.h"

#include "app/application.h"
#include "app/folders.h"
#include "platform/content/asset_files.h"
#include "platform/scene/object.h"
#include "state/scenes.h"

namespace hm {

AssetFiles& SharedAssets() {
    static AssetFiles assets(FindAssetFolders());
    return assets;
}

GameFixture::GameFixture() : game(SharedAssets()) {
    game.GiveConsent();
    game.saves().Set(keys::EgitimTamamlandiMi, 1);
}

void GameFixture::ReloadGameScene() {
    game.application().engine().LoadScene(kGameScene);
    game.Step();
}

GameManager& GameFixture::gm() {
    return *game.Find("GameManager").Get<GameManager>();
}

void GameFixture::TearDown() {
    // A test may end with the game closed already; errors are checked last to include those logged
    // while quitting.
    if (game.running()) game.Quit();
    game.errors().Check();
}

}  // namespace hm
