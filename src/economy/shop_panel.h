#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

enum class ShopTab { DailyQuests, Achievements, Miscellaneous, Chests, Treasures, Gems };
inline constexpr int kShopTabCount = 6;

/// The miscellaneous page holds the free items, then the goblin and the three cavalry skins.
inline constexpr int kFreeItemCount = 4;
inline constexpr int kMiscellaneousCardCount = kFreeItemCount + 4;

/// The shop's window with its tabs. The pages start empty.
struct ShopPanel {
    kit::WindowWidget* pnlShop = nullptr;
    std::array<kit::ButtonWidget*, kShopTabCount> tabs{};
    std::array<ui::ScrollView*, kShopTabCount> pages{};
    ui::Image* txtYesilNoktaDailyQuestsTab = nullptr;
    ui::Image* txtKirmiziNoktaAchiTab = nullptr;
    ui::Image* txtKirmiziNoktaMiscTab = nullptr;

    void ShowPage(ShopTab tab) const;
    void ClearTints() const;
};

ShopPanel BuildShopPanel(Object& canvas);

}  // namespace hm
