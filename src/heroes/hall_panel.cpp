#include "heroes/hall_panel.h"

#include <fmt/core.h>

#include "heroes/item_widgets.h"

namespace hm {
namespace {

using kit::Across, kit::At, kit::Fill, kit::Loc;

/// The middle of the room between the purse and the picker.
constexpr float kStageY = 11;

void BuildPicker(HallPanel& panel) {
    auto& strip = kit::Plaque(*panel.pnlHeroesHall, "heroPicker", At(kit::kBottom, -43, 34, 704, 62));
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // The two kinds stand a little apart.
        const float x = 56 * (static_cast<float>(hero) - 5.5f) + (IsMeleeHero(hero) ? -7.f : 7.f);
        auto& tile = kit::Tile(strip, fmt::format("btnHero_{}", hero), At(x, 0, 52, 52),
                               kit::PictureOf(HeroId(hero), {.bust = true}), {"OpenHeroPanel", hero});
        panel.picker[hero] = {&tile, &kit::Icon(tile, "lock", At(kit::kBottomRight, -10, 10, 20, 20), "lock"),
                              &kit::Number(tile, "level", Across(kit::kBottom, 11, 18, 5))};
        panel.picker[hero].level->Sized(14).Aligned(kit::Align::Right);
    }
    auto& inventory = kit::IconButton(*panel.pnlHeroesHall, "btnOpenInventory", At(kit::kBottom, 354, 38, 74, 52),
                                      "inventory", "OpenInventory", Loc("Inventory"), kit::Tone::Blue);
    panel.txtKirmiziNoktaInventory_3 = &kit::RedDot(inventory, "txtKirmiziNoktaInventory_3");
}

kit::ButtonWidget& BuildPurchaseButton(Object& board, const char* name, const char* caption, const char* costName,
                                       kit::Tone tone) {
    auto& button = kit::Button(board, name, At(kit::kBottom, 0, 45, 192, 48), Loc(caption), {}, tone);
    button.label->SetPlace(Fill(8, 3, 86, 6));
    kit::Icon(button, "gem", At(kit::kRightEdge, -70, 1.5f, 28, 28), "gem");
    button.label = &kit::Number(button, costName, At(kit::kRightEdge, -32, 1.5f, 48, 30)).Sized(18);
    return button;
}

void BuildHeroBoard(HallPanel& panel) {
    auto& board = kit::Board(*panel.left, "heroBoard", Fill());
    panel.classIcon = &kit::Icon(board, "classIcon", At(kit::kTopLeft, 50, -48, 50, 50));
    panel.txtHeroLevel = &kit::Heading(board, "txtHeroLevel", At(kit::kTop, 30, -38, 130, 26)).Sized(22);
    panel.txtHeroClass = &kit::Body(board, "txtHeroClass", At(kit::kTop, 30, -61, 130, 20)).Colored(kit::kFadedInk);
    kit::Divider(board, "divider", Across(kit::kTop, -81, 8, 26));

    for (int stat = 0; stat < kStatCount; ++stat) {
        auto& row = kit::Inset(board, "stat", At(kit::kTop, 0, 0, 192, 31));
        kit::Icon(row, "icon", At(kit::kLeft, 17, 0, 26, 26), kStatLooks[stat].icon);
        kit::Body(row, "name", Fill(34, 1, 60, 1), Loc(kStatLooks[stat].nameKey)).Sized(13).Aligned(kit::Align::Left);
        auto& value = kit::Heading(row, fmt::format("txt{}", kStatLooks[stat].nameKey), Fill(132, 1, 7, 1));
        panel.stats[stat] = {&row, &value.Sized(16).Aligned(kit::Align::Right)};
    }
    panel.btnUnlockHero = &BuildPurchaseButton(board, "btnUnlockHero", "Unlock", "txtHeroUnlockCost", kit::Tone::Gold);
    panel.btnUpgradeHero =
        &BuildPurchaseButton(board, "btnUpgradeHero", "Upgrade", "txtHeroUpgradeCost", kit::Tone::Green);
}

SpecialCard BuildSpecialCard(Object& board, const std::string& name) {
    kit::Glow(board, "glow", At(kit::kTop, 0, -84, 140, 140));
    auto& medallion = kit::Icon(board, "medallion", At(kit::kTop, 0, -84, 88, 88), "kit/round_purple");
    auto& footer = kit::Inset(board, "footer", Across(kit::kBottom, 42, 38, 24));
    kit::Divider(board, "divider", Across(kit::kTop, -170, 8, 40));
    return {
        &kit::Icon(medallion, "icon", Fill(12, 10, 12, 14)),
        &kit::Heading(board, name + "Title", Across(kit::kTop, -150, 28, 22)).Sized(20),
        &kit::Body(board, name + "Description", Fill(26, 178, 26, 66)).Sized(15),
        &kit::Heading(footer, name + "Strength", Fill(6, 2, 6, 2)).Sized(15).Colored(kit::kGoodInk),
    };
}

void BuildStage(HallPanel& panel) {
    Object& stage = *panel.middle;
    panel.txtHeroName =
        kit::Named(&kit::Ribbon(stage, "heroRibbon", At(kit::kTop, 0, -24, 228, 46), {}), "txtHeroName");
    kit::RoundButton(stage, "btnOpenPreviousHeroPanel", At(kit::kTop, -135, -22, 40, 40), "back",
                     "OpenPreviousHeroPanel");
    kit::RoundButton(stage, "btnOpenNextHeroPanel", At(kit::kTop, 135, -22, 40, 40), "forward", "OpenNextHeroPanel");
    panel.btnHeroSpecial = &kit::RoundButton(stage, "btnHeroSpecial", At(kit::kBottomRight, -27, 30, 50, 50), {}, {},
                                             {}, kit::Tone::Purple);

    panel.lockOverlay = &kit::Group(stage, "pnlHeroLock", At(0, -20, 170, 110));
    kit::Icon(*panel.lockOverlay, "lock", At(0, 16, 64, 64), "lock");
    kit::Title(*panel.lockOverlay, "txtHeroLocked", At(0, -34, 170, 28), Loc("HeroIsLocked")).Sized(20);
}

}  // namespace

HallPanel BuildHallPanel(Object& canvas) {
    HallPanel panel;
    auto& hall = kit::Group(canvas, "pnlHeroesHall");
    panel.pnlHeroesHall = &hall;
    const float side = 164 + kHallBoardWidth / 2 - 3;
    panel.left = &kit::Group(hall, "hallLeft", At(-side, kStageY, kHallBoardWidth, kHallBoardHeight));
    panel.right = &kit::Group(hall, "hallRight", At(side, kStageY, kHallBoardWidth, kHallBoardHeight));
    panel.middle = &kit::Group(hall, "hallMiddle", At(0, kStageY, 316, kHallBoardHeight));
    BuildHeroBoard(panel);
    BuildStage(panel);
    panel.special = BuildSpecialCard(kit::Board(*panel.right, "specialBoard", Fill()), "txtSpecial");
    BuildPicker(panel);
    kit::CloseButton(hall, "btnCloseHeroesHall", At(kit::kTopRight, -74, -24, 40, 40), "KapaHerhangiBirPanel");

    panel.pnlHeroSpecial =
        &kit::Window(hall, "pnlHeroSpecial", At(0, -10, 340, 320), Loc("HeroSpecial"), "KapaHeroSpecialPanel");
    panel.specialInPanel = BuildSpecialCard(*panel.pnlHeroSpecial, "txtHeroSpecial");
    return panel;
}

void ArrangeStatRows(const HallPanel& panel, bool withHealth) {
    panel.stats.front().row->SetActive(withHealth);
    const int first = withHealth ? 0 : 1;
    const float pitch = 172.f / static_cast<float>(kStatCount - first);
    for (int stat = first; stat < kStatCount; ++stat) {
        const float y = -90 - pitch * (static_cast<float>(stat - first) + 0.5f);
        panel.stats[stat].row->SetPlace(At(kit::kTop, 0, y, 192, pitch - 3));
    }
}

}  // namespace hm
