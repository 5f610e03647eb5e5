/*
 * Sets up a courage pick-up and ends it in one of two ways. Awake builds the touch sphere and the
 * token, then starts the drop effect and the lifetime routine side by side. If CollectLoot comes
 * before the routine runs out, it pays the courage and lets the token live on without the pick-up.
 */
#include "battle/loot_courage_point.h"

#include <cmath>

#include "battle/courage.h"
#include "platform/model/model_view.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "presentation/effects/ambient_motion.h"
#include "presentation/effects/loot_drop_fx.h"
#include "presentation/floating_texts.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kCouragePoint = 5;
constexpr float kLifetime = 15;
/// It blinks for this long before it goes.
constexpr float kWarningSeconds = 3;
constexpr float kTokenHeight = 1.7f;
constexpr float kTouchRadius = 2;

}  // namespace

void LootCouragePoint::Awake() {
    object().Add<SphereCollider>(kTouchRadius, kUp * kTokenHeight);
    token_ = &object().CreateChild("courageToken");
    token_->SetActive(false);
    token_->Add<ModelView>("courage_token");
    token_->Add<Rotate>();

    const auto hiddenEffect = [this](const char* id) -> Object& {
        Object& part = object().CreateChild(id);
        part.SetActive(false);
        part.Add<ParticleSystem>(id);
        return part;
    };
    // The fields are filled in before LootDrop starts, so the routine finds them whenever it first
    // reads them.
    auto& drop = object().Add<Loot_Drop_FX>();
    drop.loot_Object = token_;
    drop.ground_Glow_Group = hiddenEffect("courage_glow");
    drop.lootStartFX = hiddenEffect("courage_burst");
    drop.lootBaseFX = hiddenEffect("courage_motes");
    StartRoutine(drop.LootDrop());
    StartRoutine(YokEtLootEnum());
}

Routine LootCouragePoint::YokEtLootEnum() {
    for (float age = 0; age < kLifetime; age += time().delta) {
        // The token swings 0.2 about its height, between 1.5 and 1.9.
        token_->localPosition.y = kTokenHeight + 0.2f * std::sin(3 * age);
        // From 12 seconds on, the opacity swings between 0.3 and 1, a little over twice a second.
        if (age > kLifetime - kWarningSeconds) token_->Get<ModelView>()->opacity = 0.65f + 0.35f * std::cos(14 * age);
        co_await NextFrame();
    }
    YokEtLoot();
}

void LootCouragePoint::CollectLoot() {
    gm.courage->Gain(kCouragePoint);
    gm.texts->Show(Notice::CourageGained);
    gm.sounds->Play("courage_pickup");
    SpawnEffect(scene(), "courage_burst", object().position());

    // YokEtLoot destroys this object with its children, so the token moves to the scene root
    // first. Its position is read before the move and set again after it, to keep it in place
    // under the new parent.
    const Vec3 position = token_->position();
    token_->SetParent(scene().root());
    token_->SetPosition(position);
    token_->Add<CouragePointMover>();
    YokEtLoot();
}

}  // namespace hm
