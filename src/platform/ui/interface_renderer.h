#pragma once

#include <memory>

namespace hm {
class AssetFiles;
class ModelPictures;
class Scene;
}  // namespace hm

namespace hm::ui {

/// Draws a scene's canvases over the 3D picture, at the screen's full resolution. It only reads the scene, and needs
/// a Window for as long as it lives.
class InterfaceRenderer {
public:
    InterfaceRenderer(AssetFiles& assets, ModelPictures& pictures);
    ~InterfaceRenderer();

    /// Call it after Renderer::Draw. The current framebuffer must be as large as the platform's Screen.
    void Draw(Scene& scene);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace hm::ui
