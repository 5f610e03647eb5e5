#include "troops/troop_sheets.h"

#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "troops/element_table.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

/// It rests on the panel's row of buttons, which stay within reach.
kit::WindowWidget& Sheet(Object& panel, const char* name, float height, kit::Text title, const char* closeAction) {
    return kit::Window(panel, name, At(kit::kBottom, 0, 62 + height / 2, 744, height), std::move(title), closeAction,
                       kit::Modal::No);
}

void BuildElementSlot(Object& cell, Saves saves, const ElementSet& set, int index) {
    const Element& element = set.elements[index];
    const std::string name = set.NameOf(index);
    auto& tile = kit::Tile(cell, "btn" + name, At(kit::kTop, 0, -38, 66, 66), set.IconOf(index), "Etkinlestir" + name);
    kit::Named(tile.frame, "cerceve" + name);
    auto& lock = kit::Icon(tile, "lock" + name, At(kit::kBottomRight, -9, 11, 28, 28), "lock");
    kit::Heading(cell, "caption", At(kit::kTop, 0, -88, 80, 32), Loc(name)).Sized(12);

    auto& need = kit::Counter(cell, "txt" + name + "Need", At(kit::kBottom, 1, 17, 74, 22), element.IsForSale() ? "gem" : "level");
    need.SetNumber(element.IsForSale() ? element.gems : element.levelNeeded);
    auto& owned = kit::Icon(cell, "owned", At(kit::kBottom, 0, 17, 22, 22), "check");

    KeepRefreshed(cell, [&, saves, index] {
        const bool available = set.IsAvailable(saves, index);
        const bool selected = saves.Get(set.selected) == index;
        tile.SetSelected(selected);
        lock.SetActive(!available);
        need.object().parent()->SetActive(!available);
        owned.SetActive(selected);
    });
}

}  // namespace

ui::Widget& BuildElementSheet(Object& panel, const char* name, const char* closeAction, Saves saves, const ElementSet& set) {
    auto& sheet = Sheet(panel, name, 216, Loc(std::string(set.noun) + "Elements"), closeAction);
    const kit::Grid cells{.columns = 8, .cell = {86, 138}, .gap = {3, 32}};
    for (int index = 0; index < std::ssize(set.elements); ++index) {
        BuildElementSlot(kit::Card(sheet, "element", cells[index]), saves, set, index);
    }
    kit::Small(sheet, "txtElementsHint", At(kit::kBottom, 0, 30, 700, 28), Loc("ElementsHint")).Sized(12);
    return sheet;
}

ui::Widget& BuildDetailsSheet(Object& panel) {
    auto& sheet = Sheet(panel, "TroopsDetails", 274, Loc("TroopDetails"), "KapaTroopDetails");
    const kit::Grid cells{.columns = 2, .cell = {352, 72}, .gap = {4, 3}, .offset = {0, -30}};
    for (const TroopInfo& info : kTroops) {
        const std::string name(info.name);
        auto& card = kit::Card(sheet, "about" + name, cells[static_cast<int>(info.troop)]);
        kit::Icon(card, "icon", At(kit::kLeft, 34, 0, 52, 52), "troop_" + std::string(info.id));
        kit::Heading(card, "caption", At(kit::kTopRight, -146, -16, 276, 20), Loc("Troop" + name)).Sized(15).Aligned(kit::Align::Left);
        kit::Body(card, "txtAbout", At(kit::kBottomRight, -146, 27, 276, 40), Loc("Troop" + name + "About"))
            .Sized(13)
            .Aligned(kit::Align::Left, kit::VerticalAlign::Top);
    }
    return sheet;
}

}  // namespace hm
