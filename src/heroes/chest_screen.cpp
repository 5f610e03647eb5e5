#include "heroes/chest_screen.h"

#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At;

ui::Label& BuildGain(Object& parent, const char* name, float x, const char* icon) {
    auto& gain = kit::Group(parent, "gain", At(x, -30, 170, 130));
    kit::Glow(gain, "glow", At(0, 22, 150, 150), Rgb(0xFFF0B8, 0.55f));
    kit::Icon(gain, "icon", At(0, 22, 88, 88), icon);
    auto& plaque = kit::Plaque(gain, "plaque", kit::Across(kit::kBottom, 19, 38));
    return kit::Number(plaque, name, kit::Fill(10, 3, 10, 3)).Sized(19);
}

}  // namespace

ChestScreen BuildChestScreen(Scene& scene) {
    ChestScreen screen;
    auto& canvas = kit::Canvas(scene, "InterfaceYedek");
    canvas.SetActive(false);
    screen.InterfaceYedek = &canvas;
    kit::Veil(canvas, "night", Rgb(0x1A1230));
    screen.stage = &kit::Group(canvas, "stage");
    screen.title = &kit::Ribbon(canvas, "chestRibbon", At(0, 194, 380, 50), {});

    auto& winnings = kit::Group(canvas, "winnings");
    screen.winnings = &winnings;
    screen.imgChesttenDusenItemIkon = &kit::ItemSlot(winnings, "imgChesttenDusenItemIkon", At(0, 113, 104, 104));
    screen.classIcon = &kit::Icon(*screen.imgChesttenDusenItemIkon, "classIcon", At(kit::kBottomLeft, 10, 12, 36, 36));
    auto& nameplate = kit::Plaque(winnings, "nameplate", At(0, 38, 290, 36));
    screen.txtChesttenDusenItemAdi =
        &kit::Title(nameplate, "txtChesttenDusenItemAdi", kit::Fill(10, 3, 10, 3)).Sized(20);
    screen.txtChesttenDusenAltin = &BuildGain(winnings, "txtChesttenDusenAltin", -250, "gold_pile_2");
    screen.txtChesttenDusenGem = &BuildGain(winnings, "txtChesttenDusenGem", 250, "gem_pack_2");

    screen.btnUnlockChest = &kit::Button(canvas, "btnUnlockChest", At(0, -193, 200, 48), {}, "UnlockChest");
    screen.btnUnlockChest->label->Sized(21);
    screen.btnClose = &kit::CloseButton(canvas, "btnKapaChestAcmaEkrani", At(kit::kTopRight, -32, -30, 44, 44),
                                        "KapaChestAcmaEkrani");
    return screen;
}

}  // namespace hm
