#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

/// A perspective view from its object, along that object's +z.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 400;

    Mat4 View() const;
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
