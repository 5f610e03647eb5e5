/*
 * Builds the tappable widgets of the kit. The button factories all pass through AddButton, which
 * creates the widget under its parent and hands it the action and the sprite; small helpers then
 * add children such as an icon or a label and keep pointers to them in the widget. A part that was
 * not asked for leaves its pointer null, and code that runs later has to allow for that. Later
 * changes of state rewrite sprites and colours in place and build nothing new.
 */
#include "presentation/kit/buttons.h"

#include <algorithm>

#include "platform/ui/painter.h"
#include "presentation/kit/frames.h"
#include "presentation/kit/labels.h"

namespace hm::kit {
namespace {

/// In the order of Tone.
constexpr const char* kToneNames[] = {"green", "blue", "red", "gold", "purple", "wood"};
/// A raised button's face lies this far above its middle.
constexpr float kFaceLift = 1.5f;

// The tone's number is the index into kToneNames, so a new tone needs its entry there, or this
// reads past the end. Shape "round" with Tone::Wood gives "kit/round_wood".
Sprite Toned(const char* shape, Tone tone) {
    return std::string("kit/") + shape + "_" + kToneNames[static_cast<int>(tone)];
}

// T needs an `action` and a `sprite`. Both arguments are moved in, so a caller that wants to test
// them afterwards must read them from the button.
template <class T = ButtonWidget>
T& AddButton(Object& parent, std::string name, const Place& place, Action action, Sprite sprite) {
    T& button = ui::Add<T>(parent, std::move(name), place);
    button.action = std::move(action);
    button.sprite = std::move(sprite);
    return button;
}

/// A place that takes that share of its parent each way.
Place Share(float share, float lift = 0) {
    // The share is centred: 0.76 puts the corners at 0.12 and 0.88 of the parent, so the child
    // grows with it. `lift` then shifts it up by a fixed amount.
    return {{0, lift}, {}, Vec2(0.5f - share / 2), Vec2(0.5f + share / 2)};
}

// The margins are 3 above and 6 below. The difference of 3 raises the label's middle by 1.5, which
// is kFaceLift, so the text sits on the raised face.
void AddText(ButtonWidget& button, Text text, float left = 8) {
    button.label = &Outlined(button, "label", Fill(left, 3, 8, 3 + 2 * kFaceLift), std::move(text)).Sized(16);
}

void AddIconAndText(ButtonWidget& button, Sprite icon, Text text) {
    // The icon follows the button's height within limits: a height of 44 gives 31. It then spans 7
    // to 38 from the left, and the text starts at 31 + 9 = 40.
    const float side = std::clamp(button.size.y - 13, 14.f, 34.f);
    button.icon = &Icon(button, "icon", At(kLeft, 7 + side / 2, kFaceLift, side, side), std::move(icon));
    AddText(button, std::move(text), side + 9);
}

// The caption is 18 high with its middle 1 below the button's lower edge. The negative margin lets
// it run wider than the button by `overhang`.
void AddCaption(ButtonWidget& button, Text caption, float overhang = 6) {
    button.label = &Outlined(button, "label", Across(kBottom, -1, 18, -overhang), std::move(caption)).Sized(11.5f);
}

// With an empty caption no label is made and `label` stays null; SetReadiness then only greys the
// face.
ButtonWidget& AddIconButton(ButtonWidget& button, Sprite icon, float share, Text caption) {
    button.icon = &Icon(button, "icon", Share(share, kFaceLift), std::move(icon));
    if (!caption.empty()) AddCaption(button, std::move(caption));
    return button;
}

}  // namespace

// This puts in the rectangular sprite whatever was there before, so a round button would lose its
// shape.
void ButtonWidget::SetTone(Tone tone) {
    sprite = Toned("button", tone);
}

void ButtonWidget::SetReadiness(Readiness readiness) {
    // Must run before readiness_ changes. The colour is saved only while the label does not show
    // the short price; otherwise a second Unaffordable in a row would save that red as the resting
    // colour, and Ready could not bring the old one back.
    if (label && readiness_ != Readiness::Unaffordable) restingInk_ = label->ink.color;
    readiness_ = readiness;
    greyed = readiness != Readiness::Ready;
    if (!label) return;
    const bool unaffordable = readiness == Readiness::Unaffordable;
    label->keepsColour = unaffordable;
    label->ink.color = unaffordable ? kShortPrice : restingInk_;
}

ButtonWidget& Button(Object& parent, std::string name, const Place& place, Text text, Action action, Tone tone) {
    auto& button = AddButton(parent, std::move(name), place, std::move(action), Toned("button", tone));
    AddText(button, std::move(text));
    return button;
}

ButtonWidget& IconTextButton(Object& parent, std::string name, const Place& place, Sprite icon, Text text,
                             Action action, Tone tone) {
    auto& button = AddButton(parent, std::move(name), place, std::move(action), Toned("button", tone));
    AddIconAndText(button, std::move(icon), std::move(text));
    return button;
}

ButtonWidget& PriceButton(Object& parent, std::string name, const Place& place, Sprite currency, std::string amountName,
                          Text amount, Action action, Tone tone) {
    auto& button =
        IconTextButton(parent, std::move(name), place, std::move(currency), std::move(amount), std::move(action), tone);
    // AddText has called the label "label" and given it size 16; both are replaced here.
    Named(button.label, std::move(amountName))->Sized(17);
    return button;
}

ButtonWidget& IconButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action, Text caption,
                         Tone tone) {
    auto& button = AddButton(parent, std::move(name), place, std::move(action), Toned("button", tone));
    return AddIconButton(button, std::move(icon), 0.76f, std::move(caption));
}

ButtonWidget& RoundButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action,
                          Text caption, Tone tone) {
    auto& button = AddButton(parent, std::move(name), place, std::move(action), Toned("round", tone));
    return AddIconButton(button, std::move(icon), 0.63f, std::move(caption));
}

ButtonWidget& CloseButton(Object& parent, std::string name, const Place& place, Action action) {
    return AddButton(parent, std::move(name), place, std::move(action), "kit/close");
}

ui::Button& CardButton(Object& parent, std::string name, const Place& place, Action action) {
    return Hotspot(parent, std::move(name), place, std::move(action), "kit/card");
}

ui::Button& Hotspot(Object& parent, std::string name, const Place& place, Action action, Sprite sprite) {
    auto& button = AddButton<ui::Button>(parent, std::move(name), place, std::move(action), std::move(sprite));
    // Reads the button's sprite, because the parameter has been moved from by now.
    button.sinks = !button.sprite.empty();
    return button;
}

SelectionFrame& Selection(Object& parent, std::string name, const Place& place) {
    auto& frame = ui::Add<SelectionFrame>(parent, std::move(name), place);
    frame.sprite = "kit/selection";
    return frame;
}

void TabWidget::SetSelected(bool selected) {
    frame->SetSelected(selected);
    // A Tile has no sprite of its own and must keep none, so only its frame shows the choice.
    if (!sprite.empty()) sprite = selected ? "kit/tab_selected" : "kit/tab";
}

TabWidget& Tab(Object& parent, std::string name, const Place& place, Text text, Action action, Sprite icon) {
    auto& tab = AddButton<TabWidget>(parent, std::move(name), place, std::move(action), "kit/tab");
    tab.frame = &Selection(tab, "frame");
    tab.frame->sprite = "kit/tab_rim";
    // With an icon alone there is no label, so this returns before the line that resizes it.
    if (text.empty()) {
        AddIconButton(tab, std::move(icon), 0.74f, {});
        return tab;
    }
    icon.empty() ? AddText(tab, std::move(text)) : AddIconAndText(tab, std::move(icon), std::move(text));
    tab.label->Sized(14);
    return tab;
}

TabWidget& Tile(Object& parent, std::string name, const Place& place, Sprite icon, Action action) {
    auto& tile = AddButton<TabWidget>(parent, std::move(name), place, std::move(action), {});
    Icon(tile, "well", Fill(1), "kit/slot").color = kEmptySlot;
    tile.icon = &Icon(tile, "icon", Fill(2), std::move(icon));
    tile.frame = &Selection(tile, "frame");
    return tile;
}

void SlotWidget::SetRarity(int rarity) {
    // Rarity 1 takes the first colour, hence the - 1 below. The clamp keeps the index inside the
    // table: -3 becomes an empty slot, and too high a number becomes the top rarity.
    rarity_ = std::clamp(rarity, 0, static_cast<int>(std::size(kRarityColors)));
    color = rarity_ == 0 ? kEmptySlot : kRarityColors[rarity_ - 1];
}

// The base class paints the frame in the colour that SetRarity chose. An empty slot adds its
// silhouette and stops; a filled one gets a halo, and the top rarity a glow as well. A negative
// inset makes the sprite larger than the slot.
void SlotWidget::Draw(ui::Painter& painter) const {
    const ui::Rect whole = painter.rect();
    Image::Draw(painter);
    if (rarity_ == 0) return painter.DrawSprite(emptySprite, whole.Inset(whole.size() * 0.17f), Rgb(0xA8A098));
    // A light behind the item keeps it apart from a frame of its own colour.
    painter.DrawSprite("kit/halo", whole.Inset(whole.size() * -0.08f), Rgb(0xFFFFFF, 0.7f));
    if (rarity_ == std::ssize(kRarityColors))
        painter.DrawSprite("kit/glow", whole.Inset(Vec2(-2)), Rgb(0xFFEFA8, 0.45f));
}

SlotWidget& ItemSlot(Object& parent, std::string name, const Place& place, Action action) {
    auto& slot = AddButton<SlotWidget>(parent, std::move(name), place, std::move(action), "kit/slot");
    slot.sinks = !slot.action.name.empty();
    slot.SetRarity(0);
    // A slot of 60 gets an icon of 54. The size comes from the place, so a place without a size of
    // its own would make it negative.
    slot.icon = &Icon(slot, "icon", At(0, 0, place.size.x - 6, place.size.y - 6));
    return slot;
}

CooldownWidget& CooldownButton(Object& parent, std::string name, const Place& place, Sprite icon, Action action,
                               std::string sliderName) {
    auto& button =
        AddButton<CooldownWidget>(parent, std::move(name), place, std::move(action), Toned("round", Tone::Wood));
    // The round button's face, in shares of the button.
    const Place face{{}, {}, {0.09f, 0.115f}, {0.91f, 0.935f}};
    button.icon = &Icon(button, "icon", face, std::move(icon));
    button.cooldown = &ui::Add<ui::Slider>(button, std::move(sliderName), face);
    button.cooldown->fillSprite = "kit/disc";
    button.cooldown->fillColor = {0.04f, 0.03f, 0.08f, 0.72f};
    button.cooldown->fillMode = ui::Reveal::Mode::Radial;
    // The empty caption still creates the label, so that a cost or a count can be set later.
    AddCaption(button, {}, 0);
    button.label->Sized(13);
    return button;
}

ButtonWidget& WorldButton(Object& parent, std::string name, Vec3 localPosition, Sprite icon, Action action,
                          Text caption) {
    // The name is copied here and moved only into the button below, so the order matters.
    Object& anchor = parent.CreateChild(name + "Anchor");
    anchor.localPosition = localPosition;
    auto& canvas = anchor.Add<ui::WorldCanvas>();
    canvas.naturalDistance = 32;
    canvas.minScale = 0.8f;
    canvas.maxScale = 1.1f;
    auto& button = RoundButton(anchor, std::move(name), At(0, 0, 50, 50), std::move(icon), std::move(action));
    if (!caption.empty()) {
        // The caption is added here and not passed to RoundButton, which would let it overhang by
        // 6 and not by 28.
        AddCaption(button, std::move(caption), 28);
        button.label->Sized(13);
    }
    return button;
}

}  // namespace hm::kit
