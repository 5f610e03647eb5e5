/*
 * Keeps the courage that troops cost, shows it on two bars and handles the pick-ups that lie on
 * the ground. An update first adds the regained points, then looks for touched loot, and sets the
 * bars last so that they show the new value. Gain caps the points at the maximum, and TrySpend
 * refuses a price that would take them below zero.
 */
#include "battle/courage.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/loot_courage_point.h"
#include "battle/resource_bar.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"

namespace hm {

void Courage::Build() {
    constexpr Color kColor = Rgb(0xFF9D26);
    // Cut down, not rounded: 9.9 points read as 9, so the text does not promise a 10 that
    // CanSpend(10) refuses.
    const auto reading = [this] { return fmt::format("{} / {}", TruncateToInt(points_), TruncateToInt(maximum_)); };
    sliderCouragePoint =
        &BuildResourceBar(*gm.hud->pnlSavasEsnasindaEklenecekler, kit::At(kit::kBottomLeft, 108, 96, 200, 24),
                          {"sliderCouragePoint", "txtCouragePointSolAlt", "courage", kColor}, reading);
    sliderCouragePointSolUst =
        &BuildResourceBar(*gm.hud->pnlBattlefield, ResourceRow(2),
                          {"sliderCouragePointSolUst", "txtCouragePointSolUst", "courage", kColor}, reading);
}

void Courage::DuzenleCouragePoint() {
    // A talent level of 5 gives 25 points.
    points_ = maximum_ = static_cast<float>(20 + saves.Get(keys::couragePointAmountLevel));
}

void Courage::Gain(float amount) {
    points_ = std::min(points_ + amount, maximum_);
}

bool Courage::TrySpend(float amount) {
    if (!CanSpend(amount)) return false;
    points_ -= amount;
    return true;
}

void Courage::Update() {
    Gain(time().delta);
    CollectTouchedLoot();
    for (ui::Slider* bar : {sliderCouragePoint, sliderCouragePointSolUst}) bar->Set(points_, maximum_);
    sliderCouragePointSolUst->object().parent()->SetActive(!gm.battle->inBattle);
}

void Courage::CollectTouchedLoot() {
    const Pointer& pointer = platform().input.pointer();
    // Only the frame in which a touch begins counts, and a touch on the interface does not reach
    // the loot behind it.
    if (pointer.phase != PointerPhase::Began || scene().System<ui::UiSystem>().IsPointerOverUi()) return;
    const auto touchHit = scene().System<Physics>().RaycastFromScreen(pointer.position);
    if (!touchHit || !touchHit->object) return;
    if (auto* loot = touchHit->object->Get<LootCouragePoint>()) loot->CollectLoot();
}

void Courage::DropLoot(Vec3 position) {
    // Handles of pick-ups that are gone are dropped here, which keeps the list from growing
    // through a long battle.
    std::erase_if(lootList, [](const auto& loot) { return !loot; });
    lootList.emplace_back(scene().Create("LootCouragePoint", {position.x, 0, position.z}).Add<LootCouragePoint>(gm));
}

void Courage::ClearLoot() {
    for (const auto& loot : lootList) {
        if (loot) loot->YokEtLoot();
    }
    lootList.clear();
}

}  // namespace hm
