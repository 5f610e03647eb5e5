#pragma once

#include <functional>
#include <string>

#include "economy/producer_table.h"
#include "platform/core/math.h"
#include "platform/scene/actions.h"
#include "presentation/kit/widgets_fwd.h"

/// How the production buildings, gold producers and labs alike, show themselves outside their panels.
namespace hm {

class GameManager;
enum class FlyingIcon;
enum class View;

View ViewOf(BuildingGroup group);
/// The dot on the group's button in the kingdom's bar.
ui::Image& RedDotOf(const GameManager& gm, BuildingGroup group);

struct BuildingButton {
    BuildingGroup group;
    std::string name;
    Vec3 position;
    Action action;
    /// Whether it wears a red dot.
    std::function<bool()> isReady;
    /// A model to picture in place of the group's icon.
    std::string_view model;
    bool captioned = true;
};

/// Floats a button over a building. It leads there, and turns into a collect button while the panel is open.
void AddBuildingButton(GameManager& gm, BuildingButton description);

/// What follows every collect: icons fly from `anchor` if it is shown, and without a goblin the reminders begin anew.
void AnnounceCollect(GameManager& gm, BuildingGroup group, FlyingIcon icon, const ui::Widget& anchor);

}  // namespace hm
