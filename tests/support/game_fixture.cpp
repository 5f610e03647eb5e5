#include "support/game_fixture.h"

#include "app/folders.h"
#include "platform/content/asset_files.h"

namespace hm {

AssetFiles& SharedAssets() {
    static AssetFiles assets(FindAssetFolders());
    return assets;
}

GameFixture::GameFixture() : game(SharedAssets()) {
    game.GiveConsent();
    game.saves().Set(keys::EgitimTamamlandiMi, 1);
}

void GameFixture::TearDown() {
    if (game.running()) game.Quit();
    game.errors().Check();
}

}  // namespace hm
