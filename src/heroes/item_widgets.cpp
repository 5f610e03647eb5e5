/*
 * Turns item data into what the panels display, such as texts, icons, colours and font sizes, and
 * builds the dialog for a question with a picture. No state is kept between calls.
 */
#include "heroes/item_widgets.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/text/utf8.h"

namespace hm {
namespace {

/// In the order of ItemClass.
constexpr const char* kClassIcons[] = {"", "class_mage", "class_archer", "class_warrior"};
// The enum value is the index, so the order of ItemClass must be kept here too.
constexpr const char* kClassNameKeys[] = {"", "ClassMage", "ClassArcher", "ClassWarrior"};

}  // namespace

std::string GeneralForm(float value) {
    // 12.50 gives "12.5" and 5 gives "5"; from ten million on, the form changes to an exponent.
    return fmt::format("{:.7g}", value);
}

float StatOf(const Item& item, int stat) {
    // Must keep the order of kStatLooks, as both are read with the same index, 0 to 4.
    const float values[kStatCount] = {static_cast<float>(item.HealthPoint), static_cast<float>(item.Damage),
                                      item.AttackSpeed, item.CriticalChance, static_cast<float>(item.CriticalDamage)};
    return values[stat];
}

const char* ClassIcon(ItemClass itemClass) {
    return kClassIcons[static_cast<int>(itemClass)];
}

const char* ClassNameKey(ItemClass itemClass) {
    return kClassNameKeys[static_cast<int>(itemClass)];
}

std::string RarityNameKey(Rarity rarity) {
    // The keys run from Rarity_1 to Rarity_4, as the enum starts at 1.
    return fmt::format("Rarity_{}", static_cast<int>(rarity));
}

Color ColorOf(Rarity rarity) {
    return kit::kRarityColors[IndexOf(rarity)];
}

float ItemNameSize(std::string_view name) {
    constexpr float kSize = 16;
    // Counts characters and not bytes, so an accented letter isn't counted twice. The signed size
    // lets a short name fall below zero and be clamped. A name of 27 has an excess of 6 and gets
    // 16 * (1 - 6 / 60) = 14.4.
    const auto excess = std::max<std::ptrdiff_t>(std::ssize(text::DecodeUtf8(name)) - 21, 0);
    return kSize * (1 - static_cast<float>(excess) / 60);
}

void ShowItem(kit::SlotWidget& slot, const Item* item) {
    slot.icon->sprite = item ? kit::PictureOf(item->ItemIcon) : kit::Sprite();
    // 0 is free to mean no rarity, since the enum starts at 1.
    slot.SetRarity(item ? static_cast<int>(item->rarity) : 0);
}

ConfirmationWidgets BuildConfirmation(Object& parent, std::string name, Confirmation question) {
    // `yes` and `no` are copied and not moved, because the button names below are still made from
    // them.
    auto& dialog = kit::Dialog(parent, std::move(name), std::move(question.title), std::move(question.message),
                               question.yes, {kit::Loc("Cancel"), question.no});
    dialog.SetPlace(kit::At(0, -10, 420, 240));
    dialog.message->SetPlace(kit::Fill(152, 42, 30, 82));
    kit::Named(dialog.yes, "btn" + question.yes.action.name);
    kit::Named(dialog.no, "btn" + question.no.name);
    if (!question.currency.empty()) {
        kit::Icon(*dialog.yes, "currency", kit::At(kit::kLeft, 26, 1.5f, 30, 30), std::move(question.currency));
    }

    auto& well = kit::Inset(dialog, "well", kit::At(kit::kTopLeft, 86, -98, 108, 108));
    kit::Glow(well, "glow", kit::Fill(2), kit::kCream);
    return {&dialog, &kit::Icon(well, "picture", kit::Fill(5), std::move(question.picture))};
}

}  // namespace hm
