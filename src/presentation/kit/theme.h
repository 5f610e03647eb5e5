#pragma once

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace hm::kit {

/// The engine's words for placing and filling widgets, so that a panel needs only `kit::`.
using ui::Across, ui::At, ui::Fill, ui::Place;
using ui::Align, ui::Loc, ui::PictureOf, ui::Sprite, ui::Text, ui::VerticalAlign;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCentre, ui::kLeft, ui::kRightEdge;
using ui::kTop, ui::kTopLeft, ui::kTopRight;

/// For text on parchment.
inline constexpr Color kInk = Rgb(0x3A2A1A);
inline constexpr Color kFadedInk = Rgb(0x755A3A);
inline constexpr Color kGoodInk = Rgb(0x2E7020);
inline constexpr Color kBadInk = Rgb(0xB02A1C);

/// For outlined text and for bars.
inline constexpr Color kCream = Rgb(0xFFF8E4);
inline constexpr Color kGold = Rgb(0xFFD45E);
inline constexpr Color kGreen = Rgb(0x7ED348);
inline constexpr Color kRed = Rgb(0xF2503C);
inline constexpr Color kBlue = Rgb(0x4FAEF5);
inline constexpr Color kPurple = Rgb(0xB877F0);

/// A price that the player cannot pay, on a greyed button.
inline constexpr Color kShortPrice = Rgb(0xFF5A46);

/// The tint of a selected frame; the others are white.
inline constexpr Color kSelected{1, 0, 0.016f, 1};
/// The frame of a slot with nothing in it, and of items from common to legendary.
inline constexpr Color kEmptySlot = Rgb(0xB8966A);
inline constexpr Color kRarityColors[] = {Rgb(0xC4C6C8), Rgb(0x4F9DF5), Rgb(0xB066EE), Rgb(0xFF9D26)};

/// A button's colour. Green confirms and buys, red refuses and closes, blue leads elsewhere, gold and purple stand
/// out, wood is for the commands that are always on screen.
enum class Tone { Green, Blue, Red, Gold, Purple, Wood };

/// Renames a part of a built widget and returns it: `txtTitle = Named(window.title, "txtTitle")`.
template <class T>
T* Named(T* widget, std::string name) {
    widget->object().name = std::move(name);
    return widget;
}

}  // namespace hm::kit
