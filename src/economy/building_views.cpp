/*
 * Floats the buttons over the production buildings and plays the effects of a collect. A group's
 * row in the table supplies its view, icons and text keys, and the open panel decides the rest:
 * with no panel open a button shows its own picture and caption, and inside its own building it
 * drops the caption and stands for collecting.
 */
#include "economy/building_views.h"

#include "economy/goblin.h"
#include "economy/reminders.h"
#include "platform/platform.h"
#include "presentation/camera/view_table.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

struct GroupInfo {
    View view;
    const char* icon;
    /// What the button wears while the panel is open and it collects.
    const char* collectIcon;
    const char* captionKey;
    const char* reminderKey;
};

/// In the order of BuildingGroup.
constexpr GroupInfo kGroups[] = {
    {View::AlchemyLab, "alchemy", "alchemy", "BarAlchemy", "LocalNotificationAlchemyLab"},
    {View::Farm, "farm", "collect", "Farm", "LocalNotificationFarm"},
    {View::Hayloft, "hayloft", "collect", "Hayloft", "LocalNotificationHayloft"},
    {View::Gardenbed, "garden", "collect", "BarGarden", "LocalNotificationGardenbed"},
};

// The enum's value is the index, so a new BuildingGroup needs its row at the same position in
// kGroups.
const GroupInfo& InfoOf(BuildingGroup group) {
    return kGroups[static_cast<int>(group)];
}

}  // namespace

View ViewOf(BuildingGroup group) {
    return InfoOf(group).view;
}

ui::Image& RedDotOf(const GameManager& gm, BuildingGroup group) {
    // The outer InfoOf takes a View, not a group, and yields the HUD command whose button carries
    // the dot.
    return *gm.hud->Command(InfoOf(ViewOf(group)).command).redDot;
}

void AddBuildingButton(GameManager& gm, BuildingButton description) {
    const GroupInfo& info = InfoOf(description.group);
    const kit::Sprite own = description.model.empty() ? info.icon : kit::PictureOf(std::string(description.model));
    auto& button =
        kit::WorldButton(gm.hud->InterfaceWC(), description.name, description.position, own, description.action,
                         description.captioned ? kit::Loc(info.captionKey) : kit::Text());
    auto& dot = kit::RedDot(button, description.name + "Dot");
    const bool keepsIcon = !description.model.empty();
    // `description` ends with this function, so the callback holds the picture, the flag and
    // isReady by value. Its references point to the static table and to widgets.
    KeepRefreshed(*button.object().parent(), [&, own, keepsIcon, isReady = std::move(description.isReady)] {
        const auto open = gm.cameraMovement->acikOlanPanel();
        // With the farm's panel open, buttons of the other groups disappear and the farm's stay.
        button.SetActive(!open || open == info.view);
        button.icon->sprite = open && !keepsIcon ? info.collectIcon : own;
        if (button.label) button.label->SetActive(!open);
        dot.SetActive(isReady());
    });
}

void AnnounceCollect(GameManager& gm, BuildingGroup group, FlyingIcon icon, const ui::Widget& anchor) {
    if (anchor.object().activeInHierarchy()) {
        const float spread = 32 * ui::CanvasScale(gm.platform().screen);
        // One icon starts at the centre and two beside it, 32 canvas units away at any screen
        // size.
        for (const Vec2 offset : {Vec2(0), Vec2(spread, 0), Vec2(0, -spread)}) {
            gm.flyingIcons->Launch(icon, anchor.ScreenRect().centre() + offset);
        }
        gm.sounds->Play("collect");
    }
    // Outside the check above, so a collect from a hidden panel reaches the reminders too.
    if (!gm.goblin->GoblinAssistant) gm.reminders->HazirlaProductionNotification(InfoOf(group).reminderKey);
}

}  // namespace hm
