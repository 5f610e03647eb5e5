/*
 * Makes a smoothed copy of a picture in two passes over the changed tiles: a plain copy where the
 * stencil is not 1, and a blend along the edges where it is. Its framebuffer borrows the picture's
 * depth and stencil texture, so the marks can be tested without being copied. The result is kept
 * between calls, so a change missing from `area` stays invisible until Forget is called.
 */
#include "platform/render/edge_smoothing.h"

namespace hm {
namespace {

constexpr std::string_view kCopyFragment = R"(
uniform sampler2D uPicture;
out vec4 oColor;
void main() { oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); })";

/// Finds the direction of the edge from the brightness of the four diagonal neighbours and blends along it, as far
/// as the edge's slope asks for. The alpha, the depth of the shadow, is blended with the colour.
constexpr std::string_view kBlendFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 oColor;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 place) { return texture(uPicture, place); }

void main() {
    vec2 place = gl_FragCoord.xy * uTexel;
    vec4 centre = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
    float upLeft = Brightness(At(place + vec2(-1.0, 1.0) * uTexel));
    float upRight = Brightness(At(place + vec2(1.0, 1.0) * uTexel));
    float downLeft = Brightness(At(place + vec2(-1.0, -1.0) * uTexel));
    float downRight = Brightness(At(place + vec2(1.0, -1.0) * uTexel));
    float middle = Brightness(centre);
    float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(0.04, brightest * 0.12)) {
        oColor = centre;
        return;
    }
    // Across the brightness's slope, that is, along the edge.
    vec2 along = vec2((upLeft + upRight) - (downLeft + downRight), (upLeft + downLeft) - (upRight + downRight));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -6.0, 6.0) * uTexel;
    vec4 near = 0.5 * (At(place - along / 6.0) + At(place + along / 6.0));
    vec4 wide = 0.5 * near + 0.25 * (At(place - along * 0.5) + At(place + along * 0.5));
    float wideBrightness = Brightness(wide);
    // Reaching past the edge into another shape shows as a brightness outside the neighbourhood's.
    oColor = wideBrightness < darkest || wideBrightness > brightest ? near : wide;
})";

}  // namespace

EdgeSmoothing::EdgeSmoothing()
    : copyProgram_({gl::kCoverVertexShader}, {kCopyFragment}),
      blendProgram_({gl::kCoverVertexShader}, {kBlendFragment}) {}

const gl::Texture& EdgeSmoothing::Smooth(const RenderTarget& picture, const ScreenTiles& area) {
    // The texture id is compared as well, since a picture made anew at the same size brings
    // another stencil to attach.
    if (picture.size() != size_ || picture.depth().id() != stencil_) {
        size_ = picture.size();
        stencil_ = picture.depth().id();
        smoothed_ = gl::MakeTexture(size_, GL_RGBA8, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smoothed_.id(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, stencil_, 0);
        // The new texture holds nothing yet, so the whole picture has to be made whatever `area`
        // says.
        current_ = false;
    }
    const ScreenTiles& changed = current_ ? area : ScreenTiles::Everywhere();
    current_ = true;
    if (changed.none()) return smoothed_;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_.x, size_.y);
    gl::ResetState();
    // The borrowed depth and stencil belong to the picture and may only be tested here, not
    // written.
    glDepthMask(GL_FALSE);
    glStencilMask(0);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    gl::BindTexture(0, picture.color());
    // The scissor cuts the full-screen draw down to each changed rectangle; pixels outside keep
    // the earlier result.
    const auto cover = [&] {
        changed.ForEachRectangle(size_, [](glm::ivec2 origin, glm::ivec2 size) {
            glScissor(origin.x, origin.y, size.x, size.y);
            gl::DrawCover();
        });
    };
    copyProgram_.Use();
    // This test and the one below are opposites, so every pixel of a changed tile is written by
    // exactly one pass, and the costlier shader runs on marked pixels only.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    cover();
    // Low contrast is left alone: with a brightest neighbour of 0.5 the limit is 0.06. For a level
    // edge, white above black, `along` is 2 / 0.06 across, clamped to 6 pixels, so the samples lie
    // 1 and 3 pixels to either side.
    blendProgram_.Use();
    blendProgram_.Set("uTexel", 1.f / Vec2(size_));
    glStencilFunc(GL_EQUAL, 1, 0xff);
    cover();
    // Clearing a stencil obeys this mask too, so leaving it at 0 would keep old marks in later
    // frames.
    glStencilMask(0xff);
    gl::ResetState();
    return smoothed_;
}

}  // namespace hm
