/*
 * Moves an object every frame, either by random jolts that end back at its first position or by
 * the player's drags and arrow keys.
 */
#include "presentation/camera/camera_helpers.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/object.h"

namespace hm {

void CameraShake::Awake() {
    startPos = object().position();
}

void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
    shakeAmount = shakePwr;
    shakeTimer = shakeDur;
}

void CameraShake::Update() {
    // The timer starts at 0, so the first frame passes here with an amount of 0 and moves nothing;
    // from then on the object is pinned to startPos between shakes.
    if (shakeTimer < 0) return object().SetPosition(startPos);
    // The square root spreads the jolts evenly over the disc instead of crowding its centre: 0.25
    // gives half the radius, which holds a quarter of the area.
    const float radius = shakeAmount * std::sqrt(platform().random.Range(0.f, 1.f));
    const float angle = platform().random.Range(0.f, 2 * kPi);
    object().SetPosition(object().position() + radius * Vec3(0.3f * std::cos(angle), std::sin(angle), 0));
    shakeTimer -= time().delta;
}

void cameraMove::Update() {
    constexpr float kAxisPerPixel = 0.1f;
    const Input& input = platform().input;
    X += input.pointer().delta.x * kAxisPerPixel * rSpeed;
    Y -= input.pointer().delta.y * kAxisPerPixel * rSpeed;
    // The tilt is applied before the turn about the upright axis, so the view gains no roll.
    object().localRotation = AngleAxis(X, kUp) * AngleAxis(Y, -kRight);

    const Vec3 heading(input.WasPressed(InputKey::Right) - input.WasPressed(InputKey::Left), 0,
                       input.WasPressed(InputKey::Up) - input.WasPressed(InputKey::Down));
    object().SetPosition(object().position() + object().rotation() * heading * (mSpeed * time().delta));
}

}  // namespace hm
