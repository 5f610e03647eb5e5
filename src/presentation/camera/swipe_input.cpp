/*
 * Turns a dragging finger into camera or hero movement. LateUpdate drops frames in which the
 * pointer did not move or was on the interface, then asks CameraMovement what is in view. With no
 * panel open and no change between panels under way, Pan slides this object along x within the
 * limits of kPanRules; otherwise the drag turns the hero on show, if there is one.
 */
#include "presentation/camera/swipe_input.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"

namespace hm {
namespace {

struct PanRule {
    bool vertical;
    /// The way along x that the camera goes for a drag to the right, or upwards.
    float direction;
    float lowestX;
    float highestX;
};

/// The kingdom, then the three battle angles.
constexpr PanRule kPanRules[] = {
    {false, -1, -277, -130},
    {false, -1, -121.7f, -102.06f},
    {true, 1, -121.7f, -80},
    {false, 1, -121.7f, -102.06f},
};

constexpr float kPanRate = 200;
constexpr float kLongestPanStep = 10;
constexpr float kTurnRate = 200 * 50;

}  // namespace

bool SwipeInput::IsDragOnTheWorld() const {
    const auto& ui = scene().System<ui::UiSystem>();
    // While something within InterfaceWC is selected, the drag still counts as one on the world.
    return !ui.IsPointerOverUi() || (ui.selected() && ui.selected()->IsWithin(gm.hud->InterfaceWC()));
}

void SwipeInput::LateUpdate() {
    const Pointer& pointer = platform().input.pointer();
    if (pointer.phase != PointerPhase::Moved || !IsDragOnTheWorld()) return;

    // Both axes are divided by the width, so a finger's distance counts the same across and
    // upwards.
    const Vec2 drag = pointer.delta / platform().screen.size().x;
    const CameraMovement& movement = *gm.cameraMovement;
    if (!movement.acikOlanPanel() && !movement.panellerArasiGecisYapiliyorMu()) return Pan(drag.x, -drag.y);
    if (!gosterilenHero) return;
    gosterilenHero->SetRotation(AngleAxis(-drag.x * kTurnRate * time().realDelta, kUp) * gosterilenHero->rotation());
}

void SwipeInput::Pan(float across, float upwards) {
    const CameraMovement& movement = *gm.cameraMovement;
    const PanRule& rule = kPanRules[movement.isBattleModeActive() ? movement.battleAngle() : 0];
    const float pull = (rule.vertical ? upwards : across) * rule.direction;
    float& x = object().localPosition.x;
    // Refuses only a pull farther outwards, so a camera at or beyond a limit can still come back.
    if (pull < 0 ? x <= rule.lowestX : x >= rule.highestX) return;
    // At 60 frames a second, a drag over 1% of the width gives 0.01 * 200 / 60 = 0.033, hence a
    // step of 0.33.
    x += kLongestPanStep * std::clamp(pull * kPanRate * time().realDelta, -1.f, 1.f);
}

}  // namespace hm
