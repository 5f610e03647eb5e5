#include "economy/shop_panel.h"

#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr Color kOpenTab{1, 0.63f, 0.62f, 1};
constexpr Color kClosedTab{0.62f, 0.77f, 1, 1};

struct TabLook {
    const char* name;
    const char* icon;
    const char* caption;
};

constexpr TabLook kTabs[kShopTabCount] = {
    {"DailyQuests", "quests", "ShopQuests"}, {"Achievements", "achievements", "Achievements"},
    {"Miscellaneous", "gift", "ShopMisc"},   {"Chests", "chest", "ShopChests"},
    {"Treasures", "gold", "ShopTreasures"},  {"Gems", "gem", "Gems"},
};

}  // namespace

void ShopPanel::ShowPage(ShopTab tab) const {
    const auto open = static_cast<int>(tab);
    for (int index = 0; index < kShopTabCount; ++index) {
        pages[index]->SetActive(index == open);
        tabs[index]->color = index == open ? kOpenTab : kClosedTab;
    }
    pages[open]->ScrollTo(0);
}

void ShopPanel::ClearTints() const {
    for (kit::ButtonWidget* tab : tabs) tab->color = kWhite;
}

ShopPanel BuildShopPanel(Object& canvas) {
    ShopPanel panel;
    auto& window = kit::Window(canvas, "pnlShop", At(0, -27, 776, 388), Loc("Shop"), "CloseShopPanel");
    panel.pnlShop = &window;

    const kit::Grid tabs{.columns = kShopTabCount, .cell = {119, 42}, .gap = {4, 0}, .offset = {0, -35}};
    for (int index = 0; index < kShopTabCount; ++index) {
        const std::string name = kTabs[index].name;
        panel.pages[index] =
            &kit::ScrollList(window, "pnl" + name + "Tab", kit::Fill(20, 82, 20, 22), ui::ScrollView::Axis::Horizontal);
        auto& tab = kit::IconTextButton(window, "btn" + name + "Tab", tabs[index], kTabs[index].icon,
                                        Loc(kTabs[index].caption), "OpenShop" + name + "Tab");
        tab.sprite = "kit/tab_plain";
        tab.label->Sized(14).format.wrap = false;
        panel.tabs[index] = &tab;
    }

    const auto tab = [&panel](ShopTab which) -> Object& { return *panel.tabs[static_cast<int>(which)]; };
    panel.txtYesilNoktaDailyQuestsTab = &kit::GreenDot(tab(ShopTab::DailyQuests), "txtYesilNoktaDailyQuestsTab");
    panel.txtKirmiziNoktaAchiTab = &kit::RedDot(tab(ShopTab::Achievements), "txtKirmiziNoktaAchiTab");
    panel.txtKirmiziNoktaMiscTab = &kit::RedDot(tab(ShopTab::Miscellaneous), "txtKirmiziNoktaMiscTab");
    return panel;
}

}  // namespace hm
