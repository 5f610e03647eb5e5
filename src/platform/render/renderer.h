#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/graphics_settings.h"

namespace hm {

class AssetFiles;
class ModelPictures;
class Scene;

/// Draws the 3D world of a scene: its ModelViews and ParticleSystems, as its main camera sees them.
///
/// A frame is `Draw`, then the interface on top, then `Window::Present`. The renderer only reads the scene, so the
/// game runs the same with no renderer at all. It needs a Window for as long as it lives.
class Renderer {
public:
    explicit Renderer(AssetFiles& assets);
    ~Renderer();

    /// Covers the current framebuffer, of `size` pixels, with the scene. Leaves that framebuffer bound, the viewport
    /// on the whole of it, and depth test, culling, scissor and blending off.
    void Draw(Scene& scene, glm::ivec2 size, const GraphicsSettings& settings);

    /// Pictures of models, for the interface.
    ModelPictures& pictures();

    /// How many triangles the last `Draw` sent to the driver.
    int trianglesDrawn() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace hm
