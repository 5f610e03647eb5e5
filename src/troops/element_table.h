/*
 * Holds the two tables of eight elements, one for archers and one for wizards, and the rule that
 * decides whether the player may use one. The tables are constants; the troop's level, the
 * purchases and the selected index come from the saves. The order of the entries matters, because
 * the saved selection is a position in the array and the elements for sale must start at
 * kFirstForSale. The names built here become the action names that Elements registers and the
 * element sheets trigger.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/save/saves.h"
#include "troops/troop.h"

namespace hm {

/// An element is earned by its troop's level, or else bought for gems.
struct Element {
    std::string_view name;
    int levelNeeded = 0;
    int gems = 0;
    // Read only when gems is above 0, so an earned element can leave the default.
    Key<int> bought{-1};

    constexpr bool IsForSale() const { return gems > 0; }
};

/// The arrows of the archers, or the bolts of the wizards.
struct ElementSet {
    // Both tables keep entries 0 to 3 earned and 4 to 7 for sale. Elements numbers its shop
    // prompts from here, so index 6 has prompt 2, and looks for newly earned elements only below
    // it.
    static constexpr int kFirstForSale = 4;

    Troop troop;
    /// Follows an element's name in its actions, widgets and text key.
    std::string_view noun;
    std::string_view iconStem;
    // What is saved is an index into elements, so reordering a table would change what existing
    // saves select.
    Key<int> selected;
    Notice levelTooLow;
    std::array<Element, 8> elements;

    /// For example "FireArrow".
    std::string NameOf(int index) const { return std::string(elements[index].name).append(noun); }
    std::string IconOf(int index) const { return std::string(iconStem) + std::to_string(index); }
    // A level never opens an element that is for sale. With archers at level 30, Poison (28) is
    // available and Fire (56) is not, while Frost depends only on its saved flag being 1.
    bool IsAvailable(const Saves& saves, int index) const {
        const Element& element = elements[index];
        return element.IsForSale() ? saves.Get(element.bought) == 1
                                   : saves.Get(InfoOf(troop).level) >= element.levelNeeded;
    }
};

// The first entry leaves levelNeeded at 0, so one element is available before any gems are spent.
inline constexpr ElementSet kArrows{Troop::Archer,
                                    "Arrow",
                                    "arrow_",
                                    keys::etkinArcherArrowIndeksi,
                                    Notice::ArcherLevelTooLow,
                                    {{
                                        {"Wind"},
                                        {"Poison", 28},
                                        {"Fire", 56},
                                        {"Arcane", 84},
                                        {"Lightning", 0, 200, keys::isLightningArrowUnlocked},
                                        {"Frost", 0, 400, keys::isFrostArrowUnlocked},
                                        {"Nature", 0, 600, keys::isNatureArrowUnlocked},
                                        {"Holy", 0, 1000, keys::isHolyArrowUnlocked},
                                    }}};

// Frost, Fire and other names occur in both tables at different indexes. The noun keeps their
// actions apart, as in "FrostArrow" and "FrostBolt".
inline constexpr ElementSet kBolts{Troop::Wizard,
                                   "Bolt",
                                   "bolt_",
                                   keys::etkinMageBoltIndeksi,
                                   Notice::WizardLevelTooLow,
                                   {{
                                       {"Frost"},
                                       {"Earth", 24},
                                       {"Lightning", 48},
                                       {"Fire", 72},
                                       {"Arcane", 0, 200, keys::isArcaneBoltUnlocked},
                                       {"Wind", 0, 500, keys::isWindBoltUnlocked},
                                       {"Nature", 0, 1000, keys::isNatureBoltUnlocked},
                                       {"Holy", 0, 2000, keys::isHolyBoltUnlocked},
                                   }}};

}  // namespace hm
