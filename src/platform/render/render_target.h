#pragma once

#include <optional>

#include "platform/render/gl_objects.h"
#include "platform/render/screen_tiles.h"

namespace hm {

/// A colour and a depth picture, with a stencil, to draw into, anti-aliased on request.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, bool antiAliased);

    /// Makes it the framebuffer, with the viewport on the whole of it.
    void Bind() const;
    /// Makes `color` hold what has been drawn, where `area` is marked; elsewhere it keeps what it held.
    void Resolve(const ScreenTiles& area = ScreenTiles::Everywhere()) const;
    /// Copies `size` pixels of the resolved colour from its lower left corner to `corner` of level 0 of `texture`.
    void CopyColorInto(const gl::Texture& texture, glm::ivec2 corner, glm::ivec2 size) const;
    /// Copies colour and depth to a target of the same size that is not anti-aliased, all of it or one rectangle.
    void CopyTo(const RenderTarget& other) const;
    void CopyTo(const RenderTarget& other, glm::ivec2 origin, glm::ivec2 size) const;

    glm::ivec2 size() const { return size_; }
    bool antiAliased() const { return samples_.has_value(); }
    const gl::Texture& color() const { return color_; }
    /// Holds the depth and the stencil only in a target that is not anti-aliased.
    const gl::Texture& depth() const { return depth_; }

private:
    struct Samples {
        gl::Framebuffer framebuffer;
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
    };

    GLuint DrawFramebuffer() const { return (samples_ ? samples_->framebuffer : framebuffer_).id(); }
    void Blit(const gl::Framebuffer& to, GLbitfield what, glm::ivec2 origin, glm::ivec2 size) const;

    glm::ivec2 size_;
    gl::Texture color_;
    gl::Texture depth_;
    gl::Framebuffer framebuffer_;
    std::optional<Samples> samples_;
};

}  // namespace hm
