#pragma once

#include <string>

#include "heroes/item.h"
#include "platform/scene/actions.h"
#include "presentation/kit/kit.h"

/// What the panels of heroes and items have in common.
namespace hm {

struct StatLook {
    const char* icon;
    /// Its name on a hero's page, and after an item's value.
    const char* nameKey;
    const char* itemKey;
};

/// In the order in which every panel lists them.
inline constexpr StatLook kStatLooks[] = {
    {"health", "HeroHealth", "hpKucuk"},
    {"damage", "HeroDamage", "damageKucuk"},
    {"attack_speed", "HeroAttackSpeed", "attackSpeedKucuk"},
    {"critical_chance", "HeroCritChance", "criticalChanceKucuk"},
    {"critical_damage", "HeroCritDamage", "criticalDamageKucuk"},
};
inline constexpr int kStatCount = std::size(kStatLooks);

/// Up to seven significant digits, with no trailing zeros.
std::string GeneralForm(float value);
/// What an item adds to the stat of that row of `kStatLooks`.
float StatOf(const Item& item, int stat);

const char* ClassIcon(ItemClass itemClass);
const char* ClassNameKey(ItemClass itemClass);
std::string RarityNameKey(Rarity rarity);
Color ColorOf(Rarity rarity);

/// The font size of an item's name in its details: a sixtieth smaller for each character beyond 21.
float ItemNameSize(std::string_view name);

/// Draws an item in a slot, or empties it.
void ShowItem(kit::SlotWidget& slot, const Item* item);

/// A question about something that has a picture.
struct Confirmation {
    kit::Text title;
    kit::Sprite picture;
    kit::Text message;
    kit::Choice yes;
    Action no;
    /// With one, the text of `yes` is a price.
    kit::Sprite currency = {};
};

struct ConfirmationWidgets {
    kit::DialogWidget* dialog = nullptr;
    ui::Image* picture = nullptr;
};

/// A modal dialog, which starts hidden. Its buttons are named after their actions.
ConfirmationWidgets BuildConfirmation(Object& parent, std::string name, Confirmation question);

}  // namespace hm
