#include "castle/wall.h"

#include "castle/castle_panel.h"
#include "castle/castle_rules.h"
#include "castle/castle_scene.h"
#include "castle/gate.h"
#include "heroes/heroes.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/wallet.h"
#include "troops/wall_units.h"

namespace hm {
namespace {

/// From these indices on, the battle is watched from higher up.
struct CameraRise {
    int wallIndex;
    float height;
};
constexpr CameraRise kCameraRises[] = {{kWallModelIndex[1], 11.5f}, {kWallModelIndex[3], 12.2f}};

}  // namespace

void Wall::Build() {
    actions().Register("UpgradeWall", this, &Wall::UpgradeWall);
    gm.cameraMovement->SetPanel(View::Castle, BuildCastlePanel(gm, saves));
}

void Wall::UpgradeWall() {
    if (gm.wallet->TryPayGold(WallUpgradePrice(wallSeviyeIndeksi))) {
        const int oldModel = WallModelAt(wallSeviyeIndeksi);
        wallSeviyeIndeksi += 1;
        gm.gate->DuzenleKapiCani();
        gm.castleScene->SetWall();
        if (WallModelAt(wallSeviyeIndeksi) != oldModel) MoveOntoNewWall();
    }
    gm.tutorial->GecBirSonrakiEgitime();
}

void Wall::SetCameraPosition() {
    for (const CameraRise& rise : kCameraRises) {
        if (wallSeviyeIndeksi >= rise.wallIndex) gm.cameraMovement->battleModeCameraPosition.y = rise.height;
    }
}

void Wall::MoveOntoNewWall() {
    gm.wallUnits->SetArchersPositions();
    gm.wallUnits->SetWizardsPositions();
    gm.heroes->SetRangedHeroesPositions();
    // Only the battle view rises: the wall is raised from the castle view, which stays where it is.
    SetCameraPosition();
}

}  // namespace hm
