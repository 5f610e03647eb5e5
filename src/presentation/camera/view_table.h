#pragma once

#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"

namespace hm {

struct ViewInfo {
    /// In assets/world/camera.json, and after "SwitchTo" in the view's action.
    const char* name;
    HudCommand command;
    const char* arrivalSound;
    bool advancesTutorial;
};

/// The views that the camera travels to, in the order of View.
inline constexpr ViewInfo kViews[] = {
    {"AlchemyLab", HudCommand::AlchemyLab, "view_alchemy_lab", false},
    {"Farm", HudCommand::Farm, "view_farm", true},
    {"Hayloft", HudCommand::Hayloft, "view_hayloft", false},
    {"Gardenbed", HudCommand::Gardenbed, "view_garden", false},
    {"DailyDeals", HudCommand::DailyDeals, "daily_deals", true},
    {"Castle", HudCommand::Castle, "view_castle", true},
    {"HeroesHall", HudCommand::HeroesHall, "view_heroes_hall", true},
};

constexpr const ViewInfo& InfoOf(View view) {
    return kViews[static_cast<int>(view)];
}

}  // namespace hm
