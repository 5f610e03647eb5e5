#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// Two components that take over their object's position, so the game's own camera carries neither. They are for
/// staging a shot.
namespace hm {

/// Jolts its object about for a while, then holds it where it was made.
class CameraShake : public Component {
public:
    void ShakeCamera(float shakePwr, float shakeDur);

private:
    void Awake() override;
    void Update() override;

    float shakeTimer = 0;
    float shakeAmount = 0;
    Vec3 startPos{};
};

/// A free-look camera: dragging turns it and the arrow keys move it.
class cameraMove : public Component {
public:
    float rSpeed = 3;
    float mSpeed = 20;

private:
    void Update() override;

    float X = 0;
    float Y = 0;
};

}  // namespace hm
