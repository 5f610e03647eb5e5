#pragma once

#include <string>

#include "presentation/kit/kit.h"

/// The picture card on which the shop, the deals and the quests present one thing each.
namespace hm {

/// What a card's picture stands on.
namespace backdrop {
inline constexpr Color kAmber = Rgb(0xFFA63C);
inline constexpr Color kGems = Rgb(0x9A6BE8);
inline constexpr Color kHealth = Rgb(0xF0705A);
inline constexpr Color kMana = Rgb(0x4FAEF5);
inline constexpr Color kMeadow = Rgb(0x78C858);
inline constexpr Color kTeal = Rgb(0x45C2B8);
}  // namespace backdrop

struct CardContent {
    std::string name;
    /// For a tap anywhere on the card.
    Action action;
    kit::Text title;
    kit::Sprite picture;
    Color backdrop;
    /// The line under the picture.
    kit::Text detail;
    /// What the button shows: a price, or an invitation.
    kit::Sprite buttonIcon;
    kit::Text buttonText;
};

struct ShopCard : ui::Button {
    ui::Widget* front = nullptr;
    /// Null until `AddDescription`.
    ui::Widget* back = nullptr;
    ui::Image* stage = nullptr;
    ui::Image* picture = nullptr;
    ui::Label* detail = nullptr;
    kit::ButtonWidget* button = nullptr;

    /// Gives the card a second face, and a small button for `flip` to turn it with.
    void AddDescription(kit::Text description, const Action& flip);
    void ShowFront(bool shown = true);
    void Flip() { ShowFront(!front->object().activeSelf()); }

    /// Makes the detail a large number, with what it counts below.
    void EmphasiseAmount(kit::Text unit);
    /// Makes it a task's card: a reward on the picture's lower edge, and a bar under the detail.
    ui::Slider& AddTask(kit::Sprite currency, int reward);
    /// A round red sticker on the picture.
    ui::Image& AddSticker(std::string name, kit::Text text);
    /// Changes the button, which must have been built with an icon.
    void SetButton(kit::Sprite icon, kit::Tone tone);
};

/// Its size must not stretch.
ShopCard& BuildCard(Object& parent, const kit::Place& place, CardContent content);

/// A coloured ground with rays of light, for pictures to stand on.
ui::Image& BuildStage(Object& parent, const kit::Place& place, Color color);

/// The place of one of a shop page's cards. Up to six share the page; more than that scroll.
kit::Place CardPlace(int index, int count);

}  // namespace hm
