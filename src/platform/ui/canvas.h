#pragma once

#include "platform/ui/widget.h"

namespace hm {
struct Screen;
}

namespace hm::ui {

/// The room that every screen offers at least; a wider or taller screen offers more along one axis.
inline constexpr Vec2 kCanvasSize{800, 450};

/// Pixels per canvas unit on that screen.
float CanvasScale(const Screen& screen);

/// The root of a tree of widgets. Its rectangle is the screen's safe area. Newer canvases lie over older ones.
class Canvas : public Widget {
public:
    /// Pixels per canvas unit.
    float scaleFactor() const;

    Frame FrameIn(const Frame& parent) const override;
    /// How far from the camera it stands: 0 on the screen, negative when it cannot be seen.
    virtual float Depth() const { return 0; }

protected:
    void Awake() override;
};

/// A canvas centred on its object's point in the world. It faces the camera, shrinks with distance and lies under
/// the screen's canvases.
class WorldCanvas : public Canvas {
public:
    /// It is as large as a screen canvas when it is this far from the camera.
    float naturalDistance = 25;
    /// The limits of its size, compared with a screen canvas.
    float minScale = 0.5f;
    float maxScale = 1.25f;

    Frame FrameIn(const Frame& parent) const override;
    float Depth() const override;
};

}  // namespace hm::ui
