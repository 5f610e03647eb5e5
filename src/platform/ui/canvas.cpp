/*
 * Maps canvas units to pixels. Both kinds of canvas are roots and ignore the parent's frame, and
 * both flip the y axis, which points up in canvas units and down in pixels.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/camera.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {
namespace {

Rect SafeArea(const Screen& screen) {
    return {{screen.insetLeft, screen.insetTop}, screen.size() - Vec2(screen.insetRight, screen.insetBottom)};
}

}  // namespace

float CanvasScale(const Screen& screen) {
    // The tighter axis decides: a safe area of 1600 by 1200 gives scales 2 and 2.67, so 2, and a
    // canvas of 800 by 600. The minimum of one pixel keeps the scale above zero, since `FrameIn`
    // divides by it.
    const Vec2 scales = glm::max(SafeArea(screen).size(), Vec2(1)) / kCanvasSize;
    return std::min(scales.x, scales.y);
}

void Canvas::Awake() {
    system().Register(*this);
}

float Canvas::scaleFactor() const {
    return CanvasScale(platform().screen);
}

Frame Canvas::FrameIn(const Frame& /*parent*/) const {
    const Rect area = SafeArea(platform().screen);
    const float scale = scaleFactor();
    return {{{scale, 0}, {0, -scale}, area.centre()}, area.size() / scale};
}

float WorldCanvas::Depth() const {
    const Camera* camera = scene().camera.get();
    const float depth = camera ? camera->WorldToScreenPoint(object().position()).z : -1;
    return camera && depth > camera->nearPlane ? depth : -1;
}

Frame WorldCanvas::FrameIn(const Frame& /*parent*/) const {
    const Camera* camera = scene().camera.get();
    if (!camera) return {};
    const Vec3 seen = camera->WorldToScreenPoint(object().position());
    // With the default limits, a distance of 50 halves the size, while 10 would give 2.5 and is
    // held at 1.25.
    const float scale = scaleFactor() * std::clamp(naturalDistance / std::max(seen.z, 0.01f), minScale, maxScale);
    return {{{scale, 0}, {0, -scale}, Vec2(seen)}, size};
}

}  // namespace hm::ui
