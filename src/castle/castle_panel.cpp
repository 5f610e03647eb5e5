/*
 * Builds the castle window: a card for the wall, one each for ballistas and catapults, and the
 * stance picker. The widgets are laid out once, and whatever changes later is read again by the
 * functions handed to them or to KeepRefreshed. Those functions hold references to gm, to sibling
 * widgets and to the entries of kSiegeUpgrades, so these must live as long as the window does. The
 * saves are captured by value, because the parameter is gone once the builder returns.
 */
#include "castle/castle_panel.h"

#include <fmt/core.h>

#include "castle/castle_scene.h"
#include "castle/gate.h"
#include "castle/milestones.h"
#include "castle/siege_rules.h"
#include "castle/siege_upgrades.h"
#include "castle/stance_widgets.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/world_subject.h"
#include "state/wallet.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr float kCardWidth = 280;

/// A picture of what a milestone brings.
kit::Sprite PictureOfChange(const CastleChange& change) {
    using enum CastleChange::Kind;
    switch (change.kind) {
        case Tower:
            return "ballista";
        case Catapult:
        case CatapultDecoration:
            return "catapult";
        case Tavern:
            // Taverns and banks have a picture for the step they reach, while towers and catapults
            // show one icon whatever the step.
            return kit::PictureOf(BuildingModel("tavern", change.step));
        case Bank:
            return kit::PictureOf(BuildingModel("bank", change.step));
        case WallModel:
            return "castle";
        case WallDecoration:
            // Falls to the return below the switch, which also catches a kind without a case of
            // its own.
            break;
    }
    return "wall";
}

void BuildWallCard(Object& card, const GameManager& gm, Saves saves) {
    const auto index = [saves] { return saves.Get(keys::wallSeviyeIndeksi); };

    kit::Icon(card, "imgWall", At(kit::kTopLeft, 30, -28, 46, 46), "wall");
    kit::Heading(card, "caption", At(kit::kTopLeft, 108, -16, 102, 20), Loc("Wall")).Aligned(kit::Align::Left);
    kit::IconValue(card, "txtWallLevel", At(kit::kTopLeft, 80, -39, 50, 18), "level", [index] {
        // Widened before the addition, so that the largest saved index cannot overflow. Index 0
        // shows as level 1.
        return std::to_string(std::int64_t{index()} + 1);
    }).Sized(14);
    kit::IconValue(card, "txtGateHitPoints", At(kit::kTopLeft, 144, -39, 64, 18), "health", [&gm] {
        return fmt::format("{:.0f}", gm.gate->azamiCan);
    }).Sized(14);
    auto& upgrade = kit::PriceButton(
        card, "btnUpgradeWall", At(kit::kTopRight, -55, -28, 96, 42), "gold", "txtWallUpgradeCost",
        [index] { return std::to_string(WallUpgradePrice(index())); }, "UpgradeWall");
    KeepRefreshed(upgrade, [&upgrade, &gm, index] {
        // The same price function feeds the label above, so the button's state and the price on it
        // cannot disagree.
        upgrade.SetReadiness(kit::AffordableIf(gm.wallet->CanPayGold(WallUpgradePrice(index()))));
    });
    // Handed over as a function, so the wall is looked up when it is asked for and not fixed while
    // the panel is built.
    upgrade.object().Add<WorldSubject>([&gm]() -> const Object* { return gm.castleScene->wall(); });

    auto& strip = kit::Inset(card, "nextMilestone", At(kit::kBottom, 0, 18, kCardWidth - 14, 24));
    auto& picture = kit::Icon(strip, "imgNextMilestone", At(kit::kLeft, 18, 1, 26, 26));
    auto& caption = kit::Body(strip, "caption", kit::Fill(36, 1, 40, 1)).Sized(12).Aligned(kit::Align::Left);
    kit::Heading(strip, "txtWallNextUpgradeLevel", At(kit::kRightEdge, -22, 0, 36, 22), [index] {
        const Milestone* next = MilestoneAfter(index());
        // Milestones store an index from 0 too, so 4 is shown as 5. Past the last milestone the
        // text is empty.
        return next ? std::to_string(next->wallIndex + 1) : std::string();
    }).Sized(15);
    KeepRefreshed(card, [&picture, &caption, index] {
        // Null means that no milestone is left, and the strip then turns to the star and the
        // closing caption.
        const Milestone* next = MilestoneAfter(index());
        picture.sprite = next ? PictureOfChange(next->change) : "star";
        caption.SetText(Loc(next ? "NextBuildingAtLevel" : "CastleComplete"));
    });
}

/// One upgrade's value, level and price, under one another.
void BuildSiegeColumn(Object& column, GameManager& gm, Saves saves, const SiegeUpgrade& upgrade, bool isCooldown) {
    // Four widget names and the "Upgrade" string given to the button are made from this, so
    // renaming an entry of the table changes all five.
    const std::string name(upgrade.name);
    // The upgrade is held by reference, so the caller must pass an entry of a lasting table and
    // not a temporary.
    const auto level = [saves, &upgrade] { return saves.Get(upgrade.level); };

    kit::Small(column, "caption", At(kit::kTop, 0, -7, 98, 14), Loc(isCooldown ? "SiegeCooldown" : "SiegeDamage"));
    kit::IconValue(column, "txt" + name, At(kit::kTopLeft, 28, -22, 54, 16), isCooldown ? "clock" : "damage",
                   [&gm, &upgrade, isCooldown] {
                       // The inner braces take the number of decimals from the last argument: a
                       // cooldown of 1.5 reads "1.50", and a damage of 40 reads "40".
                       return fmt::format("{:.{}f}", gm.siege->ValueOf(upgrade.stat), isCooldown ? 2 : 0);
                   })
        .Sized(13);
    kit::IconValue(column, "txt" + name + "Level", At(kit::kTopRight, -21, -22, 42, 16), "level", [level] {
        return std::to_string(level());
    }).Sized(13);
    auto& button = kit::PriceButton(
        column, "btnUpgrade" + name, At(kit::kBottom, 0, 18, 98, 36), "gold", "txt" + name + "UpgradeCost",
        [level, &upgrade] { return std::to_string(upgrade.PriceAt(level())); }, "Upgrade" + name);
    KeepRefreshed(column, [&button, &upgrade, &gm] { button.SetReadiness(gm.siege->ReadinessOf(upgrade)); });
}

void BuildSiegeCard(Object& card, GameManager& gm, Saves saves, const char* icon, const char* nameKey,
                    const SiegeUpgrade& damage, const SiegeUpgrade& cooldown) {
    auto& picture = kit::Icon(card, "icon", At(kit::kLeft, 36, 8, 48, 48), icon);
    auto& lock = kit::Icon(card, "lock", At(kit::kLeft, 52, -4, 24, 24), "lock");
    kit::Heading(card, "caption", At(kit::kLeft, 37, -25, 64, 16), Loc(nameKey)).Sized(12);
    KeepRefreshed(card, [&picture, &lock, &damage, saves] {
        // The damage upgrade alone decides for the whole card; the wall index that the cooldown
        // needs is not looked at. With 5 needed, index 4 is still locked and 5 is open.
        picture.greyed = saves.Get(keys::wallSeviyeIndeksi) < damage.wallIndexNeeded;
        lock.SetActive(picture.greyed);
    });
    BuildSiegeColumn(kit::Group(card, "damage", At(kit::kRightEdge, -158, 1, 98, 68)), gm, saves, damage, false);
    BuildSiegeColumn(kit::Group(card, "cooldown", At(kit::kRightEdge, -56, 1, 98, 68)), gm, saves, cooldown, true);
}

}  // namespace

ui::Widget& BuildCastlePanel(GameManager& gm, Saves saves) {
    auto& window = kit::Window(gm.hud->interfaceV(), "CastlePanel", At(kit::kRightEdge, -162, -29, 306, 388),
                               Loc("Castle"), "KapaHerhangiBirPanel", kit::Modal::No);
    kit::Named(window.close, "btnCloseCastle");

    // Takes the distance from the window's top to the card's upper edge and turns it into the
    // centre that At expects. The wall card, 86 high from 30, is centred at -73 and ends at 116,
    // two short of the next card at 118. A change of height therefore means moving the rows below
    // it.
    const auto row = [](float top, float height) { return At(kit::kTop, 0, -top - height / 2, kCardWidth, height); };
    BuildWallCard(kit::Card(window, "wallCard", row(30, 86)), gm, saves);
    // The positions in kSiegeUpgrades carry meaning: damage before cooldown, first for the
    // ballistas and then for the catapults. Reordering the table would put upgrades under the
    // wrong card or caption.
    BuildSiegeCard(kit::Card(window, "ballistaCard", row(118, 78)), gm, saves, "ballista", "Ballistas",
                   kSiegeUpgrades[0], kSiegeUpgrades[1]);
    BuildSiegeCard(kit::Card(window, "catapultCard", row(198, 78)), gm, saves, "catapult", "Catapults",
                   kSiegeUpgrades[2], kSiegeUpgrades[3]);
    BuildStancePicker(kit::Inset(window, "stances", row(278, 96)), saves);
    return window;
}

}  // namespace hm
