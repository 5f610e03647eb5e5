/*
 * Builds the troop window once; from then on refresh callbacks keep it in step with the saves and
 * the wallet. BuildTroopsPanel lays out a roster of cards and, in the same area, three sheets, any
 * of which hides the roster while it is shown. The cards work out their figures, picture and price
 * from the saved level when asked, so an upgrade has no copy here to update. The callbacks hold
 * references to the wallet and to the TroopInfo and ElementSet entries, which must therefore live
 * as long as the window.
 */
#include "troops/troops_panel.h"

#include <fmt/core.h>

#include "battle/units/unit_templates.h"
#include "castle/stance_table.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "state/wallet.h"
#include "troops/element_table.h"
#include "troops/formations.h"
#include "troops/troop_sheets.h"
#include "troops/troop_stats.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr float kCardWidth = 120;
constexpr float kCardGap = 3;

/// A card shows the melee troop that would be sent out now, or the best unit on the wall.
std::string ShownTemplateId(const Saves& saves, Troop troop) {
    // The melee choice is left to SentTemplateId, which BuildStats also asks, so the picture and
    // the figures describe the same unit.
    if (!StandsOnWall(troop)) return SentTemplateId(saves, troop);
    return TroopTemplateId(saves, troop, UnitTier(troop, saves.Get(InfoOf(troop).level)));
}

/// A damage figure with at most two decimals and no trailing zeros: "12", "12.5", "8.03". The wall units gain
/// hundredths per level, so the same rule shows their growth without padding the melee figures.
std::string DamageText(float damage) {
    std::string text = fmt::format("{:.2f}", damage);
    // A finite figure has its decimal point here, which stops the erasing before it reaches the
    // zeros of the whole number: "100.00" becomes "100." and then "100", while "12.50" becomes
    // "12.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

void BuildStats(Object& card, Saves saves, Troop troop) {
    const UnitTemplates& templates = card.scene().platform().assets.Get<UnitTemplates>();
    // Runs anew for each figure, so a changed level or stance counts the next time the text is
    // asked for. The callbacks below copy it and outlive this call, which is why it holds the
    // saves by value.
    const auto stats = [&templates, saves, troop] {
        if (StandsOnWall(troop)) return WallStats(saves, troop);
        return MeleeStats(saves, troop, templates.At(SentTemplateId(saves, troop)), Duty::Sent,
                          SelectedStanceBonuses(saves));
    };
    const std::string name(InfoOf(troop).name);
    const bool onWall = StandsOnWall(troop);
    kit::IconValue(card, "txt" + name + (onWall ? "Range" : "Health"), At(kit::kTop, -28, -162, 52, 17),
                   onWall ? "range" : "health",
                   [stats, onWall] { return fmt::format("{:.0f}", onWall ? stats().range : stats().health); })
        .Sized(13);
    kit::IconValue(card, "txt" + name + "Damage", At(kit::kTop, 28, -162, 56, 17), "damage", [stats] {
        return DamageText(stats().damage);
    }).Sized(13);
}

/// A figure for each of the troop's posts, lit once it is manned, and the level that next changes them.
void BuildPosts(Object& inset, Saves saves, const TroopInfo& info) {
    const auto level = [saves, &info] { return saves.Get(info.level); };
    const int slots = SlotCount(info.troop);
    // Shrinks the figures until a full row fits into 104: four could have 26 each and are held to
    // 22, seven get about 14.9.
    const float size = std::min(22.0f, 104 / static_cast<float>(slots));
    const kit::Grid grid{.columns = slots, .cell = {size, 22}, .gap = {0, 3}};
    std::vector<ui::Image*> posts;
    for (int slot = 0; slot < slots; ++slot) {
        posts.push_back(&kit::Icon(inset, "post", grid[slot], "troop_" + std::string(info.id)));
    }

    auto& caption =
        kit::Small(inset, "caption", At(kit::kBottomLeft, 43, 17, 74, 28)).Colored(kit::kInk).Aligned(kit::Align::Left);
    kit::Heading(inset, fmt::format("txt{}NextUpgradeLevel", info.name), At(kit::kBottomRight, -16, 17, 28, 24),
                 [level, &info] {
                     // With no further change ahead the heading is empty, to go with the
                     // GuardComplete caption below.
                     const std::optional<int> next = NextChangeLevel(info.troop, level());
                     return next ? std::to_string(*next) : std::string();
                 })
        .Sized(15);

    KeepRefreshed(inset, [posts, &caption, level, &info] {
        // Posts count as manned from slot 0 on: with 2 of 5 manned, slots 0 and 1 are lit and
        // slots 2 to 4 are grey and faint.
        const int manned = UnitCount(info.troop, level());
        for (int slot = 0; slot < std::ssize(posts); ++slot) {
            posts[slot]->greyed = slot >= manned;
            posts[slot]->alpha = slot < manned ? 1 : 0.35f;
        }
        const std::optional<int> next = NextChangeLevel(info.troop, level());
        // The missing level is tested first because the second test reads it. With 2 units manned,
        // a next level that has 3 announces a new guard, and one that still has 2 announces a
        // better guard.
        caption.SetText(Loc(!next                                   ? "GuardComplete"
                            : UnitCount(info.troop, *next) > manned ? "NewGuardAtLevel"
                                                                    : "BetterGuardAtLevel"));
    });
}

void BuildCard(Object& card, Saves saves, const Wallet& wallet, const TroopInfo& info) {
    const std::string name(info.name);
    const auto level = [saves, &info] { return saves.Get(info.level); };

    kit::Heading(card, "caption", At(kit::kTop, 0, -16, kCardWidth - 10, 22), Loc("Troop" + name)).Sized(15);
    kit::Glow(card, "glow", At(kit::kTop, 0, -84, 116, 116), kit::kBlue);
    auto& picture = kit::Icon(card, "img" + name, At(kit::kTop, 0, -82, 112, 112));
    KeepRefreshed(card,
                  [&picture, saves, &info] { picture.sprite = kit::PictureOf(ShownTemplateId(saves, info.troop)); });
    kit::Counter(card, "txt" + name + "Level", At(kit::kTop, 0, -139, 70, 22), "level").SetText([level] {
        return std::to_string(level());
    });

    BuildStats(card, saves, info.troop);
    BuildPosts(kit::Inset(card, "posts", At(kit::kBottom, 0, 84, kCardWidth - 10, 60)), saves, info);
    // The label and the readiness share this closure, so the price shown is the price that is
    // tested against the wallet.
    const auto price = [level, &info] { return TroopUpgradePrice(info.troop, level()); };
    auto& upgrade = kit::PriceButton(
        card, "btnUpgrade" + name, At(kit::kBottom, 0, 29, kCardWidth - 10, 42), "gold", "txt" + name + "UpgradeCost",
        [price] { return std::to_string(price()); }, "Upgrade" + name);
    KeepRefreshed(upgrade,
                  [&upgrade, &wallet, price] { upgrade.SetReadiness(kit::AffordableIf(wallet.CanPayGold(price()))); });
}

/// The place under the card in that column.
kit::Place Footer(float column) {
    // Columns count from 0, and 2.5 is the middle of six: column 0 lies at -307.5 and column 5 at
    // 307.5, in steps of 123 like the cards above.
    return At(kit::kBottom, (column - 2.5f) * (kCardWidth + kCardGap), 38, kCardWidth, 42);
}

/// A button that wears the selected element's icon.
void BuildElementButton(Object& window, Saves saves, const ElementSet& set, const char* name, const char* iconName,
                        const char* action) {
    // The troop's own value serves as the column. Element 0 is just the icon to start with; the
    // refresh below puts the selected one in its place.
    auto& button = kit::IconTextButton(window, name, Footer(static_cast<float>(set.troop)), set.IconOf(0),
                                       Loc(std::string(set.noun) + "Elements"), action, kit::Tone::Purple);
    ui::Image* icon = kit::Named(button.icon, iconName);
    KeepRefreshed(button, [icon, saves, &set] { icon->sprite = set.IconOf(saves.Get(set.selected)); });
}

}  // namespace

TroopsPanel BuildTroopsPanel(Object& canvas, Saves saves, const Wallet& wallet) {
    auto& window = kit::Window(canvas, "TroopsPanel", At(0, -27, 776, 388), Loc("Troops"), "KapaHerhangiBirPanel");
    kit::Named(window.close, "btnCloseTroops");

    auto& area = kit::Group(window, "page", At(kit::kTop, 0, -178, 736, 292));
    auto& roster = kit::Group(area, "roster");
    // Six cards of 120 and five gaps of 3 take 735 of the page's 736, so a wider card or gap needs
    // a wider page.
    const kit::Grid cards{.columns = 6, .cell = {kCardWidth, 292}, .gap = {kCardGap, 0}};
    for (const TroopInfo& info : kTroops) {
        // The column comes from the troop's value and not from its position in kTroops. Footer is
        // given the same value, which keeps the element buttons under the cards of their troops.
        BuildCard(kit::Card(roster, "card" + std::string(info.name), cards[static_cast<int>(info.troop)]), saves,
                  wallet, info);
    }

    kit::IconTextButton(window, "btnTroopDetails", Footer(0), "info", Loc("TroopDetails"), "AcTroopDetails");
    kit::Small(window, "txtTroopsHint", At(kit::kBottom, -61, 38, 350, 40), Loc("TroopsHint")).Sized(12);
    BuildElementButton(window, saves, kArrows, "btnArrows", "imgArrowIcon", "OpenArrowsPanel");
    BuildElementButton(window, saves, kBolts, "btnSpells", "imgSpellIcon", "OpenSpellsPanel");

    const TroopsPanel panel{.pnlTroops = &window,
                            .pnlArrows = &BuildElementSheet(area, "pnlArrows", "CloseArrowsPanel", saves, kArrows),
                            .pnlSpells = &BuildElementSheet(area, "pnlSpells", "CloseSpellsPanel", saves, kBolts),
                            .TroopsDetails = &BuildDetailsSheet(area)};
    // Takes the panel by value, since the local one is gone once this function returns. The
    // callback hangs on the area and not on the roster, because the roster is what it switches
    // off.
    KeepRefreshed(area, [panel, &roster] {
        roster.SetActive(!panel.pnlArrows->shown() && !panel.pnlSpells->shown() && !panel.TroopsDetails->shown());
    });
    return panel;
}

}  // namespace hm
