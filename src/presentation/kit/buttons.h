#pragma once

#include "platform/ui/control.h"
#include "platform/ui/slider.h"
#include "presentation/kit/theme.h"

/// Everything that is tapped. Keep each at least 36 units high and wide.
namespace hm::kit {

/// Whether a button's action can act now. A button that cannot keeps its action, so that a tap still says why.
enum class Readiness {
    Ready,
    /// It costs more than the player has: the face greys and the price turns red.
    Unaffordable,
    /// At its limit, locked, or not possible at this moment: the face greys.
    Unavailable,
};

/// Ready, or short of what the price asks for.
constexpr Readiness AffordableIf(bool canPay) {
    return canPay ? Readiness::Ready : Readiness::Unaffordable;
}
/// Ready, or unavailable.
constexpr Readiness ReadyIf(bool canAct) {
    return canAct ? Readiness::Ready : Readiness::Unavailable;
}

/// A button and those of its parts that it has; the others are null.
struct ButtonWidget : ui::Button {
    ui::Label* label = nullptr;
    ui::Image* icon = nullptr;

    /// Recolours a rectangular button.
    void SetTone(Tone tone);
    /// Every panel shows with this whether a button can act, from the rule that its action obeys.
    void SetReadiness(Readiness readiness);
    Readiness readiness() const { return readiness_; }

private:
    Readiness readiness_ = Readiness::Ready;
    /// The label's colour while the price is met.
    Color restingInk_ = kCream;
};

/// A raised button with a text.
ButtonWidget& Button(Object& parent, std::string name, const Place& place, Text text, Action action,
                     Tone tone = Tone::Green);
/// An icon, and a text beside it. Its height must not stretch.
ButtonWidget& IconTextButton(Object& parent, std::string name, const Place& place, Sprite icon, Text text,
                             Action action, Tone tone = Tone::Blue);
/// A currency's icon and an amount, in a label called `amountName`. Its height must not stretch.
ButtonWidget& PriceButton(Object& parent, std::string name, const Place& place, Sprite currency, std::string amountName,
                          Text amount, Action action, Tone tone = Tone::Green);
/// An icon on a square or a round button. A caption lies over the lower edge and reaches 10 units below it.
ButtonWidget& IconButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action,
                         Text caption = {}, Tone tone = Tone::Wood);
ButtonWidget& RoundButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action,
                          Text caption = {}, Tone tone = Tone::Wood);
/// The round red cross.
ButtonWidget& CloseButton(Object& parent, std::string name, const Place& place, Action action);
/// A card that is tapped as a whole; fill it yourself.
ui::Button& CardButton(Object& parent, std::string name, const Place& place, Action action);
/// A bare sprite that is tapped, or with no sprite an invisible area.
ui::Button& Hotspot(Object& parent, std::string name, const Place& place, Action action, Sprite sprite = {});

/// A rim that shows which of several things is chosen.
struct SelectionFrame : ui::Image {
    void SetSelected(bool selected) { color = selected ? kSelected : kWhite; }
    bool selected() const { return color == kSelected; }
};

SelectionFrame& Selection(Object& parent, std::string name, const Place& place = Fill());

/// A button that is one of a set, of which one is chosen.
struct TabWidget : ButtonWidget {
    SelectionFrame* frame = nullptr;

    void SetSelected(bool selected);
};

/// A tab with a text, an icon or both. Lay a row of them out with a Grid.
TabWidget& Tab(Object& parent, std::string name, const Place& place, Text text, Action action, Sprite icon = {});
/// An icon that fills a selection frame: a stance, an element, a talent.
TabWidget& Tile(Object& parent, std::string name, const Place& place, Sprite icon, Action action);

/// A place for one item. Its `color` is the colour of its frame. Its icon is centred and of a fixed size, so that it
/// can be dragged away.
struct SlotWidget : ui::Button {
    ui::Image* icon = nullptr;
    /// The silhouette shown while it is empty.
    Sprite emptySprite;

    /// From 1 (common) to 4 (legendary, which glows); 0 is an empty slot.
    void SetRarity(int rarity);
    int rarity() const { return rarity_; }
    void Draw(ui::Painter& painter) const override;

private:
    int rarity_ = 0;
};

/// Its size must not stretch.
SlotWidget& ItemSlot(Object& parent, std::string name, const Place& place, Action action = {});

struct CooldownWidget : ButtonWidget {
    /// Darkens the share of the button that its value is of its maximum.
    ui::Slider* cooldown = nullptr;
};

/// A round skill button, with a cooldown slider called `sliderName` and a `label` below for a cost or a count.
CooldownWidget& CooldownButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action,
                               std::string sliderName);

/// A round button with a caption that floats at a point of the world. `parent` is any object of the scene; the
/// button's own parent is the new ui::WorldCanvas.
ButtonWidget& WorldButton(Object& parent, std::string name, Vec3 localPosition, Sprite icon, Action action,
                          Text caption = {});

}  // namespace hm::kit
