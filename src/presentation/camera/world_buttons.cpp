/*
 * Places the buttons for the daily deals and the Heroes Hall at their spots in the world layout,
 * then matches what is shown to the camera's state in each update.
 */
#include "presentation/camera/world_buttons.h"

#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/world.h"

namespace hm {

void WorldButtons::Awake() {
    const auto& layout = platform().assets.Get<WorldLayout>();
    entrances_ = &gm.hud->InterfaceWC().CreateChild("entrances");
    kit::WorldButton(*entrances_, "btnWorldDailyDeals", layout.At("daily_deals_button").position, "deals",
                     "SwitchToDailyDeals", kit::Loc("BarDeals"));
    kit::WorldButton(*entrances_, "btnWorldHeroesHall", layout.At("heroes_hall_button").position, "heroes",
                     "SwitchToHeroesHall", kit::Loc("Heroes"));
}

void WorldButtons::Update() {
    const CameraMovement& camera = *gm.cameraMovement;
    gm.hud->InterfaceWC().SetActive(!camera.isBattleModeActive());
    // The entrances are children of InterfaceWC, so battle mode hides them whatever is set here;
    // this also hides them behind an open panel.
    entrances_->SetActive(!camera.acikOlanPanel());
}

}  // namespace hm
