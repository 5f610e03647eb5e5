/*
 * Draws the stances: the full list of bonuses for the unlock offer, and the picker in the castle
 * panel. Both take their lines from `LinesOf`, so they show the same bonuses in the same order.
 * The picker builds its widgets once and hands closures to `KeepRefreshed`, which read the saves
 * to set what is visible. A press goes by action name to `Stances`, so nothing is bought or
 * selected here.
 */
#include "castle/stance_widgets.h"

#include <fmt/core.h>

#include "castle/stance_table.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

struct BonusLine {
    // Points to a field of `StanceBonuses`, so one line can read its percentage from whichever
    // stance is given.
    int StanceBonuses::*percent;
    const char* whoKey;
    const char* whoIcon;
    const char* statIcon;
};

// One line for each field of `StanceBonuses`, in the order shown. A new bonus needs a line here,
// or it takes effect without being displayed.
constexpr BonusLine kBonusLines[] = {
    {&StanceBonuses::CastleSwordsmanHp, "TroopSwordsman", "troop_swordsman", "health"},
    {&StanceBonuses::CastleSpearmanHp, "TroopSpearman", "troop_spearman", "health"},
    {&StanceBonuses::CastleCavalryHp, "TroopCavalry", "troop_cavalry", "health"},
    {&StanceBonuses::CastleSwordsmanAttack, "TroopSwordsman", "troop_swordsman", "damage"},
    {&StanceBonuses::CastleSpearmanAttack, "TroopSpearman", "troop_spearman", "damage"},
    {&StanceBonuses::CastleCavalryAttack, "TroopCavalry", "troop_cavalry", "damage"},
    {&StanceBonuses::CastleTowerAttack, "Ballistas", "ballista", "damage"},
    {&StanceBonuses::CastleCatapultAttack, "Catapults", "catapult", "damage"},
    {&StanceBonuses::CastleWallHp, "Gate", "gate", "health"},
};

// Keeps the lines with a bonus other than 0: "Defence" yields four, from 16, 16, 24 and 5 percent,
// and "Aggressive" three.
std::vector<BonusLine> LinesOf(const Stance& stance) {
    std::vector<BonusLine> lines;
    for (const BonusLine& line : kBonusLines) {
        if (stance.bonuses.*line.percent != 0) lines.push_back(line);
    }
    return lines;
}

std::string PercentText(const Stance& stance, const BonusLine& line) {
    return fmt::format("+{}%", stance.bonuses.*line.percent);
}

/// The bonuses in pictures, small enough for one row.
ui::Widget& BuildSummary(Object& parent, const Stance& stance) {
    auto& summary = kit::Group(parent, "bonuses" + std::string(stance.name));
    const std::vector<BonusLine> lines = LinesOf(stance);
    // As many columns as lines keeps the chips in one centred row. Four take 4 * 66 + 3 * 2 = 270
    // units, which just fits the footer's 272; a stance with five bonuses would overflow it.
    const kit::Grid chips{
        .columns = static_cast<int>(lines.size()), .cell = {66, 20}, .gap = {2, 0}, .anchor = kit::kCentre};
    for (int index = 0; index < std::ssize(lines); ++index) {
        auto& chip = kit::Group(summary, "bonus", chips[index]);
        kit::Icon(chip, "who", At(kit::kLeft, 10, 0, 20, 20), lines[index].whoIcon);
        kit::Icon(chip, "stat", At(kit::kLeft, 26, 0, 13, 13), lines[index].statIcon);
        kit::Heading(chip, "percent", kit::Fill(33, 0, 0, 0), PercentText(stance, lines[index]))
            .Sized(11)
            .Colored(kit::kGoodInk)
            .Aligned(kit::Align::Left);
    }
    return summary;
}

/// A stance that has been bought shows its name in place of its price.
void DuzenleCastlePanel(ui::Label& price, ui::Label& caption, bool bought) {
    // Switches the label's parent, not just the label, so that what shares that parent goes with
    // the price. The caption hangs on the cell and is switched by itself.
    price.object().parent()->SetActive(!bought);
    caption.SetActive(bought);
}

}  // namespace

void DescribeStance(Object& parent, const Stance& stance) {
    const std::vector<BonusLine> lines = LinesOf(stance);
    // The number of rows follows the number of lines, so that a short list stays centred.
    const kit::Grid rows{
        .cell = {250, 26}, .gap = {0, 1}, .anchor = kit::kCentre, .rows = static_cast<int>(lines.size())};
    for (int index = 0; index < std::ssize(lines); ++index) {
        const BonusLine& line = lines[index];
        auto& row = kit::Group(parent, "bonus", rows[index]);
        kit::Icon(row, "who", At(kit::kLeft, 13, 0, 26, 26), line.whoIcon);
        kit::Body(row, "name", kit::Fill(32, 0, 76, 0), Loc(line.whoKey)).Aligned(kit::Align::Left);
        kit::IconValue(row, "percent", At(kit::kRightEdge, -36, 0, 72, 22), line.statIcon, PercentText(stance, line))
            .Colored(kit::kGoodInk);
    }
}

void BuildStancePicker(Object& parent, Saves saves) {
    auto& footer = kit::Group(parent, "selectedStance", At(kit::kBottom, 0, 13, 272, 20));
    auto& hint = kit::Small(footer, "txtStanceHint", kit::Fill(), Loc("StanceHint"));
    // The hint shares the footer with the four summaries. It shows while the saved index is
    // negative, when none of them matches, so they don't overlap.
    KeepRefreshed(parent, [&hint, saves] { hint.SetActive(saves.Get(keys::seciliCastleStanceIndeksi) < 0); });

    const kit::Grid cells{.columns = 4, .cell = {66, 70}, .gap = {2, 4}};
    for (int index = 0; index < std::ssize(kStances); ++index) {
        const Stance& stance = kStances[index];
        const std::string name(stance.name);
        auto& cell = kit::Group(parent, "stance" + name, cells[index]);
        // The action name must match the one that `Stances::Build` registers, since the two are
        // joined by that string alone.
        auto& tile = kit::Tile(cell, "btn" + name, At(kit::kTop, 0, -26, 52, 52), stance.icon,
                               "Open" + name + "UnlockEminMisin");
        kit::Named(tile.frame, "cerceve" + name);
        auto& price = kit::IconValue(cell, "txt" + name + "Cost", At(kit::kBottom, 3, 9, 56, 16), "gem",
                                     std::to_string(stance.gems))
                          .Sized(13);
        // Taken before the first refresh can turn the price red, so that the usual colour can be
        // restored once there are enough gems.
        const Color pricedInk = price.ink.color;
        auto& caption = kit::Heading(cell, "caption", At(kit::kBottom, 0, 9, 66, 18), Loc("Stance" + name)).Sized(11);
        // Goes into the shared footer rather than the cell; the refresh shows the selected
        // stance's summary and hides the others.
        auto& summary = BuildSummary(footer, stance);

        // Runs again after this function has returned, so the locals `index`, `saves` and
        // `pricedInk` are copied. The other captures are references to the widgets and to the
        // constant table, not to locals of the loop.
        KeepRefreshed(parent, [&, index, saves, pricedInk] {
            const bool selected = saves.Get(keys::seciliCastleStanceIndeksi) == index;
            DuzenleCastlePanel(price, caption, saves.Get(stance.bought));
            // A price beyond the purse reads red, as on every other button that asks for more than there is.
            price.ink.color = saves.Get(keys::toplamGem) >= stance.gems ? pricedInk : kit::kBadInk;
            tile.SetSelected(selected);
            summary.SetActive(selected);
        });
    }
}

}  // namespace hm
