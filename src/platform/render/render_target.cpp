/*
 * Manages a framebuffer whose colour ends up in a texture. A plain target is drawn into directly,
 * while an anti-aliased one is drawn into multisampled renderbuffers that Resolve then averages
 * into the texture. So the order is Bind, draw, Resolve, and only then read the colour. The
 * constructor and the copying methods change framebuffer bindings without restoring them.
 */
#include "platform/render/render_target.h"

namespace hm {
namespace {

/// The one sample count that every OpenGL ES 3.0 driver has.
constexpr GLsizei kSampleCount = 4;
/// With a stencil, so that the figures can mark where their edges are to be smoothed.
constexpr GLenum kDepthFormat = GL_DEPTH24_STENCIL8;

// Attaches to whichever framebuffer is bound, so the caller must bind its own first.
void AttachSamples(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool antiAliased)
    : size_(size), color_(gl::MakeTexture(size, GL_RGBA8, GL_LINEAR)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    if (!antiAliased) {
        // A texture rather than a renderbuffer, so that later passes can sample the depth.
        depth_ = gl::MakeTexture(size, kDepthFormat, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
        return;
    }
    samples_.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, samples_->framebuffer.id());
    AttachSamples(samples_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSamples(samples_->depth, GL_DEPTH_STENCIL_ATTACHMENT, kDepthFormat, size);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Resolve(const ScreenTiles& area) const {
    if (!samples_) return;
    // The blit averages the samples. OpenGL ES demands the same rectangle on both sides for this,
    // which Blit ensures.
    area.ForEachRectangle(
        size_, [&](glm::ivec2 origin, glm::ivec2 size) { Blit(framebuffer_, GL_COLOR_BUFFER_BIT, origin, size); });
}

// Reads the single-sampled framebuffer, so an anti-aliased target must be resolved first. It
// leaves `texture` bound, and ModelPictures::Still counts on that when it makes the mipmaps.
void RenderTarget::CopyColorInto(const gl::Texture& texture, glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, 0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    CopyTo(other, {0, 0}, size_);
}

// Depth can only be blitted between equal formats, which holds because targets share kDepthFormat.
// The stencil is not copied.
void RenderTarget::CopyTo(const RenderTarget& other, glm::ivec2 origin, glm::ivec2 size) const {
    Blit(other.framebuffer_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, origin, size);
}

// Leaves `to` bound for drawing, so call Bind before drawing into this target again.
void RenderTarget::Blit(const gl::Framebuffer& to, GLbitfield what, glm::ivec2 origin, glm::ivec2 size) const {
    const glm::ivec2 end = origin + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.id());
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, origin.x, origin.y, end.x, end.y, what, GL_NEAREST);
}

}  // namespace hm
