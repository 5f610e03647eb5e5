/*
 * Builds the troops panel's sheets: one grid of elements per shooter and one page describing the
 * six troops. Both kinds start from Sheet, which makes a hidden page with a title and a close
 * button. The buttons only name actions; Elements and TroopsManager register what they do, so the
 * names must agree on both sides. Element slots refresh themselves from the saves, while the
 * details page is fixed once built.
 */
#include "troops/troop_sheets.h"

#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "troops/element_table.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

/// A page with a heading, a way back, and room below them.
ui::Widget& Sheet(Object& area, const char* name, kit::Text title, const char* closeAction) {
    // Hidden from the start; TroopsManager shows it through its toggle action.
    auto& sheet = kit::Inset(area, name, kit::Fill());
    sheet.SetActive(false);
    kit::Heading(sheet, "caption", At(kit::kTop, 0, -22, 400, 26), std::move(title)).Sized(20);
    // The close action also names the button, so "KapaTroopDetails" gives "btnKapaTroopDetails".
    kit::IconButton(sheet, std::string("btn") + closeAction, At(kit::kTopLeft, 30, -23, 46, 36), "back", closeAction);
    return sheet;
}

void BuildElementSlot(Object& cell, Saves saves, const ElementSet& set, int index) {
    const Element& element = set.elements[index];
    const std::string name = set.NameOf(index);
    // For Fire arrows the button is "btnFireArrow" and its action "EtkinlestirFireArrow". Elements
    // registers that action, which selects the element, opens its offer or reports a level that is
    // too low.
    auto& tile = kit::Tile(cell, "btn" + name, At(kit::kLeft, 42, 0, 70, 70), set.IconOf(index), "Etkinlestir" + name);
    kit::Named(tile.frame, "cerceve" + name);
    auto& lock = kit::Icon(tile, "lock" + name, At(kit::kBottomRight, -9, 11, 28, 28), "lock");
    kit::Heading(cell, "caption", At(kit::kRightEdge, -51, 17, 88, 44), Loc(name)).Sized(14);

    auto& need = kit::Counter(cell, "txt" + name + "Need", At(kit::kRightEdge, -50, -22, 78, 24),
                              element.IsForSale() ? "gem" : "level");
    // The number is the price in gems or the level needed, matching the icon chosen above. It is
    // set once, as the tables do not change.
    need.SetNumber(element.IsForSale() ? element.gems : element.levelNeeded);
    // Takes the same spot as the requirement. The check mark follows the selection, not ownership:
    // an element that is available but not selected shows neither.
    auto& owned = kit::Icon(cell, "owned", At(kit::kRightEdge, -50, -22, 28, 28), "check");

    // The saves and the index are copied because they are parameters of a function that has
    // returned by the time this runs. The widgets and the set are held by reference, so the set
    // has to outlive the cell, as the constant tables do.
    KeepRefreshed(cell, [&, saves, index] {
        const bool available = set.IsAvailable(saves, index);
        const bool selected = saves.Get(set.selected) == index;
        tile.SetSelected(selected);
        lock.SetActive(!available);
        // Switches the object around the number, not just the number itself.
        need.object().parent()->SetActive(!available);
        owned.SetActive(selected);
    });
}

}  // namespace

// The caller supplies the name and the close action, so arrows and bolts can share this layout
// while their buttons trigger different actions.
ui::Widget& BuildElementSheet(Object& area, const char* name, const char* closeAction, Saves saves,
                              const ElementSet& set) {
    auto& sheet = Sheet(area, name, Loc(std::string(set.noun) + "Elements"), closeAction);
    // Four columns give the eight elements two rows. The width is 4 * 177 + 3 * 4 = 720, the same
    // as the two columns of the details sheet: 2 * 358 + 4.
    const kit::Grid cells{.columns = 4, .cell = {177, 102}, .gap = {4, 4}, .offset = {0, -41}};
    for (int index = 0; index < std::ssize(set.elements); ++index) {
        BuildElementSlot(kit::Card(sheet, "element", cells[index]), saves, set, index);
    }
    kit::Small(sheet, "txtElementsHint", At(kit::kBottom, 0, 20, 710, 32), Loc("ElementsHint"))
        .Sized(12)
        .Colored(kit::kInk);
    return sheet;
}

ui::Widget& BuildDetailsSheet(Object& area) {
    auto& sheet = Sheet(area, "TroopsDetails", Loc("TroopDetails"), "KapaTroopDetails");
    const kit::Grid cells{.columns = 2, .cell = {358, 77}, .gap = {4, 4}, .offset = {0, -41}};
    for (const TroopInfo& info : kTroops) {
        const std::string name(info.name);
        // The cell follows the troop's enum value, so reordering Troop rearranges the cards.
        auto& card = kit::Card(sheet, "about" + name, cells[static_cast<int>(info.troop)]);
        kit::Icon(card, "icon", At(kit::kLeft, 34, 0, 52, 52), "troop_" + std::string(info.id));
        // An archer's card uses the text keys "TroopArcher" and "TroopArcherAbout", and the icon
        // "troop_archer".
        kit::Heading(card, "caption", At(kit::kTopRight, -149, -18, 282, 20), Loc("Troop" + name))
            .Sized(15)
            .Aligned(kit::Align::Left);
        kit::Body(card, "txtAbout", At(kit::kBottomRight, -149, 28, 282, 42), Loc("Troop" + name + "About"))
            .Sized(13)
            .Aligned(kit::Align::Left, kit::VerticalAlign::Top);
    }
    return sheet;
}

}  // namespace hm
