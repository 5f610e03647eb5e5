#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace hm {

class AssetFiles;
class MeshPainter;
class ModelView;

/// How a model is posed for its picture. The camera is fitted to the model, whatever its size.
struct PictureStyle {
    /// Head and shoulders instead of the whole model.
    bool bust = false;
    /// Nearly black, for something that is still locked.
    bool darkened = false;
    /// Degrees by which the model is turned away from facing the viewer.
    float yaw = 25.0f;
    /// Degrees from which the viewer looks down on it.
    float pitch = 12.0f;

    auto operator<=>(const PictureStyle&) const = default;
};

/// Draws models into GL textures with a clear background: premultiplied alpha, the top row at v = 0.
///
/// The calls keep the bound framebuffer and the viewport, but change the program, vertex array and textures, and
/// leave depth test, culling, scissor and blending off: ask for pictures before setting up to draw with them.
class ModelPictures {
public:
    /// What the stills may take, with their mipmaps. Past it, those that the last frame did not show are let go, the
    /// oldest first: a player meets a picture of every item and hero over the weeks, and a panel shows far fewer. The
    /// panels of a day (the heroes' hall, the farm, the inventory) show about 1.2 MiB of them, so this is reached
    /// within the first hour and what a hero's large picture takes is made room for instead of added.
    static constexpr std::size_t kStillBudget = std::size_t{3} << 19;  // 1.5 MiB

    ModelPictures(AssetFiles& assets, MeshPainter& painter);
    ~ModelPictures();

    /// A square picture of a model at rest, at least `pixels` wide (up to 512, in steps of half an octave). It is drawn
    /// once and kept while it is shown: one that a frame did not ask for may be let go when the stills take much
    /// memory. An unknown id gives 0.
    unsigned Still(const std::string& modelId, const PictureStyle& style = {}, int pixels = 128);

    /// A picture of `view` in its present pose, drawn anew by each call; to turn the model, change `style.yaw`.
    /// The view's own place in the world is ignored. The texture is good until the next frame's Renderer::Draw.
    unsigned Live(const ModelView& view, const PictureStyle& style, glm::ivec2 size);

    /// What the stills take now.
    std::size_t stillBytes() const;

    /// Lets the live pictures' textures be used again, and forgets stills past the budget. The renderer calls it.
    void BeginFrame();

private:
    struct Studio;
    std::unique_ptr<Studio> studio_;
};

}  // namespace hm
