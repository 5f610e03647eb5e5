#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/render_target.h"
#include "platform/render/screen_tiles.h"

namespace hm {

/// Smooths the jagged edges of the figures in a picture that is not anti-aliased.
///
/// Drawing every moving figure with four samples a pixel would cost a software driver more than the rest of a frame
/// together. The scenery is anti-aliased when it is kept; the figures mark their pixels in the stencil, and only
/// those pixels are blended along the edges that run through them, looking at their neighbours. The result is kept
/// from frame to frame like the scenery, and only the tiles that changed are made again.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// The smoothed picture of `picture`, which has changed only in `area` since the last call.
    const gl::Texture& Smooth(const RenderTarget& picture, const ScreenTiles& area);
    /// The next call makes the whole picture again.
    void Forget() { current_ = false; }

private:
    gl::Program copyProgram_;
    gl::Program blendProgram_;
    gl::Texture smoothed_;
    gl::Framebuffer framebuffer_;
    glm::ivec2 size_{0};
    /// The depth and stencil texture of the picture, which the framebuffer shares.
    GLuint stencil_ = 0;
    bool current_ = false;
};

}  // namespace hm
