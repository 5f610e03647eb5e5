#pragma once

#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/interface_renderer.h"

namespace hm {

/// A window and everything that draws a scene into it: the world, then the interface.
class Display {
public:
    /// Throws GraphicsError.
    Display(const WindowOptions& options, AssetFiles& assets)
        : window_(options), renderer_(assets), interface_(assets, renderer_.pictures()) {}

    Window& window() { return window_; }
    const Renderer& renderer() const { return renderer_; }

    /// Draws a frame, which can then be captured or presented.
    void Draw(Scene& scene);

private:
    Window window_;
    Renderer renderer_;
    ui::InterfaceRenderer interface_;
};

}  // namespace hm
