/*
 * Shows a chest whose look is recomputed each frame from two clocks, one running since it appeared
 * and one since it was opened. Setup builds the light, the rays and the model, then runs one
 * update so that they start out already placed. Opening sets the second clock going and fires the
 * model's animation; after a short wait a burst widget is added, which draws its pieces from its
 * own age alone.
 */
#include "heroes/loot_box_controller.h"

#include <algorithm>
#include <cmath>

#include "heroes/item_widgets.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/ui/painter.h"

namespace hm {
namespace {

constexpr float kDropSeconds = 0.45f;
/// Once open, the chest makes room for what it held.
constexpr float kOpenedY = -96;
constexpr float kOpenedScale = 0.62f;

/// From 0 to 1 between the two times, slowing as it arrives.
float Ease(float now, float from, float to) {
    // The clamp gives 0 before `from` and 1 after `to`, so any time may be passed, but the two
    // bounds must differ. Halfway, `left` is 0.5 and the result is 1 - 0.125 = 0.875.
    const float left = 1 - std::clamp((now - from) / (to - from), 0.f, 1.f);
    return 1 - left * left * left;
}

/// A flash, and a fountain of coins, gems and stars.
class TreasureBurst : public ui::Widget {
public:
    int pieces = 0;

private:
    void Update() override { age_ += time().delta; }

    void Draw(ui::Painter& painter) const override {
        static constexpr const char* kPieces[] = {"gold", "star", "gold", "gem"};
        constexpr float kGravity = 620;
        const float flash = Ease(age_, 0, 0.7f);
        if (flash < 1) painter.DrawSprite("kit/halo", ui::Rect::Around({}, Vec2(700)), Rgb(0xFFF6D0, 1 - flash));

        // The same stream each time it is drawn gives every piece its own flight.
        Random random;
        for (int piece = 0; piece < pieces; ++piece) {
            const float flown = age_ - random.Range(0.15f, 0.65f);
            const Vec2 launch{random.Range(-290.f, 290.f), random.Range(300.f, 600.f)};
            const Vec2 side(22 + 6 * static_cast<float>(piece % 3));
            // Full for the first 1.6 seconds of flight, then fading to nothing at 2: at 1.8 it is
            // 0.2 / 0.4 = 0.5.
            const float opacity = std::min(2 - flown, 0.4f) / 0.4f;
            // Skip only after all three random draws, or the pieces that follow would get other
            // numbers and jump.
            if (flown < 0 || opacity <= 0) continue;
            const Vec2 at = launch * flown - Vec2(0, kGravity * flown * flown / 2);
            painter.DrawSprite(kPieces[piece % std::size(kPieces)], ui::Rect::Around(at, side), {1, 1, 1, opacity});
        }
    }

    float age_ = 0;
};

}  // namespace

void LootBoxController::SetupVfx() {
    const Color color = ColorOf(chest_.rarity);
    light_ = &kit::Group(object(), "light");
    kit::Icon(*light_, "halo", kit::At(0, 0, 900, 900), "kit/halo").color = color * Color(1, 1, 1, 0.5f);
    rays_ = &kit::Glow(*light_, "rays", kit::At(0, 0, 560, 560), Lerp(color, kit::kGold, 0.35f));

    // Tall enough for the lid when it is thrown back.
    Lootbox = &kit::LiveModel(object(), "Lootbox", kit::At(0, 0, 290, 440));
    auto& view = Lootbox->object().Add<ModelView>(chest_.ItemIcon);
    view.pictureOnly = true;
    Lootbox->view = view;
    Lootbox->style.pitch = 16;
    animator_ = &Lootbox->object().Add<Animator>();
    Update();
}

void LootBoxController::Update() {
    age_ += time().delta;
    if (opened_) openFor_ += time().delta;
    const float arrival = Ease(age_, 0, kDropSeconds);
    // `openFor_` stays 0 until the chest is opened, so this is 0 till then and for the first
    // quarter second after.
    const float opening = Ease(openFor_, 0.25f, 0.7f);

    Lootbox->style.yaw = 18 + 10 * std::sin(age_ * 1.3f);
    Lootbox->object().localPosition.y = Lerp(260.f, 5 * std::sin(age_ * 2.2f), arrival) + kOpenedY * opening;
    Lootbox->object().localScale = Vec3(Lerp(1.f, kOpenedScale, opening));
    light_->alpha = arrival;
    rays_->alpha = Lerp(0.4f, 0.75f, opening);
    rays_->object().localRotation = Euler(0, 0, -12 * age_ - 90 * opening);
}

void LootBoxController::OlusturEfekt() {
    if (!opened_) StartRoutine(PlayFx());
}

Routine LootBoxController::PlayFx() {
    // Set before the wait, so that a call made during it cannot start a second burst.
    opened_ = true;
    animator_->SetTrigger("Open");
    co_await Wait(0.2);
    ui::Add<TreasureBurst>(object(), "efekt", kit::At(0, -70, 1, 1)).pieces = 16 * static_cast<int>(chest_.rarity) + 8;
}

}  // namespace hm
