/*
 * Builds the two windows of the monster hunt and gathers pointers to the widgets that change
 * later. The list has a row for each monster group, with a card and a curtain for each monster;
 * the details window has the picture, name, level and rewards. Taps are wired by action name, so
 * the code that registers those actions must use the same names.
 */
#include "battle/monster_panels.h"

#include <fmt/core.h>

#include "battle/battle_rules.h"
#include "battle/units/unit_templates.h"
#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr float kRowWidth = 728;
// Rows lie this far apart from centre to centre: 105, -6, -117 and so on.
constexpr float kRowPitch = 111;
constexpr float kCardHeight = 84;
constexpr float kCardGap = 4;

MonsterPanels::Entry BuildEntry(Object& row, int index, const kit::Place& place) {
    auto& card = kit::CardButton(row, fmt::format("btnMonster_{}", index), place, {"OpenMonsterDetails", index});
    // The picture is a square that fits both ways. A card 178 wide gets 70, from its height; one
    // narrower than 72 is limited by its width.
    const float side = std::min(place.size.x - 2, kCardHeight - 14);
    kit::Icon(card, "picture", At(0, 7, side, side), kit::PictureOf(MonsterId(index)));
    auto& level = kit::Number(card, fmt::format("txtMonsterLevel_{}", index), kit::Across(kit::kBottom, 13, 18, 4));

    // Built after the card and at the same place, so that it lies over it. It starts out shown;
    // whoever uses the panels must hide it for open monsters.
    auto& curtain = kit::Card(row, fmt::format("monsterCurtain_{}", index), place);
    curtain.color = Rgb(0x2A2030, 0.68f);
    kit::Icon(curtain, "lock", At(kit::kTopRight, -15, -16, 24, 24), "lock");
    return {&level.Sized(13), &curtain};
}

void BuildList(Object& canvas, MonsterPanels& panels) {
    auto& window = kit::Window(canvas, "pnlMonsters", At(0, -31, 776, 380), Loc("MonsterHunt"), "CloseMonstersPanel");
    panels.pnlMonsters = &window;
    float y = 105;
    for (const MonsterGroup& group : kMonsterGroups) {
        auto& row = kit::Group(window, "monsterGroup", At(0, y, kRowWidth, kRowPitch));
        y -= kRowPitch;
        for (int star = 0; star < group.MonsterDerecesi; ++star) {
            kit::Icon(row, "grade", At(kit::kTopLeft, 12 + 19 * static_cast<float>(star), -13, 19, 19), "skull");
        }
        // The name starts right of the skulls: two of them put its left edge at 46. The 75 added
        // below is half the label's width.
        const float nameLeft = 8 + 19 * static_cast<float>(group.MonsterDerecesi);
        kit::Heading(row, "txtMonsterGroup", At(kit::kTopLeft, nameLeft + 75, -13, 150, 22), Loc(group.nameKey))
            .Sized(16)
            .Aligned(kit::Align::Left);

        // Each card gives up one gap from its share of the row. Four cards are 178 wide each.
        const float width = kRowWidth / static_cast<float>(group.count) - kCardGap;
        const kit::Grid cards{
            .columns = group.count, .cell = {width, kCardHeight}, .gap = Vec2(kCardGap, 2), .anchor = kit::kBottom};
        for (int place = 0; place < group.count; ++place) {
            // Entries are looked up by monster index, so the groups must list the monsters in
            // order from 0, without holes or overlaps.
            panels.entries.push_back(BuildEntry(row, group.first + place, cards[place]));
        }
    }
}

void BuildDetails(Object& canvas, MonsterPanels& panels) {
    auto& window =
        kit::Window(canvas, "pnlMonsterDetails", At(0, -44, 560, 310), Loc("MonsterHunt"), "CloseMonsterDetails");
    panels.pnlMonsterDetails = &window;
    auto& lair = kit::Inset(window, "lair", At(-132, -9, 248, 248));
    lair.color = Rgb(0x6A5C9C);
    kit::Glow(lair, "glow", kit::Fill(4), Rgb(0xFFD9A0, 0.7f));
    panels.picture = &kit::Icon(lair, "imgMonster", kit::Fill(8));

    constexpr float kColumn = 132;
    // The window's own title becomes the name label, so the monster's name takes the place of the
    // heading set above.
    panels.name = kit::Named(window.title, "txtMonsterName");
    panels.level = &kit::Heading(window, "txtMonsterLevel", At(kColumn, 88, 244, 34)).Sized(26);
    kit::Divider(window, "divider", At(kColumn, 60, 220, 8));
    kit::Small(window, "txtRewards", At(kColumn, 40, 244, 20), Loc("Rewards")).Sized(14);
    // The cards are 78 wide and their centres 82 apart, which leaves a gap of 4. The returned
    // label is the one that takes the number.
    const auto reward = [&window](float x, const char* name, const char* icon) {
        auto& card = kit::Card(window, "reward", At(kColumn + x, -17, 78, 84));
        kit::Icon(card, "icon", At(0, 13, 42, 42), icon);
        return &kit::Heading(card, name, At(0, -22, 68, 24)).Sized(18);
    };
    panels.gold = reward(-82, "txtMonsterAltinOdulu", "gold");
    panels.gems = reward(0, "txtMonsterGemOdulu", "gem");
    panels.workers = reward(82, "txtMonsterWorkerOdulu", "worker");
    kit::IconTextButton(window, "btnStartMonsterHunt", At(kColumn, -102, 200, 54), "hunt", Loc("StartHunt"),
                        "StartMonsterHunt", kit::Tone::Red)
        .label->Sized(20);
}

}  // namespace

MonsterPanels BuildMonsterPanels(Object& canvas) {
    MonsterPanels panels;
    BuildList(canvas, panels);
    BuildDetails(canvas, panels);
    return panels;
}

}  // namespace hm
