#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Scene;

/// The screen on which a chest is opened. It has a canvas of its own, and starts hidden.
struct ChestScreen {
    ui::Canvas* InterfaceYedek = nullptr;
    /// Fills the screen behind the rest; the chest is put in it.
    ui::Widget* stage = nullptr;
    ui::Label* title = nullptr;

    /// Holds the next five.
    ui::Widget* winnings = nullptr;
    kit::SlotWidget* imgChesttenDusenItemIkon = nullptr;
    ui::Image* classIcon = nullptr;
    ui::Label* txtChesttenDusenItemAdi = nullptr;
    ui::Label* txtChesttenDusenAltin = nullptr;
    ui::Label* txtChesttenDusenGem = nullptr;

    kit::ButtonWidget* btnUnlockChest = nullptr;
    ui::Button* btnClose = nullptr;
};

ChestScreen BuildChestScreen(Scene& scene);

}  // namespace hm
