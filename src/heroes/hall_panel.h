#pragma once

#include <array>

#include "heroes/hero_roster.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

/// The size of the boards at either side of the hero, and of those that take their places.
inline constexpr float kHallBoardWidth = 236;
inline constexpr float kHallBoardHeight = 338;

/// Describes a hero's special.
struct SpecialCard {
    ui::Image* icon = nullptr;
    ui::Label* title = nullptr;
    ui::Label* description = nullptr;
    ui::Label* strength = nullptr;
};

struct HeroPortrait {
    kit::TabWidget* tile = nullptr;
    ui::Image* lock = nullptr;
    ui::Label* level = nullptr;
};

struct HeroStatRow {
    ui::Widget* row = nullptr;
    ui::Label* value = nullptr;
};

/// The Heroes Hall: one page, filled in for whichever hero stands on the pedestal in its middle.
struct HallPanel {
    ui::Widget* pnlHeroesHall = nullptr;
    /// Where the item details, the equipment slots and the inventory go.
    ui::Widget* left = nullptr;
    ui::Widget* middle = nullptr;
    ui::Widget* right = nullptr;

    std::array<HeroPortrait, kHeroCount> picker;
    ui::Label* txtHeroName = nullptr;
    ui::Widget* lockOverlay = nullptr;

    ui::Image* classIcon = nullptr;
    ui::Label* txtHeroClass = nullptr;
    ui::Label* txtHeroLevel = nullptr;
    std::array<HeroStatRow, 5> stats;
    kit::ButtonWidget* btnUnlockHero = nullptr;
    kit::ButtonWidget* btnUpgradeHero = nullptr;

    SpecialCard special;
    kit::ButtonWidget* btnHeroSpecial = nullptr;
    kit::WindowWidget* pnlHeroSpecial = nullptr;
    SpecialCard specialInPanel;

    ui::Image* txtKirmiziNoktaInventory_3 = nullptr;
};

HallPanel BuildHallPanel(Object& canvas);

/// Stacks the stat rows, with or without the one for health.
void ArrangeStatRows(const HallPanel& panel, bool withHealth);

}  // namespace hm
