/*
 * Lets the player pick a point on the ground for a skill. SetShown switches the object and tells
 * the skill bar; being enabled creates the ring marker and being disabled destroys it, while
 * Update moves it after the pointer. The overlay fires nothing itself: its button calls the
 * skill's action, whose handler asks WasTapped and AimedPoint.
 */
#include "battle/skills/aim_overlay.h"

#include "battle/skills/area_skills.h"
#include "battle/skills/skill_bar.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/platform.h"
#include "platform/ui/ui_system.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/kit/kit.h"

namespace hm {
namespace {

constexpr double kLongestTap = 0.25;
constexpr float kMarkerHeight = 0.15f;

}  // namespace

AimOverlay& AimOverlay::Build(GameManager& gm, Object& parent, const Kind& kind) {
    ui::Widget& group = kit::Group(parent, kind.name);
    // Switched off before the component is added, so no marker appears until SetShown.
    group.SetActive(false);
    return group.object().Add<AimOverlay>(gm, kind);
}

void AimOverlay::Awake() {
    ui::Button& button = kit::Hotspot(object(), kind_.button, kit::Fill(), kind_.action);
    button.coversScreen = true;
    button.sinks = false;
    button_ = &button.object();

    auto& hint = kit::Plaque(object(), "pnlAimHint", kit::At(kit::kBottomRight, -168, 102, 320, 34));
    // A tap on the hint has to reach the button that covers the screen.
    hint.blocksPointer = false;
    kit::Icon(hint, "imgAim", kit::At(kit::kLeft, 22, 0, 26, 26), "target");
    kit::Outlined(hint, "txtAimHint", kit::Fill(40, 3, 12, 3), kit::Loc("AimHint")).Sized(14);
}

void AimOverlay::SetShown(bool shown) {
    object().SetActive(shown);
    gm.areaSkills->bar().SetAiming(skill(), shown);
}

void AimOverlay::OnEnable() {
    marker_ = scene().Create("aimMarker");
    marker_->Add<ParticleSystem>("aim_marker").tint = kind_.markerColor;
    // The pointer is still on the skill's button, so the ring waits in the middle of the view until it moves.
    lastPointer_ = platform().input.pointer().position;
    MoveMarker(platform().screen.size() / 2.0f);
}

void AimOverlay::OnDisable() {
    // The marker is held by a handle and may already be gone.
    if (marker_) marker_->Destroy();
}

void AimOverlay::Update() {
    const Vec2 pointer = platform().input.pointer().position;
    // Compared with the last position so that the ring stays in the middle until the pointer
    // really moves.
    if (pointer != lastPointer_) MoveMarker(pointer);
    lastPointer_ = pointer;
}

void AimOverlay::MoveMarker(Vec2 pixel) {
    // Where the ray meets nothing, the ring stays at its last point.
    if (const auto point = PointUnder(pixel)) marker_->SetPosition({point->x, kMarkerHeight, point->z});
}

bool AimOverlay::WasTapped() const {
    // The touch must have selected this overlay's button and begun under 0.25 seconds ago in real
    // time, so a long press or a slow drag doesn't fire.
    return shown() && scene().System<ui::UiSystem>().selected() == button_ &&
           time().realNow - gm.cameraMovement->touchPhaseBeganTime() < kLongestTap;
}

std::optional<Vec3> AimOverlay::AimedPoint() const {
    return PointUnder(platform().input.pointer().position);
}

std::optional<Vec3> AimOverlay::PointUnder(Vec2 pixel) const {
    const auto hit = scene().System<Physics>().RaycastFromScreen(pixel);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace hm
