#pragma once

#include <span>
#include <vector>

#include "platform/render/gl_objects.h"
#include "platform/ui/geometry.h"

namespace hm::ui {

/// A frame's triangles, gathered into as few draw calls as their textures and clips allow.
class DrawList {
public:
    /// A value of `Vertex::shine` that is well outside the band.
    static constexpr float kNoShine = 2;

    struct Vertex {
        Vec2 pixel;
        Vec2 uv;
        /// With premultiplied alpha.
        Color color;
        float grey;
        /// The band of light lies from -1 to 1.
        float shine;
    };

    DrawList();

    /// Adds the triangles from the first corner to each further pair.
    void AddFan(unsigned texture, const Rect& clip, std::span<const Vertex> corners);
    /// Draws everything over the current framebuffer, and empties the list.
    void Submit(Vec2 screenSize);

private:
    struct Batch {
        unsigned texture;
        Rect clip;
        GLint first;
        GLsizei count = 0;
    };

    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace hm::ui
