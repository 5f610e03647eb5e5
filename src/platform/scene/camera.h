#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

/// A perspective view from its object, along that object's +z.
class Camera : public Component {
public:
    /// Vertical, in degrees, on a screen at least as wide as `narrowestAspect`.
    float fieldOfView = 60;
    /// On a narrower screen the view grows upwards and downwards instead of losing its sides. 0: never.
    float narrowestAspect = 0;
    float nearPlane = 0.5f;
    float farPlane = 400;

    Mat4 View() const;
    /// The vertical field of view, in degrees, on a screen of this width over height.
    float VerticalFieldOfView(float aspect) const;
    Mat4 Projection(float aspect) const;
    /// The ray through a pixel, counted from the top left.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The pixel of a point in x and y, and in z its depth, which is not positive behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

protected:
    void Awake() override;

private:
    float PixelsPerUnitAtUnitDepth() const;
};

}  // namespace hm
